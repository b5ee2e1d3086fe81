/*
 * Sets two fighters with the same moves, animations and collision parts against each other and
 * notes in `events` what their moves do. A test queues a move or presses keys, then runs the host
 * until a line such as "hero lands PUNCH on foe" appears. The nested screen is made the engine's
 * current state, and its updates carry the fight forward.
 */
#include "tests/support/TestFight.h"

#include <algorithm>

namespace support {

using namespace vandrel;

namespace {

// Both the sheets and the animations use this count, so the frame range 1 to 10 fits the sheet.
constexpr int FRAME_COUNT = 10;
constexpr double KEY_WINDOW = 500;

KeySequence keys(std::initializer_list<KeyCode> codes) {
    KeySequence sequence;
    for (const KeyCode code : codes)
        sequence.emplace_back(code, KEY_WINDOW);
    return sequence;
}

// Each name is also the name of the move's animation, so a move added here needs one in
// `plainAnimations`. COMBO finds its steps by name. SUPERMOVE asks for a dexterity of 50, which is
// also the highest level that `makeFighter` allows.
std::vector<MoveDefinition> plainMoves() {
    return {
        {.name = "PUNCH", .part = EP_HAND, .keys = keys({JS_O}), .damage = 10},
        {.name = "KICK", .part = EP_FOOT, .keys = keys({JS_X}), .damage = 25},
        {.name = "DASHFRONT", .part = EP_HAND, .keys = keys({JS_RHT, JS_RHT}), .damage = 5},
        {.name = "BLOCK", .part = EP_ARM, .type = DEFENCE_MOVE, .keys = keys({JS_LFT, JS_O})},
        {.name = "SUPERMOVE", .part = EP_ARM, .leastDexterity = 50, .keys = keys({JS_TRI}), .damage = 40},
        {.name = "WALK1", .part = EP_FOOT, .type = DIRECTION_MOVE, .keys = keys({JS_RHT}), .onlyByCombo = true},
        {.name = "WALK2", .part = EP_FOOT, .type = DIRECTION_MOVE},
        {.name = "COMBO",
         .part = EP_ARM,
         .keys = keys({JS_SQR}),
         .damage = 12,
         .isCombo = true,
         .comboSteps = {"STEP1", "STEP2"}},
        {.name = "STEP1", .part = EP_ARM, .keys = keys({JS_O}), .damage = 9, .onlyByCombo = true},
        {.name = "STEP2", .part = EP_FOOT, .keys = keys({JS_X}), .damage = 9, .onlyByCombo = true},
    };
}

AnimationStateSet plainAnimations(const platform::ImageSheetPtr& sheet) {
    std::vector<AnimationState> states;
    for (const char* name : {"STANCE", "WALK1", "WALK2", "BLOCK"})
        states.emplace_back(name, sheet, TestFight::MOVE_TIME);
    for (const char* name :
         {"PUNCH", "KICK", "DASHFRONT", "SUPERMOVE", "COMBO", "STEP1", "STEP2", "DIZZY", "KO", "GETUP"})
        states.push_back({sheet, {name, platform::frameRange(1, FRAME_COUNT), TestFight::MOVE_TIME, 1}});
    return AnimationStateSet(std::move(states));
}

// The parts are given their own side and the opposite one, so the two fighters must be made with
// different sides, 1 and 2.
void addParts(FighterActor& fighter, platform::Group& parent, int side) {
    const int otherSide = side == 1 ? 2 : 1;
    const RegionParameters material{.density = 0.1, .bounce = 0, .friction = 0.1};
    RegionParameters limb = material;
    limb.points = {{-25, 0}, {25, 0}, {25, 150}, {-25, 150}};
    const auto add = [&](EffectPart slot, double height, Vec2 size, ShapeType shape, const RegionParameters& region) {
        fighter.setCollisionPart(slot, {0, height}, side, otherSide, parent.add<platform::Rectangle>(size),
                                 {{std::string(wordOf(slot)), shape, region}});
    };
    add(EP_ARM, 220, {5, 5}, SHAPE_POLYGON, limb);
    add(EP_TORSO, 150, {100, 200}, SHAPE_RECTANGLE, material);
    add(EP_FOOT, 150, {5, 5}, SHAPE_POLYGON, limb);

    constexpr PartOffset STRETCHED{50, -10, -90};
    // Only these three moves stretch a limb; STEP1, for one, leaves the parts as they were. The
    // words must match those from `wordOf`, under which the regions were added above.
    for (const auto& [animation, slot] : {std::pair{"PUNCH", "ARM"}, {"KICK", "FOOT"}, {"STEP2", "FOOT"}})
        fighter.setAnimStateCollisionRegions(animation, {{3, {{slot, STRETCHED}}}});
}

} // namespace

// The base has already made its scene active when the fighters are created in it.
TestFight::TestFight(platform::HeadlessOptions options)
    : TestEngine(std::move(options)), hero(makeFighter("hero", 2)), foe(makeFighter("foe", 1)) {
    // Takes the place of the zero gravity that `TestEngine` set.
    engine.physics.configureEngine();
    engine.platform.input().setMultiTouch(true);
    standAt(hero, 300);
    standAt(foe, 800);
    foe.setFacingDirection(FACING_DIRECTION_LEFT);
    hero.registerForCollision();
    foe.registerForCollision();

    engine.stateCaster.initialize(&hero, &foe);
    engine.ai.initialize();
    engine.states.addState(_mScreen);
    engine.states.setApplicationStateHardSwitch(_mScreen.getName());
    // Comes last, since the screen's update uses the state caster and the AI that were set up
    // above.
    host.tick();
}

FighterActor& TestFight::makeFighter(const std::string& name, int side) {
    std::vector<MoveDefinition> moves = plainMoves();
    for (MoveDefinition& move : moves) {
        move.animation = move.name;
        move.maxGap = KEY_WINDOW;
        // The notes carry the fighter's name, so each fighter gets a move table of its own.
        move.callbacks = notingCallbacks(name, move.name);
    }
    FighterActor& fighter =
        *engine.scenes.createActor<FighterActor>(ACTIVE_SCENE, FighterSetup{name}, MoveTable(std::move(moves)),
                                                 plainAnimations(makeSheet(name + ".png", FRAME_COUNT)));
    fighter.WalkSpeed = WALK_SPEED;
    fighter.setMaxDexterityLevel(50);
    // Keys left over from one move must not count towards the next.
    fighter.setOnReturnToStance([this] { engine.moveAnalyzer.clearInputs(); });
    addParts(fighter, stage(), side);
    return fighter;
}

// The move must be one of `plainMoves`, for the result of the lookup is used unchecked.
void TestFight::queue(FighterActor& fighter, std::string_view move) {
    fighter.addToMoveQueue(*fighter.getActorMoves().hasMove(move));
}

// Looks through everything noted so far, so an event that has already happened ends the wait at
// once.
bool TestFight::runUntilEvent(const std::string& event, double milliseconds) {
    return host.runUntil([&] { return std::ranges::count(events, event) > 0; }, milliseconds);
}

// The names are captured by value because the callbacks outlive this call. A run without a victim
// leaves no note, so "lands" stands only for real hits.
MoveCallbacks TestFight::notingCallbacks(const std::string& fighter, const std::string& move) {
    return {.start = [=, this] { events.push_back(fighter + " start " + move); },
            .run =
                [=, this](double, FighterActor&, const GameMove&, FighterActor* victim) {
                    if (victim)
                        events.push_back(fighter + " lands " + move + " on " + victim->getName());
                },
            .stop = [=, this] { events.push_back(fighter + " stop " + move); }};
}

bool TestFight::Screen::onUpdateState() {
    _mEngine.stateCaster.processFighterForStateCast();
    _mEngine.moveAnalyzer.analyzeMove();
    _mEngine.ai.updateAgents();
    return true;
}

} // namespace support
