// One run of a super move. Making it starts the run and destroying it puts everything back, so the stage is left as
// it was found however the run ends: played out, cut short, or along with the battle. By then the fighter and all
// that the run has made may be gone, so a destructor goes through handles.
#pragma once

#include "code/fighters/Arena.h"
#include "code/sheets/FighterFigure.h"

#include <vector>

namespace zorvane {

/// The root of a scrolling layer, and where it lies while nothing shakes it.
struct RestingLayer {
    platform::Handle<platform::Group> root;
    vandrel::Vec2 position;
};
using RestingLayers = std::vector<RestingLayer>;

/// To be taken before the fight: a move may begin while a hit, or the opponent's super move, shakes the stage.
RestingLayers restingLayersOf(const vandrel::Scene& scene);

/// Whose super move it is, and where.
struct Performer {
    platform::Handle<vandrel::FighterActor> fighter;
    Arena& arena;
    vandrel::Scene& scene;
    const RestingLayers& layers;
    std::vector<Fall>& toWake; ///< Woken once the move is over.
};

class SuperMove {
public:
    SuperMove(const SuperMove&) = delete;
    SuperMove& operator=(const SuperMove&) = delete;
    /// Removes the effects, and gives the fighter's sprite its own pace back.
    virtual ~SuperMove();

    /// At every update while the animation plays, and with a victim for each hit that lands.
    virtual void run(double dt, vandrel::FighterActor* victim) = 0;

protected:
    /// Health that a super move takes from a victim at a time, on top of any hit.
    static constexpr double DRAIN = 3;

    explicit SuperMove(const Performer& performer);

    const Performer& performer() const { return _mPerformer; }
    vandrel::FighterActor& fighter() const { return *_mPerformer.fighter; }
    std::vector<vandrel::FighterActor*> others() const;
    /// The sprite that plays the move's animation.
    platform::Sprite& sprite() const { return *_mSprite; }
    int frame() const { return sprite().frame(); }
    void keepRageEmpty() const { fighter().setDexterityLevel(0); }
    void play(const SoundEffect& sound) const { _mPerformer.arena.battle.Effects.play(sound); }

    /// A paused sprite in front of the fighters, cut from the move's own sheet.
    platform::Sprite& addEffect(const FighterAnimation& effect);
    /// The same as a game object that is named after the effect, hidden and without updates until it is released.
    vandrel::GameObject& addWaitingObject(platform::Sprite& effect);
    static void release(vandrel::GameObject& object);

    /// Everyone who is in play now comes out of the move on the attack, knocked down or not.
    void provokeOthers();
    /// Whoever is knocked down here is woken after the move.
    void knockDown(vandrel::FighterActor& victim);
    /// Leaves alone a fighter that is out of play or knocked out.
    void knockDownIfUp(vandrel::FighterActor& other);
    void knockDownOthers();

private:
    void wakeLater(const Fall& fall);

    Performer _mPerformer;
    platform::Handle<platform::Sprite> _mSprite;
    std::vector<platform::Handle<platform::Sprite>> _mEffects;
    std::vector<platform::Handle<vandrel::GameObject>> _mObjects;
};

/// A super move that shakes the stage and drains everybody else.
class QuakingSuperMove : public SuperMove {
public:
    /// Puts the layers back, and the others on the standing line.
    ~QuakingSuperMove() override;

protected:
    struct Quake {
        double amplitude = 0;
        double seconds = 0; ///< The shaking dies down in this time; the drain goes on.
    };

    QuakingSuperMove(const Performer& performer, Quake quake);

    /// It reaches every other fighter, in play or not.
    void shakeAndDrain(double dt);

private:
    vandrel::ShakeFunction _mShakeFunc;
};

} // namespace zorvane
