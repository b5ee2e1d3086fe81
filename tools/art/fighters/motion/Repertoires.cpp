/*
 * Builds a table from animation names to motions for each fighter id listed in repertoireOf, all
 * on the first request. A builder per fighter sets up a stance, picks a bearing and lists the
 * attacks, and each motion is made from that stance, so altering a stance shifts the fighter's
 * whole set. Six builders go through hero, which adds a block and a back dash and then hands over
 * to fighter; the five warriors call fighter directly. That is where the stance loop, the walk,
 * the flinch and the fall join the attacks. For two fighters showcaseOf makes a separate pose, and
 * otherwise it borrows the stance loop from the table.
 */
#include "tools/art/fighters/motion/Repertoires.h"

#include "code/sheets/FighterFigure.h"

#include "tools/art/fighters/cast/Character.h"
#include "tools/art/fighters/motion/Blows.h"
#include "tools/art/fighters/motion/Charges.h"
#include "tools/art/fighters/motion/Kicks.h"
#include "tools/art/fighters/motion/Movements.h"
#include "tools/art/fighters/motion/Punches.h"
#include "tools/art/fighters/motion/Reactions.h"
#include "tools/art/fighters/motion/SuperMoves.h"

#include <algorithm>

namespace art::fighters {
namespace {

using enum Grip;
using enum zorvane::FighterId;

/// How a fighter carries itself between blows.
struct Bearing {
    // The builders fill this and the gait with designated initialisers: a field left out keeps its
    // default, and the named ones have to follow the order in which their struct declares them.
    Idling idling;
    Gait gait;
    // The bearing holds the functions, not their motions. Here and in fall a builder has to name
    // one, because fighter calls both with the stance.
    Motion (*flinch)(const Pose& stance);
    Fall (*fall)(const Pose& stance);
};

/// The gait with the lengths of its cycles worked out from the fighter's walking speed and the timing of its walks.
Gait paced(zorvane::FighterId id, Gait gait) {
    const zorvane::FighterFigure& figure = zorvane::fighterFigure(id);
    // The figure has to list both WALK1 and WALK2, since the entry found is read straight away.
    // The reference stays good as long as the figure does.
    const auto sequenceOf = [&](const char* name) -> const platform::SpriteSequence& {
        return std::ranges::find(figure.animations, name,
                                 [](const zorvane::FighterAnimation& animation) { return animation.sequence.name; })
            ->sequence;
    };
    const platform::SpriteSequence& forwards = sequenceOf("WALK1");
    const platform::SpriteSequence& backwards = sequenceOf("WALK2");
    const double legs = characterOf(id).looks().build.legs;
    // The way covered in one cycle, divided by the build's leg scale, so longer legs get a smaller
    // length for the same speed. With a walk speed of 200, a time of 800 and legs of 1.25 it is
    // 200 * 800 / 1000 / 1.25 = 128.
    gait.cycleLength = figure.walkSpeed * forwards.time / 1000 / legs;
    gait.cycleTime = forwards.time / 1000;
    // The sign tells two kinds of backward walk apart: if both walks have equal frames the length
    // is negative, otherwise positive. With a speed of 200, a time of 1000 and legs of 1.25 that
    // gives -160 or 160.
    gait.backCycleLength =
        (backwards.frames == forwards.frames ? -1 : 1) * figure.walkSpeed * backwards.time / 1000 / legs;
    // The gait came in by value, so the bearing's own copy keeps the lengths it had.
    return gait;
}

// Completes the attacks with the entries that all fighters share. No builder uses a name that is
// added here or in hero, so no two entries compete for one key; a new attack has to keep to that.
Repertoire fighter(zorvane::FighterId id, const Pose& stance, const Bearing& bearing, Repertoire attacks) {
    const Fall fall = bearing.fall(stance);
    // The flinch serves as the DIZZY animation and the way down as KO. WALK1 is the only walk
    // entered, and its gait carries the length of the backward cycle as well.
    attacks.insert({{"STANCE", idle(stance, bearing.idling)},
                    {"WALK1", walk(stance, paced(id, bearing.gait))},
                    {"DIZZY", bearing.flinch(stance)},
                    {"KO", fall.down}});
    // A rise without keys stays out of the table. That is the case for sinkOnToTheBack, so Egypt
    // has no GETUP entry, and whoever looks for one has to allow for that.
    if (!fall.up.keys.empty())
        attacks.insert({"GETUP", fall.up});
    return attacks;
}

// Adds what only the six heroes have. The warriors' tables therefore contain neither BLOCK nor
// DASHBACKWARD.
Repertoire hero(zorvane::FighterId id, const Pose& stance, const Pose& block, const Bearing& bearing,
                Repertoire attacks) {
    // The block is a single key at 0, so it is a held pose. The fierce face is put on here, which
    // is why the builders leave it out of their block poses.
    attacks.insert({{"BLOCK", {{{0, block.face(Expression::Fierce)}}}}, {"DASHBACKWARD", backDash(stance)}});
    return fighter(id, stance, bearing, std::move(attacks));
}

Repertoire nigeria() {
    // A Dambe boxer's guard: the open hand held out as a shield, and the fist drawn back as a spear.
    const Pose stance =
        Pose{}.body({0, 136}, 8, 52).spine(-8, 0).arms({-48, 92}, {34, 128, Blade}).feet({{-52, 0}, 24}, {{70, 0}});
    // Derived from the stance, so whatever is not set again, such as where the feet stand, carries
    // over. An arm is replaced whole, grip included: Blade has to be repeated for the far hand or
    // it would be lost.
    const Pose block = stance.body({-22, 104}, 14, 40).spine(22, 2).arms({30, 140}, {104, 196, Blade}).heelUp(10);
    const Bearing bearing{.idling = {.bounce = 6, .sway = 14, .armSwing = 12},
                          .gait = {.lead = 92, .hipHeight = 131, .bob = 7, .kneeLift = 20, .armSwing = 8},
                          .flinch = twistAway,
                          .fall = sprawlAndKipUp};
    // The names are keys, so their spelling counts, DASHFOREWARD included.
    return hero(NIGERIA_WEMBARA, stance, block, bearing,
                {{"PUNCH", cross(stance)},
                 {"KICK", roundhouse(stance)},
                 {"DASHFOREWARD", flyingPunch(stance)},
                 {"COMBOSEQ1", oneTwo(jab(stance, Blade), spinKick(stance))},
                 {"COMBOSEQ2", backflipKick(stance)},
                 {"COMBOSEQ3", axeFlip(stance)},
                 {"SUPERMOVE", skyLeap(stance)}});
}

Repertoire ghana() {
    const Pose stance =
        Pose{}.body({0, 136}, 9, 50).spine(10, -2).arms({-22, 70}, {14, 134}).feet({{-62, 0}}, {{86, 0}});
    const Pose block = stance.body({-6, 116}, 20, 14).spine(26, 6).arms({62, 136}, {84, 190});
    const Bearing bearing{.idling = {.bounce = 6, .sway = 3, .armSwing = 9},
                          .gait = {.lead = 24, .hipHeight = 141, .bob = 7, .kneeLift = 40, .lean = 7, .armSwing = 22},
                          .flinch = doubleOver,
                          .fall = sprawl};
    // The combos are keyed COMBOSEQUENCE here, while the other heroes have COMBOSEQ; neither
    // spelling finds the other.
    return hero(GHANA_TESONA, stance, block, bearing,
                {{"PUNCH", cross(stance)},
                 {"KICK", pushKick(stance)},
                 {"DASHFOREWARD", headButt(stance)},
                 {"COMBOSEQUENCE1", spinningBackfist(stance)},
                 {"COMBOSEQUENCE2", elbow(stance)},
                 {"COMBOSEQUENCE3", stamp(stance)},
                 {"COMBOSEQUENCE4", uppercut(stance)},
                 {"COMBOSEQUENCE5", hammer(stance)},
                 {"SUPERMOVE", groundPound(stance)}});
}

Repertoire kenya() {
    const Pose stance = Pose{}.body({0, 149}, 3, 46).arms({-12, 100}, {24, 138, Blade}).feet({{-42, 0}, 14}, {{60, 0}});
    // The block stands on one leg: only the far foot is set anew, up at 78, and the near one stays
    // on the ground as in the stance.
    const Pose block =
        stance.body({-24, 154}, 2, 30).spine(26, 6).arms({50, 156}, {70, 176, Blade}).farLeg({{36, 78}, 60});
    const Bearing bearing{.idling = {.bounce = 6, .sway = 2, .heelLift = 16},
                          .gait = {.hipHeight = 145, .kneeLift = 36, .armSwing = 24},
                          .flinch = recoil,
                          .fall = sprawl};
    // The plain punch is already two blows, a jab and a cross joined by oneTwo, and the bladed jab
    // alone is a combo. There is no SUPERMOVE entry.
    return hero(KENYA_LORUN_VARUTE, stance, block, bearing,
                {{"PUNCH", oneTwo(jab(stance), cross(stance))},
                 {"KICK", pushKick(stance)},
                 {"DASHFOREWARD", spearLeap(stance)},
                 {"COMBOSEQ1", jab(stance, Blade)},
                 {"COMBOSEQ2", roundhouse(stance)},
                 {"COMBOSEQ3", flyingKick(stance)},
                 {"COMBOSEQ4", skyFist(stance)}});
}

Repertoire egypt() {
    const Pose stance =
        Pose{}.body({0, 147}, 0, 56).spine(-8, 1).arms({-30, 74, Blade}, {36, 158, Blade}).feet({{-44, 0}}, {{64, 0}});
    const Pose block = stance.body({-12, 138}, -2, 12).spine(8, 8).arms({60, 140, Blade}, {84, 196, Blade});
    // The fall chosen here brings no rise of its own; exchanging it for another would also add a
    // GETUP entry.
    const Bearing bearing{.idling = {.bounce = 3, .sway = 5, .armSwing = 9},
                          .gait = {.lead = 84, .hipHeight = 137, .kneeLift = 14, .lean = 2, .armSwing = 6},
                          .flinch = twistAway,
                          .fall = sinkOnToTheBack};
    return hero(EGYPT_SEKHORA, stance, block, bearing,
                {{"PUNCH", spearHand(stance)},
                 {"KICK", leadKick(stance)},
                 {"SLIDE", slide(stance)},
                 {"DASHFOREWARD", glide(stance)},
                 {"COMBOSEQ1", spinKick(stance)},
                 {"COMBOSEQ2", risingKick(stance)},
                 {"COMBOSEQ3", diveKick(stance)}});
}

Repertoire southAfrica() {
    const Pose stance =
        Pose{}.body({0, 148}, 8, 44).spine(12, 0).arms({2, 126}, {32, 150}).feet({{-48, 0}, 30}, {{62, 0}, 10});
    const Pose block = stance.body({-10, 130}, 8, 22).spine(28, 10).arms({58, 160}, {78, 172});
    // Two bounces go into one loop of the idling, while the sway is set once for the whole loop.
    const Bearing bearing{.idling = {.bounce = 5, .bouncesPerLoop = 2, .sway = 8, .heelLift = 16},
                          .gait = {.lead = 88, .hipHeight = 138, .bob = 8, .kneeLift = 24, .armSwing = 7},
                          .flinch = recoil,
                          .fall = tumble};
    return hero(SOUTH_AFRICA_TUVO, stance, block, bearing,
                {{"PUNCH", jab(stance)},
                 {"KICK", roundhouse(stance)},
                 {"DASHFOREWARD", flyingKnee(stance)},
                 {"COMBOSEQ1", uppercut(stance)},
                 {"COMBOSEQ2", sweep(stance)},
                 {"COMBOSEQ3", flyingKick(stance)},
                 {"SUPERMOVE", birdThrow(stance)}});
}

Repertoire ethiopia() {
    const Pose stance =
        Pose{}.body({0, 143}, 1, 56).spine(0, 3).arms({-34, 40}, {14, 112, Palm}).feet({{-52, 0}}, {{68, 0}});
    // The only block that glows and has wind in it; both belong to the pose, so they last as long
    // as the block is held.
    const Pose block = stance.body({-16, 132}, -4, 50)
                           .spine(4, 8)
                           .arms({30, 120, Palm}, {62, 118, Palm})
                           .glowing(0.5)
                           .blown({-2, 0.6});
    const Bearing bearing{.idling = {.bounce = 4, .sway = 5, .armSwing = 10},
                          .gait = {.hipHeight = 145, .bob = 16, .armSwing = 16},
                          .flinch = twistAway,
                          .fall = collapse};
    return hero(ETHOPIA_SAFARI, stance, block, bearing,
                {{"PUNCH", cross(stance, Palm)},
                 {"KICK", pushKick(stance)},
                 {"DASHFOREWARD", thunderPalms(stance)},
                 {"COMBOSEQ1", axeKick(stance)},
                 {"COMBOSEQ2", sweep(stance)},
                 {"COMBOSEQ3", flyingKick(stance)},
                 {"COMBOSEQ4", spinKick(stance)},
                 {"SUPERMOVE", lockLash(stance)}});
}

Repertoire zulu() {
    const Pose stance = Pose{}.body({0, 142}, 7, 48).spine(8, 0).arms({-30, 76}, {2, 96}).feet({{-54, 0}}, {{72, 0}});
    // The empty braces are deliberate in effect: the idling runs wholly on its defaults.
    const Bearing bearing{.idling = {},
                          .gait = {.lead = 80, .hipHeight = 134, .bob = 7, .kneeLift = 34, .lean = 6, .armSwing = 9},
                          .flinch = recoil,
                          .fall = sprawl};
    // Punch and kick of every warrior pass through telegraphed, which no hero's attack does. The
    // jump kick is left as it is. Where no second argument is given, the default applies.
    return fighter(ZULU_WARRIOR, stance, bearing,
                   {{"PUNCH", telegraphed(haymaker(stance))},
                    {"KICK", telegraphed(pushKick(stance), 30)},
                    {"JUMPKICK", flyingKick(stance)}});
}

Repertoire ashanti() {
    // Only the near leg is placed; the far one keeps the position that a fresh Pose gives it.
    const Pose stance = Pose{}.body({0, 138}, 12, 42).spine(12, -4).arms({0, 108}, {22, 136}).nearLeg({{-54, 0}});
    const Bearing bearing{.idling = {.sway = 7},
                          .gait = {.hipHeight = 144, .bob = 6, .lean = 6, .armSwing = 22},
                          .flinch = doubleOver,
                          .fall = collapse};
    return fighter(ASHANTI_WARRIOR, stance, bearing,
                   {{"PUNCH", telegraphed(stampingPunch(stance))}, {"KICK", telegraphed(leadKick(stance))}});
}

Repertoire masai() {
    // No spine is set, so the back keeps the bend of a fresh Pose.
    const Pose stance = Pose{}.body({0, 148}, 9, 44).arms({-26, 92}, {16, 122}).feet({{-46, 0}, 22}, {{60, 0}});
    const Bearing bearing{.idling = {.bounce = 6, .bouncesPerLoop = 2, .heelLift = 20},
                          .gait = {.hipHeight = 152, .bob = 18, .kneeLift = 44, .armSwing = 26},
                          .flinch = twistAway,
                          .fall = tumble};
    return fighter(MASAI_WARRIOR, stance, bearing,
                   {{"PUNCH", telegraphed(spearHand(stance))}, {"KICK", telegraphed(roundhouse(stance), 30)}});
}

Repertoire mummy() {
    const Pose stance = Pose{}
                            .body({-10, 150}, 8, 22)
                            .spine(34, -4)
                            .arms({24, 70, Open}, {40, 92, Open})
                            .feet({{-40, 0}, 34}, {{48, 0}});
    // The one gait with a lurch. The hips also drop from 150 in the stance to 135 in the walk.
    const Bearing bearing{.idling = {.bounce = 3, .sway = 9, .armSwing = 10},
                          .gait = {.lead = 30, .hipHeight = 135, .kneeLift = 18, .armSwing = 8, .lurch = 8},
                          .flinch = doubleOver,
                          .fall = topple};
    return fighter(MUMMY_WARRIOR, stance, bearing,
                   {{"PUNCH", telegraphed(claw(stance))}, {"KICK", telegraphed(punt(stance), 24)}});
}

Repertoire naijaNinja() {
    // The lowest stance of all, with the hips at 122. The gait has to stay down with it, hence a
    // hip height of 120, where the others walk at 131 or more.
    const Pose stance = Pose{}
                            .body({-4, 122}, 18, 50)
                            .spine(8, -6)
                            .arms({-64, 50, Blade}, {30, 142, Blade})
                            .feet({{-70, 0}, 20}, {{84, 0}});
    const Bearing bearing{.idling = {.sway = 10},
                          .gait = {.lead = 20, .hipHeight = 120, .bob = 3, .kneeLift = 34, .lean = 12},
                          .flinch = recoil,
                          .fall = sprawlAndKipUp};
    return fighter(NAIJA_NINJA_WARRIOR, stance, bearing,
                   {{"PUNCH", telegraphed(chop(stance))}, {"KICK", telegraphed(craneKick(stance))}});
}

} // namespace

const Repertoire& repertoireOf(zorvane::FighterId id) {
    // Built on the first call and kept until the program ends, so the references handed out stay
    // valid. Nothing that a builder calls may ask for repertoireOf, because entering it again
    // during this initialisation is undefined.
    static const std::map<zorvane::FighterId, Repertoire> REPERTOIRES{
        {NIGERIA_WEMBARA, nigeria()},
        {GHANA_TESONA, ghana()},
        {KENYA_LORUN_VARUTE, kenya()},
        {EGYPT_SEKHORA, egypt()},
        {SOUTH_AFRICA_TUVO, southAfrica()},
        {ETHOPIA_SAFARI, ethiopia()},
        {ZULU_WARRIOR, zulu()},
        {ASHANTI_WARRIOR, ashanti()},
        {MASAI_WARRIOR, masai()},
        {MUMMY_WARRIOR, mummy()},
        {NAIJA_NINJA_WARRIOR, naijaNinja()},
    };
    // An id without an entry above throws std::out_of_range, so a new fighter needs a line in the
    // map as well as a builder.
    return REPERTOIRES.at(id);
}

// Returns a motion of its own, which the caller may change without touching the table.
Motion showcaseOf(zorvane::FighterId playable) {
    // Nigeria's and Ethiopia's frames are too narrow for their stances.
    if (playable == NIGERIA_WEMBARA)
        return idle(Pose{}
                        .body({0, 155}, 0, 54)
                        .spine(-10, 2)
                        .arms({-14, 116}, {30, 156, Blade})
                        .feet({{12, 0}}, {{46, 72}, 68}),
                    {.bounce = 2, .sway = 1.5});
    // The feet stand 68 apart, from -16 to 52, against 120 in the fighting stance, and the sway
    // drops from 5 to 1.5 to keep the loop narrow too.
    if (playable == ETHOPIA_SAFARI)
        return idle(
            Pose{}.body({0, 153}, -1, 60).spine(-6, 3).arms({-16, 22}, {14, 140, Open}).feet({{-16, 0}}, {{52, 0}}),
            {.bounce = 1.5, .sway = 1.5, .armSwing = 3});
    // STANCE is in every table, since fighter always enters it.
    return repertoireOf(playable).at("STANCE");
}

} // namespace art::fighters
