/*
 * Keeps pending timers in a list and calls those whose time has come. Callbacks may change that
 * list while it is being worked through, so firing goes by id, looks the timer up afresh and holds
 * the callback through a shared pointer. A TimerScope adds the ids of the timers started through
 * it and cancels them when it is destroyed.
 */
#include "platform/Timers.h"

#include <algorithm>
#include <utility>

namespace platform {

Timers::Timers(const Clock& clock) : _mClock(clock) {}

Timers::~Timers() {
    // One at a time from the back, since destroying a callback may cancel further timers.
    while (!_mTimers.empty())
        cancel(_mTimers.back().id);
}

TimerId Timers::after(double delay, Callback callback) {
    return every(delay, std::move(callback), 1);
}

TimerId Timers::every(double interval, Callback callback, int count) {
    const TimerId id{++_mLastId};
    _mTimers.push_back(
        {id, _mClock.now() + interval, interval, count, std::make_shared<Callback>(std::move(callback))});
    return id;
}

void Timers::cancel(TimerId id) {
    const auto timer = std::ranges::find(_mTimers, id, &Timer::id);
    if (timer == _mTimers.end())
        return;
    // Outlasts the erasing, for what a callback has captured may cancel other timers as it goes.
    const std::shared_ptr<Callback> callback = timer->callback;
    _mTimers.erase(timer);
}

bool Timers::isPending(TimerId id) const {
    return std::ranges::find(_mTimers, id, &Timer::id) != _mTimers.end();
}

std::size_t Timers::pendingCount() const {
    return _mTimers.size();
}

void Timers::fireDue() {
    std::vector<std::pair<double, TimerId>> due;
    for (const Timer& timer : _mTimers)
        if (_mClock.hasPassed(0, timer.dueTime))
            due.emplace_back(timer.dueTime, timer.id);
    // Sorts by time and then by id, so timers due together fire in the order they were started.
    std::ranges::sort(due);
    for (const auto& [time, id] : due)
        fire(id);
}

void Timers::fire(TimerId id) {
    const auto timer = std::ranges::find(_mTimers, id, &Timer::id);
    // An earlier callback of the same round may have cancelled it.
    if (timer == _mTimers.end())
        return;
    const std::shared_ptr<Callback> callback = timer->callback;
    // Counting from the due time avoids drift, and the clock is the lower limit so that missed
    // calls do not pile up: with an interval of 100, due at 1000 and fired at 1350, it is next due
    // at 1350, not 1100.
    timer->dueTime = std::max(timer->dueTime + timer->interval, _mClock.now());
    if (timer->callsLeft != FOREVER && --timer->callsLeft <= 0)
        _mTimers.erase(timer);
    (*callback)();
}

TimerScope::TimerScope(Timers& timers) : _mTimers(timers) {}

TimerScope::~TimerScope() {
    cancelAll();
}

TimerId TimerScope::after(double delay, Timers::Callback callback) {
    return every(delay, std::move(callback), 1);
}

TimerId TimerScope::every(double interval, Timers::Callback callback, int count) {
    // Drops ended timers first, so the list does not grow with each timer ever started.
    std::erase_if(_mStarted, [this](TimerId id) { return !isPending(id); });
    return _mStarted.emplace_back(_mTimers.every(interval, std::move(callback), count));
}

void TimerScope::cancel(TimerId id) {
    _mTimers.cancel(id);
}

void TimerScope::cancelAll() {
    // The list is emptied before the loop, so a callback's destruction may use this scope without
    // disturbing the iteration.
    for (const TimerId id : std::exchange(_mStarted, {}))
        _mTimers.cancel(id);
}

bool TimerScope::isPending(TimerId id) const {
    return _mTimers.isPending(id);
}

} // namespace platform
