// Takes a picture of each screen, stage, overlay, super move, and fighter's fall and rise, the first time that it
// comes up; a fall or a rise only where the fighter can be seen. It lists them in SHOT_LIST, each with the frame and
// the state of the game when it was taken, so that two runs can be told to have taken the same pictures of the same
// game.
#pragma once

#include "platform/sdl/OffscreenHost.h"
#include "tools/playtest/GameView.h"

#include <fstream>
#include <set>

namespace playtest {

inline constexpr const char* SHOT_LIST = "shots.txt";
/// Holds the name of the renderer that drew the pictures.
inline constexpr const char* RENDERER_NOTE = "renderer.txt";

class Photographer {
public:
    Photographer(platform::OffscreenHost& host, std::filesystem::path folder);

    /// Once after every tick, with the state that the watchdog has folded up to it.
    void watch(GameView game, std::uint64_t state);

private:
    struct Subject {
        std::string name;
        std::vector<int> delays; ///< Frames after it has come up, a picture at each.
        /// Whether what is to be photographed can be seen; where it cannot, the picture waits for its next time.
        bool isInView = true;
    };

    static Subject subjectOf(GameView game);
    static Subject battleSubjectOf(GameView game);

    platform::OffscreenHost& _mHost;
    std::filesystem::path _mFolder;
    std::ofstream _mList;
    std::string _mSubject;
    int _mFramesOnShow = 0;
    std::set<std::string> _mTaken;
};

} // namespace playtest
