// An operation that each object supplies for itself. Unlike a bare std::function it may be replaced, or its owner
// destroyed, from inside its own call.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace vandrel {

template <class... Arguments>
class Overridable {
public:
    using Function = std::function<void(Arguments...)>;

    void set(Function function) {
        _mFunction = function ? std::make_shared<const Function>(std::move(function)) : nullptr;
    }
    explicit operator bool() const { return _mFunction != nullptr; }

    /// Does nothing when none has been supplied.
    void operator()(Arguments... arguments) const {
        if (const auto running = _mFunction)
            (*running)(arguments...);
    }

private:
    std::shared_ptr<const Function> _mFunction;
};

} // namespace vandrel
