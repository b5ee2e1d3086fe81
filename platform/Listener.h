// A callback that may be replaced or dropped from inside its own call.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace platform {

template <class Signature>
class Listener;

template <class Result, class... Arguments>
class Listener<Result(Arguments...)> {
public:
    using Function = std::function<Result(Arguments...)>;

    void set(Function function) { _mFunction = function ? std::make_shared<Function>(std::move(function)) : nullptr; }
    explicit operator bool() const { return _mFunction != nullptr; }

    /// With nobody listening it answers the default value.
    Result operator()(Arguments... arguments) const {
        const std::shared_ptr<Function> running = _mFunction;
        return running ? (*running)(arguments...) : Result();
    }

private:
    std::shared_ptr<Function> _mFunction;
};

} // namespace platform
