/*
 * Draws the order of a run's stages from a fixed list chosen by the player's fighter. The path and
 * the progress are set together, and `currentStage()` relies on both.
 */
#include "code/battle/RunOrder.h"

namespace zorvane {
namespace {

using enum StageId;

/// By the player's fighter. Ethiopia stands last in each list, and the first in a list inherits its chance.
constexpr std::array<std::array<StageId, STAGES_IN_A_RUN>, PLAYABLE_FIGHTERS.size()> CANDIDATES{{
    {GHANA_STAGE, EGYPT_STAGE, KENYA_STAGE, SOUTH_AFRICA_STAGE, ETHOPIA_STAGE},
    {NIGERIA_STAGE, KENYA_STAGE, SOUTH_AFRICA_STAGE, EGYPT_STAGE, ETHOPIA_STAGE},
    {NIGERIA_STAGE, GHANA_STAGE, SOUTH_AFRICA_STAGE, EGYPT_STAGE, ETHOPIA_STAGE},
    {NIGERIA_STAGE, GHANA_STAGE, SOUTH_AFRICA_STAGE, KENYA_STAGE, ETHOPIA_STAGE},
    {NIGERIA_STAGE, GHANA_STAGE, EGYPT_STAGE, KENYA_STAGE, ETHOPIA_STAGE},
    {NIGERIA_STAGE, GHANA_STAGE, EGYPT_STAGE, KENYA_STAGE, SOUTH_AFRICA_STAGE},
}};

} // namespace

void RunOrder::begin(FighterId player, platform::Random& random) {
    const auto& candidates = CANDIDATES.at(static_cast<std::size_t>(player) - 1);
    std::vector<StageId> left(candidates.begin(), candidates.end());
    _mPlayPath.clear();
    while (!left.empty()) {
        const StageId drawn = random.pick(left);
        // Drawing Ethiopia takes the first stage left instead. It can therefore be reached only
        // once it stands alone, and is then itself the first.
        _mPlayPath.push_back(drawn == ETHOPIA_STAGE ? left.front() : drawn);
        std::erase(left, _mPlayPath.back());
    }
    // Progress counts from 1, so stage 1 is entry 0 of the path.
    _mStageProgress = 1;
}

} // namespace zorvane
