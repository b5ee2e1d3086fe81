/*
 * Builds the figures of all eleven fighters once and hands them out by id, and supplies the two
 * helpers that assemble frame lists for their animations.
 */
#include "code/sheets/FighterFigure.h"

#include "code/sheets/fighters/Figures.h"

namespace zorvane {

std::vector<int> figures::held(int frame, int times) {
    // The round brackets matter, since braces would pick the initializer-list constructor;
    // held(91, 10) gives ten entries of 91.
    return std::vector<int>(static_cast<std::size_t>(times), frame);
}

std::vector<int> figures::inTurn(std::initializer_list<std::vector<int>> runs) {
    std::vector<int> frames;
    for (const std::vector<int>& run : runs)
        frames.insert(frames.end(), run.begin(), run.end());
    return frames;
}

const FighterFigure& fighterFigure(FighterId id) {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const std::map<FighterId, FighterFigure> FIGURES{
        {FighterId::NIGERIA_WEMBARA, figures::nigeria()},
        {FighterId::GHANA_TESONA, figures::ghana()},
        {FighterId::KENYA_LORUN_VARUTE, figures::kenya()},
        {FighterId::EGYPT_SEKHORA, figures::egypt()},
        {FighterId::SOUTH_AFRICA_TUVO, figures::southAfrica()},
        {FighterId::ETHOPIA_SAFARI, figures::ethiopia()},
        {FighterId::ZULU_WARRIOR, figures::zulu()},
        {FighterId::ASHANTI_WARRIOR, figures::ashanti()},
        {FighterId::MASAI_WARRIOR, figures::masai()},
        {FighterId::MUMMY_WARRIOR, figures::mummy()},
        {FighterId::NAIJA_NINJA_WARRIOR, figures::naijaNinja()},
    };
    return FIGURES.at(id);
}

} // namespace zorvane
