// The bot's way of fighting: it walks up, punches and kicks, plays combos to their end, dashes, blocks, spends its
// rage and fetches what lies about. It has a chance of its own, so it draws nothing from the game's.
#pragma once

#include "tools/playtest/GameView.h"
#include "tools/playtest/Thumbs.h"

namespace playtest {

class Brawler {
public:
    Brawler(GameView game, Thumbs& thumbs, std::uint64_t seed) : _mGame(game), _mThumbs(thumbs), _mChance(seed) {}

    /// Decides what to do next. For a running fight, while the thumbs are free.
    void decide();
    /// Takes the thumbs off the pad.
    void standStill();

private:
    const vandrel::FighterActor* nearestEnemy() const;
    const vandrel::GameObject* wantedPickup(double enemyDistance) const;
    double offsetOf(const vandrel::GameObject& object) const;
    bool faces(double offset) const { return offset * _mGame.player().forward(1).x >= 0; }
    bool isAtEdge() const;

    void followUp(const vandrel::GameMove& combo);
    void engage(const vandrel::FighterActor& enemy);
    void walkTowards(double offset);
    void makeRoom();
    void block();
    void tap(std::initializer_list<int> keys);
    const platform::DisplayObject& padKey(int key) const;
    bool oneIn(int odds) { return _mChance.between(1, odds) == 1; }

    GameView _mGame;
    Thumbs& _mThumbs;
    platform::Random _mChance;
    bool _mIsWalking = false;
};

} // namespace playtest
