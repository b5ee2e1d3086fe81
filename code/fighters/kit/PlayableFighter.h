// What the six playable fighters have in common: the dashes and the frame of a super move. One object serves one
// actor for one battle, and holds whatever that actor's moves must remember.
#pragma once

#include "code/fighters/Character.h"
#include "code/fighters/kit/MoveRows.h"
#include "code/fighters/kit/SuperMove.h"

#include <memory>

namespace zorvane {

struct ForwardDash {
    double factor = 0.35;   ///< The share of the move's step that the fighter covers in an update.
    double knockBack = 1.7; ///< How many of the move's steps its victim is pushed.
    SoundEffect cry = CHARGE_SOUND;
};

class PlayableFighter {
public:
    PlayableFighter(Arena& arena, Character character);
    PlayableFighter(const PlayableFighter&) = delete;
    PlayableFighter& operator=(const PlayableFighter&) = delete;
    virtual ~PlayableFighter() = default;

    /// A second call answers the same actor.
    vandrel::FighterActor& create(vandrel::Scene& scene);

protected:
    static constexpr double DASH_STEP = 130;

    virtual std::vector<vandrel::MoveDefinition> moves() = 0;
    virtual std::unique_ptr<SuperMove> beginSuperMove(const Performer& performer) = 0;
    /// Wakes the super move's victims.
    virtual void afterSuperMove();
    /// Once a tick, also while the actor gets no update. A fighter that is floored cannot stop its own move, so
    /// whatever that move must undo is undone here.
    virtual void watch();

    vandrel::FighterActor& actor() const { return *_mActor; }
    KnockDowns& knockDowns() const { return _mArena.knockDowns; }
    platform::TimerScope& timers() { return _mTimers; }
    /// Knocked down or knocked out.
    bool isFloored() const { return !actor().isActiveInScene() || actor().isKnockedOut(); }
    int frame() const { return actor().getActiveAnimation().getCurrentFrame(); }
    /// Moves the fighter forwards.
    void advance(double distance) const { actor().translate(actor().forward(distance)); }
    void play(const SoundEffect& sound) const { _mArena.battle.Effects.play(sound); }

    /// Rows of the move table. `window` is the time allowed for a dash's two taps.
    vandrel::MoveDefinition dashBack(double window);
    vandrel::MoveDefinition dashFront(double window, ForwardDash dash = {});
    vandrel::MoveDefinition superMove(vandrel::EffectPart part);

    /// Callbacks for the rows.
    vandrel::MoveCallbacks forwardDash(ForwardDash dash);
    std::function<void()> whoosh();
    /// For a combo step that goes on as a forward dash.
    std::function<void()> handOverToDash();
    /// A run callback that calls one of the fighter's own functions. The victim is null except for a hit.
    template <class Self>
    vandrel::MoveCallbacks::Run running(void (Self::*run)(double dt, vandrel::FighterActor* victim)) {
        return [this, run](double dt, auto&, auto&, vandrel::FighterActor* victim) {
            (static_cast<Self*>(this)->*run)(dt, victim);
        };
    }

private:
    std::function<void()> clearInputs();
    void startSuperMove();
    void stopSuperMove();

    Arena& _mArena;
    Character _mCharacter;
    vandrel::Scene* _mScene = nullptr;
    platform::Handle<vandrel::FighterActor> _mActor;
    RestingLayers _mRestingLayers;
    std::vector<Fall> _mWakeUpAfterSupermove;
    std::unique_ptr<SuperMove> _mSuperMove; ///< Null unless one is running.
    platform::TimerScope _mTimers;
};

} // namespace zorvane
