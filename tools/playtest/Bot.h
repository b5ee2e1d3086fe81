// Plays one run from boot, as a curious player would: it looks at every menu, types its cheat codes, chooses its
// fighter, tries the pause menu, hears the narrator out and fights. It acts only through touches and typing.
#pragma once

#include "tools/playtest/Brawler.h"

#include <string>

namespace playtest {

struct BotOrders {
    zorvane::FighterId fighter = zorvane::FighterId::GHANA_TESONA;
    std::vector<std::string> cheatCodes;
    bool isIdle = false; ///< It neither fights nor continues.
    /// Its fighter is not yet unlocked, and the wallet holds just its price: it buys it on the select screen.
    bool buysFighter = false;
    /// It skips the credits and the story only once their ends have come into view.
    bool readsRollsThrough = false;
};

enum class RunResult { Won, Lost };

class Bot {
public:
    static constexpr int MAX_CONTINUES = 10;

    /// The save must hold what the orders take: the fighter unlocked, or the coins to buy it.
    Bot(zorvane::Game& game, const BotOrders& orders, std::uint64_t seed);

    /// Once before every tick.
    void act();

    /// Known once the game has gone back to its menus.
    std::optional<RunResult> result() const;
    int stagesWon() const { return _mStagesWon; }
    int continues() const { return _mContinues; }

private:
    /// A tap on an element as soon as it is on show, after typing `text`.
    struct Errand {
        std::string element;
        std::string text;
    };

    void runErrand();
    void playBattle(const zorvane::Battle& battle);
    void tapAfterALook(const platform::DisplayObject& control);

    GameView _mGame;
    platform::Input& _mInput;
    Thumbs _mThumbs;
    Brawler _mBrawler;
    bool _mIsIdle;
    bool _mReadsRollsThrough;
    std::deque<Errand> _mErrands;
    int _mStagesWon = 0;
    int _mContinues = 0;
};

} // namespace playtest
