// The stages of a run and how far the player has come. A run visits every country but the player's own, in an order
// that is drawn when it begins; Ethiopia, if it is among them, comes last.
#pragma once

#include "code/sheets/World.h"
#include "platform/Random.h"

#include <vector>

namespace zorvane {

inline constexpr int STAGES_IN_A_RUN = STAGES.size() - 1;

class RunOrder {
public:
    bool isUnderWay() const { return !_mPlayPath.empty(); }
    void begin(FighterId player, platform::Random& random);
    void advance() { ++_mStageProgress; }
    void end() { *this = {}; }

    const std::vector<StageId>& PlayPath() const { return _mPlayPath; }
    /// From 1; 0 between runs.
    int StageProgress() const { return _mStageProgress; }
    StageId currentStage() const { return _mPlayPath.at(_mStageProgress - 1); }

private:
    std::vector<StageId> _mPlayPath;
    int _mStageProgress = 0;
};

} // namespace zorvane
