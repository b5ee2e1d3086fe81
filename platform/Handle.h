// Whatever can outlive its target (a timer, a wake-up list, a touch in progress) holds a Handle, which owns nothing
// and turns empty when the target is gone.
#pragma once

#include <memory>
#include <stdexcept>

namespace platform {

/// The base of everything that a Handle can point to. Such objects stay where they were made.
class Trackable {
public:
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    /// False for an object that has been taken out of the game and only waits to be freed.
    bool isAlive() const { return *_mIsAlive; }

protected:
    Trackable() = default;
    ~Trackable() { retire(); }

    /// Empties every handle to this object, now and from now on.
    void retire() { *_mIsAlive = false; }

private:
    template <class>
    friend class Handle;
    std::shared_ptr<bool> _mIsAlive = std::make_shared<bool>(true);
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : _mTarget(&target), _mIsAlive(static_cast<const Trackable&>(target)._mIsAlive) {}
    Handle(T* target) : Handle(target ? Handle(*target) : Handle()) {}

    T* get() const { return _mIsAlive && *_mIsAlive ? _mTarget : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Handle(); }

    /// For a target that is known to be there; throws when it is not.
    T& operator*() const {
        if (!*this)
            throw std::logic_error("An empty handle was used");
        return *_mTarget;
    }
    T* operator->() const { return &**this; }

private:
    T* _mTarget = nullptr;
    std::shared_ptr<const bool> _mIsAlive;
};

} // namespace platform
