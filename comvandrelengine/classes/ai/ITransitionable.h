// Guarded links from one state to another, or from one sequence to another. They are tried in the order in which
// they were made and the first that passes is taken; later conditions are not evaluated, which matters because a
// condition may draw a random number or act.
#pragma once

#include <deque>
#include <functional>
#include <string_view>

namespace vandrel {

using TransitionCondition = std::function<bool()>;

template <class Node>
class Transition {
public:
    static constexpr std::string_view ClassName = "Transition";

    Transition(Node& next, TransitionCondition condition) : _mNext(next), _mConditionFunction(std::move(condition)) {}

    /// Never without a condition.
    bool pass() const { return _mConditionFunction && _mConditionFunction(); }
    Node& getNext() const { return _mNext; }

private:
    Node& _mNext;
    TransitionCondition _mConditionFunction;
};

template <class Node>
class ITransitionable {
public:
    ITransitionable(const ITransitionable&) = delete;
    ITransitionable& operator=(const ITransitionable&) = delete;

    /// `next` has the same owner as this.
    Transition<Node>& spawnTransition(Node& next, TransitionCondition condition) {
        return _mTransitions.emplace_back(next, std::move(condition));
    }
    const std::deque<Transition<Node>>& getTransitions() const { return _mTransitions; }

    /// The target of the first transition that passes.
    Node* findNext() const {
        for (std::size_t i = 0; i < _mTransitions.size(); ++i)
            if (_mTransitions[i].pass())
                return &_mTransitions[i].getNext();
        return nullptr;
    }

protected:
    ITransitionable() = default;
    ~ITransitionable() = default;

private:
    std::deque<Transition<Node>> _mTransitions;
};

} // namespace vandrel
