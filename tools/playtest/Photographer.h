// Takes a picture of each screen, stage, overlay and super move, the first time that it comes up.
#pragma once

#include "platform/sdl/OffscreenHost.h"
#include "tools/playtest/GameView.h"

#include <set>

namespace playtest {

class Photographer {
public:
    Photographer(platform::OffscreenHost& host, std::filesystem::path folder);

    /// Once after every tick.
    void watch(GameView game);

private:
    struct Subject {
        std::string name;
        std::vector<int> delays; ///< Frames after it has come up, a picture at each.
    };

    static Subject subjectOf(GameView game);
    static Subject battleSubjectOf(GameView game);

    platform::OffscreenHost& _mHost;
    std::filesystem::path _mFolder;
    std::string _mSubject;
    int _mFramesOnShow = 0;
    std::set<std::string> _mTaken;
};

} // namespace playtest
