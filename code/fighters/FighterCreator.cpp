/*
 * Makes the fighters of a battle and answers questions about who is in it. An arena exists only
 * between initialize and finalize: without one, making a fighter throws and the lists come back
 * empty. A new fighter is built as a playable or a minion, then given its parts, placed,
 * registered for collision and admitted to the arena, from which the lists are drawn.
 */
#include "code/fighters/FighterCreator.h"

#include "code/fighters/Arena.h"
#include "code/fighters/FighterBody.h"
#include "code/fighters/Minions.h"
#include "code/fighters/playable/Playables.h"
#include "comvandrelengine/classes/core/EngineError.h"

#include <algorithm>

namespace zorvane {

using namespace vandrel;

namespace {

constexpr Vec2 START_POSITION{0.55 * W, STANDING_LINE};

bool isMinion(FighterId id) {
    return std::ranges::count(MINIONS, id) > 0;
}

std::unique_ptr<PlayableFighter> definePlayable(FighterId id, Arena& arena) {
    // Every id that isPlayable accepts needs a row here, since at throws for one that is not
    // listed.
    static const std::map<FighterId, std::unique_ptr<PlayableFighter> (*)(Arena&)> DEFINITIONS{
        {FighterId::NIGERIA_WEMBARA, playables::nigeria},       {FighterId::GHANA_TESONA, playables::ghana},
        {FighterId::KENYA_LORUN_VARUTE, playables::kenya},      {FighterId::EGYPT_SEKHORA, playables::egypt},
        {FighterId::SOUTH_AFRICA_TUVO, playables::southAfrica}, {FighterId::ETHOPIA_SAFARI, playables::ethiopia},
    };
    return DEFINITIONS.at(id)(arena);
}

} // namespace

FighterCreator::FighterCreator(GameEngineCore& engine) : _mEngine(engine) {}

FighterCreator::~FighterCreator() {
    finalize();
}

void FighterCreator::initialize(BattleRecord& battle) {
    // Ends a battle that is still open; with none open this does nothing.
    finalize();
    _mArena = std::make_unique<Arena>(_mEngine, battle);
}

void FighterCreator::finalize() {
    // The definitions were made with a reference to the arena, so they go before it does.
    _mPlayables.clear();
    _mArena.reset();
}

FighterActor& FighterCreator::CreateGameFighter(FighterId id, Scene& scene, FighterCategory category) {
    if (!_mArena || !(isPlayable(id) || isMinion(id)))
        throw EngineError("FighterCreator.CreateGameFighterException: Unable to create fighter instance. ID: " +
                          std::to_string(static_cast<int>(id)));

    FighterActor& fighter = isPlayable(id) ? createPlayable(id, scene) : createMinion(id, scene);
    attachCollisionParts(fighter, id, category, scene, _mEngine.platform.display());
    fighter.setPosition(START_POSITION);
    fighter.registerForCollision();
    // Admitted last, so a fighter whose making throws part way never shows up in the lists.
    _mArena->admit(fighter);
    return fighter;
}

FighterActor& FighterCreator::createPlayable(FighterId id, Scene& scene) {
    // The first request adds a null entry, which is filled at once. Later requests in the same
    // battle reuse the definition and only create another actor from it.
    std::unique_ptr<PlayableFighter>& playable = _mPlayables[id];
    if (!playable)
        playable = definePlayable(id, *_mArena);
    return playable->create(scene);
}

FighterActor& FighterCreator::createMinion(FighterId id, Scene& scene) {
    // The number is used up only when the build succeeds, so a throw leaves no gap. Because
    // finalize keeps the counts, a kind made three times in one battle starts the next with number
    // 4.
    int& made = _mCounterGenerator[id];
    FighterActor& minion = buildMinion(id, made + 1, *_mArena, scene);
    ++made;
    return minion;
}

std::vector<FighterActor*> FighterCreator::_getAllFighters() const {
    return _mArena ? _mArena->fighters() : std::vector<FighterActor*>{};
}

std::vector<FighterActor*> FighterCreator::getFightersButThisReference(const FighterActor& fighter) const {
    return _mArena ? _mArena->othersOf(&fighter) : std::vector<FighterActor*>{};
}

std::vector<FighterActor*> FighterCreator::getFightersWithNamePattern(std::string_view text) const {
    std::vector<FighterActor*> fighters = _getAllFighters();
    // A plain, case-sensitive search anywhere in the name: "MasaiWarrior" keeps MasaiWarrior1 and
    // MasaiWarrior12, and an empty text keeps everyone.
    std::erase_if(fighters,
                  [text](const FighterActor* fighter) { return fighter->getName().find(text) == std::string::npos; });
    return fighters;
}

} // namespace zorvane
