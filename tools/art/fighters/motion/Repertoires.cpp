#include "tools/art/fighters/motion/Repertoires.h"

#include "tools/art/fighters/motion/Blows.h"
#include "tools/art/fighters/motion/Movements.h"
#include "tools/art/fighters/motion/SuperMoves.h"

namespace art::fighters {
namespace {

using enum Grip;
using enum zorvane::FighterId;

/// Adds what a fighter does not do in a way of its own. `walkCycle` is its walking speed times the time of "WALK1",
/// over the length of its legs.
Repertoire withBasics(Repertoire own, const Pose& stance, const Idling& idling, double walkCycle) {
    own.insert({{"STANCE", idle(stance, idling)},
                {"WALK1", walk(stance, walkCycle)},
                {"DIZZY", flinch(stance)},
                {"KO", knockOut(stance)},
                {"GETUP", getUp(stance)}});
    return own;
}

Repertoire hero(Repertoire own, const Pose& stance, const Idling& idling, double walkCycle) {
    own.insert({{"BLOCK", block(stance)}, {"DASHBACKWARD", backDash(stance)}});
    return withBasics(std::move(own), stance, idling, walkCycle);
}

Repertoire nigeria() {
    // A Dambe boxer's guard: the open hand held out as a shield, and the fist drawn back as a spear.
    const Pose stance =
        Pose{}.body({0, 136}, 8, 52).spine(-8, 0).arms({-48, 92}, {34, 128, Blade}).feet({{-52, 0}, 24}, {{70, 0}});
    return hero({{"PUNCH", cross(stance)},
                 {"KICK", roundhouse(stance)},
                 {"GETUP", kipUp(stance)},
                 {"DASHFOREWARD", flyingPunch(stance)},
                 {"COMBOSEQ1", oneTwo(jab(stance, Blade), spinKick(stance))},
                 {"COMBOSEQ2", backflipKick(stance)},
                 {"COMBOSEQ3", axeFlip(stance)},
                 {"SUPERMOVE", skyLeap(stance)}},
                stance, {.bounce = 4, .sway = 9, .armSwing = 9}, 163);
}

Repertoire ghana() {
    const Pose stance =
        Pose{}.body({0, 136}, 9, 50).spine(10, -2).arms({-22, 70}, {14, 134}).feet({{-62, 0}}, {{86, 0}});
    return hero({{"PUNCH", cross(stance)},
                 {"KICK", pushKick(stance)},
                 {"DASHFOREWARD", headButt(stance)},
                 {"COMBOSEQUENCE1", jab(stance)},
                 {"COMBOSEQUENCE2", elbow(stance)},
                 {"COMBOSEQUENCE3", roundhouse(stance)},
                 {"COMBOSEQUENCE4", uppercut(stance)},
                 {"COMBOSEQUENCE5", hammer(stance)},
                 {"SUPERMOVE", groundPound(stance)}},
                stance, {.bounce = 4, .sway = 2, .armSwing = 6}, 250);
}

Repertoire kenya() {
    const Pose stance = Pose{}.body({0, 149}, 3, 46).arms({-12, 100}, {24, 138, Blade}).feet({{-42, 0}, 14}, {{60, 0}});
    return hero({{"PUNCH", oneTwo(jab(stance), cross(stance))},
                 {"KICK", pushKick(stance)},
                 {"DASHFOREWARD", flyingPunch(stance, Blade)},
                 {"COMBOSEQ1", jab(stance, Blade)},
                 {"COMBOSEQ2", roundhouse(stance)},
                 {"COMBOSEQ3", flyingKick(stance)},
                 {"COMBOSEQ4", skyFist(stance)}},
                stance, {.bounce = 4, .sway = 2}, 222);
}

Repertoire egypt() {
    const Pose stance =
        Pose{}.body({0, 147}, 0, 56).spine(-8, 1).arms({-30, 74, Blade}, {36, 158, Blade}).feet({{-44, 0}}, {{64, 0}});
    Repertoire repertoire = hero({{"PUNCH", jab(stance, Palm)},
                                  {"KICK", leadKick(stance)},
                                  {"KO", crumple(stance)},
                                  {"SLIDE", slide(stance)},
                                  {"DASHFOREWARD", flyingPunch(stance, Palm)},
                                  {"COMBOSEQ1", spinKick(stance)},
                                  {"COMBOSEQ2", roundhouse(stance)},
                                  {"COMBOSEQ3", diveKick(stance)}},
                                 stance, {.bounce = 2.5, .sway = 3, .armSwing = 6}, 190);
    repertoire.erase("GETUP");
    return repertoire;
}

Repertoire southAfrica() {
    const Pose stance =
        Pose{}.body({0, 148}, 8, 44).spine(12, 0).arms({2, 126}, {32, 150}).feet({{-48, 0}, 30}, {{62, 0}, 10});
    return hero({{"PUNCH", jab(stance)},
                 {"KICK", roundhouse(stance)},
                 {"GETUP", kipUp(stance)},
                 {"DASHFOREWARD", flyingKnee(stance)},
                 {"COMBOSEQ1", uppercut(stance)},
                 {"COMBOSEQ2", sweep(stance)},
                 {"COMBOSEQ3", flyingKick(stance)},
                 {"SUPERMOVE", birdThrow(stance)}},
                stance, {.bounce = 4, .bouncesPerLoop = 2, .sway = 5}, 192);
}

Repertoire ethiopia() {
    const Pose stance =
        Pose{}.body({0, 143}, 1, 56).spine(0, 3).arms({-34, 40}, {14, 112, Palm}).feet({{-52, 0}}, {{68, 0}});
    return hero({{"PUNCH", cross(stance, Palm)},
                 {"KICK", pushKick(stance)},
                 {"DASHFOREWARD", flyingPunch(stance, Palm)},
                 {"COMBOSEQ1", roundhouse(stance)},
                 {"COMBOSEQ2", sweep(stance)},
                 {"COMBOSEQ3", flyingKick(stance)},
                 {"COMBOSEQ4", spinKick(stance)},
                 {"SUPERMOVE", lockLash(stance)}},
                stance, {.bounce = 3, .sway = 3, .armSwing = 7}, 374);
}

Repertoire zulu() {
    const Pose stance = Pose{}.body({0, 142}, 7, 48).spine(8, 0).arms({-30, 76}, {2, 96}).feet({{-54, 0}}, {{72, 0}});
    return withBasics({{"PUNCH", haymaker(stance)}, {"KICK", pushKick(stance)}, {"JUMPKICK", flyingKick(stance)}},
                      stance, {}, 200);
}

Repertoire ashanti() {
    const Pose stance = Pose{}.body({0, 138}, 12, 42).spine(12, -4).arms({0, 108}, {22, 136}).nearLeg({{-54, 0}});
    return withBasics({{"PUNCH", cross(stance)}, {"KICK", leadKick(stance)}}, stance, {}, 273);
}

Repertoire masai() {
    const Pose stance = Pose{}.body({0, 148}, 9, 44).arms({-26, 92}, {16, 122}).feet({{-46, 0}, 22}, {{60, 0}});
    return withBasics({{"PUNCH", jab(stance)}, {"KICK", roundhouse(stance)}}, stance, {.bouncesPerLoop = 2}, 222);
}

Repertoire mummy() {
    const Pose stance = Pose{}
                            .body({-10, 150}, 8, 22)
                            .spine(34, -4)
                            .arms({24, 70, Open}, {40, 92, Open})
                            .feet({{-40, 0}, 34}, {{48, 0}});
    return withBasics({{"PUNCH", haymaker(stance, Open)}, {"KICK", pushKick(stance)}}, stance,
                      {.bounce = 2, .sway = 6, .armSwing = 7}, 235);
}

Repertoire naijaNinja() {
    const Pose stance = Pose{}
                            .body({-4, 122}, 18, 50)
                            .spine(8, -6)
                            .arms({-64, 50, Blade}, {30, 142, Blade})
                            .feet({{-70, 0}, 20}, {{84, 0}});
    return withBasics({{"PUNCH", cross(stance, Blade)}, {"KICK", spinKick(stance)}, {"GETUP", kipUp(stance)}}, stance,
                      {.sway = 6}, 240);
}

} // namespace

const Repertoire& repertoireOf(zorvane::FighterId id) {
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
    return REPERTOIRES.at(id);
}

Motion showcaseOf(zorvane::FighterId playable) {
    // Nigeria's and Ethiopia's frames are too narrow for their stances.
    if (playable == NIGERIA_WEMBARA)
        return idle(Pose{}
                        .body({0, 155}, 0, 54)
                        .spine(-10, 2)
                        .arms({-14, 116}, {30, 156, Blade})
                        .feet({{12, 0}}, {{46, 72}, 68}),
                    {.bounce = 2, .sway = 1.5});
    if (playable == ETHOPIA_SAFARI)
        return idle(
            Pose{}.body({0, 153}, -1, 60).spine(-6, 3).arms({-16, 22}, {14, 140, Open}).feet({{-16, 0}}, {{52, 0}}),
            {.bounce = 1.5, .sway = 1.5, .armSwing = 3});
    return repertoireOf(playable).at("STANCE");
}

} // namespace art::fighters
