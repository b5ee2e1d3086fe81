// The bot's way of fighting: it meets what walks up with a blow, plays combos, dashes out from between two enemies,
// blocks, spends its rage and fetches what lies about. It has a chance of its own, and draws nothing from the game's.
#pragma once

#include "tools/playtest/GameView.h"
#include "tools/playtest/Thumbs.h"

namespace playtest {

/// How the bot plays one fighter against one kind of enemy. Chances are per cent.
struct Habits {
    double reach = 0; ///< It strikes at what is nearer than this.
    int dashChance = 0;
    int kickChance = 0;
    int comboSteps = 0; ///< How far it follows a combo: some last steps leave the fighter open for too long.
};

class Brawler {
public:
    Brawler(GameView game, Thumbs& thumbs, zorvane::FighterId fighter, std::uint64_t seed);

    /// Decides what to do next. For a running fight, while the thumbs are free.
    void decide();
    /// Takes the thumbs off the pad.
    void standStill();

private:
    std::vector<const vandrel::FighterActor*> enemies() const;
    const vandrel::FighterActor* mostPressingEnemy() const;
    const vandrel::GameObject* wantedPickup(double enemyDistance) const;
    const Habits& habits() const { return _mGame.battle()->hasBossEntered() ? _mAgainstBoss : _mAgainstMinions; }
    /// How far ahead of the player it is; negative behind.
    double aheadBy(const vandrel::GameObject& object) const;
    /// Whether the player could go that far forwards, or backwards, and still be on screen.
    bool hasRoom(double distance) const;
    bool isSafeToUnleash() const;

    void followUp(const vandrel::GameMove& combo, const vandrel::FighterActor& enemy);
    bool breakOut();
    void closeIn(const vandrel::FighterActor& enemy);
    void strike(const vandrel::FighterActor& enemy);
    void walk(double direction);
    void makeRoom();
    void block();
    void tap(std::initializer_list<int> keys);
    const platform::DisplayObject& padKey(int key) const;
    bool chance(int percent) { return _mChance.between(1, 100) <= percent; }

    GameView _mGame;
    Thumbs& _mThumbs;
    Habits _mAgainstMinions;
    Habits _mAgainstBoss;
    platform::Random _mChance;
    bool _mIsWalking = false;
};

} // namespace playtest
