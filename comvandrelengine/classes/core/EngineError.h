// Misuse of the engine is raised, never returned, and nothing in the engine catches it.
#pragma once

#include <stdexcept>

namespace vandrel {

class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vandrel
