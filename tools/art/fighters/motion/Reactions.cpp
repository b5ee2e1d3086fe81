#include "tools/art/fighters/motion/Reactions.h"

#include <ranges>

namespace art::fighters {
namespace {

using enum Expression;
using enum Grip;

Pose lying() {
    return Pose{}
        .body({28, 21}, -88, 24)
        .spine(0, -58)
        .arms({62, 92, Open}, {96, 84, Open})
        .feet({{156, 26}, -52}, {{122, 0}, -6})
        .face(Out);
}

Pose sittingUp() {
    return lying()
        .body({22, 22}, -34, 38)
        .spine(26, 4)
        .arms({-42, 4, Palm}, {40, 84, Open})
        .feet({{140, 14}, -35}, {{104, 0}})
        .face(Hurt);
}

Pose kneeling(const Pose& stance) {
    return stance.body({-2, 78}, 34, 36).spine(20, 4).arms({8, 14}, {10, 60}).heelUp(72).face(Fierce);
}

Pose reeling(const Pose& stance) {
    return stance.body(stance.hip + Vec2{-4, -4}, -24, 64)
        .spine(-26, -24)
        .arms({-44, 30, Open}, {66, 128, Open})
        .farLeg({stance.farFoot.ball + Vec2{-2, 14}, -24})
        .face(Hurt);
}

Pose winded(const Pose& stance) {
    return stance.body(stance.hip + Vec2{-34, -6}, 38, 34)
        .spine(50, 10)
        .arms({-52, 36, Open}, {-14, 96, Open})
        .heelUp(24)
        .face(Hurt);
}

Pose rising(const Pose& stance) {
    return stance.body({0, 108}, 26, 42).spine(14, -2).arms({6, 70}, {34, 96}).heelUp(30).face(Fierce);
}

/// Snaps into `struck`, hangs there, and comes back to the stance by way of `rallying`.
Motion flinch(const Pose& stance, const Pose& struck, const Pose& rallying) {
    return {{{0, blend(stance, struck, 0.8)},
             {0.15, struck},
             {0.45, blend(struck, rallying, 0.2)},
             {0.75, rallying.face(Hurt)},
             {1.08, stance.face(Fierce)}}};
}

/// Of a knock-out.
constexpr double LAST_FRAME = 10;

/// The last frames of a fall on to the back, from the frame after the last of `keys` to frame 10: it lands, bounces
/// clear of the ground once and settles, lying with its hips `at` that much from those of `lying`.
std::vector<Key> landingOnTheBack(std::vector<Key> keys, Vec2 at = {}) {
    const Pose landing = lying()
                             .body({28, 32}, -95, 26)
                             .spine(10, -40)
                             .arms({126, 160, Open}, {150, 186, Open})
                             .feet({{132, 96}, -44}, {{98, 134}, -62})
                             .face(Hurt);
    const Pose bounced = lying()
                             .body({28, 76}, -84, 26)
                             .spine(-10, -50)
                             .arms({96, 128, Open}, {118, 138, Open})
                             .feet({{150, 70}, -44}, {{126, 62}, -24})
                             .face(Hurt);
    const double landed = keys.back().at + 1;
    keys.insert(keys.end(), {{landed, landing.moved(at).dusty(0.2)}, {landed + 1, bounced.moved(at).dusty(0.45)}});
    if (landed + 2 < LAST_FRAME)
        keys.push_back({landed + 2, lying().spine(6, -50).moved(at).dusty(0.75)});
    keys.push_back({LAST_FRAME, lying().moved(at).dusty(1)});
    return keys;
}

Motion knockOut(const Pose& stance) {
    const Pose flung = reeling(stance)
                           .body({6, 150}, -48, 50)
                           .spine(-26, -34)
                           .arms({46, 96, Open}, {84, 112, Open})
                           .feet({{36, 20}, 44}, {{104, 58}, 6});
    const Pose falling = flung.body({14, 116}, -76, 38)
                             .spine(-14, -48)
                             .arms({100, 140, Open}, {130, 160, Open})
                             .feet({{110, 66}, -6}, {{130, 118}, -36});
    // Nearly down, on the frame before the back meets the ground.
    const Pose dropping = falling.feet({{126, 92}, -26}, {{118, 136}, -50})
                              .arms({118, 156, Open}, {144, 176, Open})
                              .body({22, 74}, -90, 32)
                              .spine(-2, -46);
    return byFrames(landingOnTheBack({{1, reeling(stance)}, {2.5, flung}, {4, falling}, {5, dropping}}));
}

/// The last frames of a fall that lets the body down on to its back, from the frame after the last of `keys` to frame
/// 10: the back comes down and the legs after it, and as nothing threw it, nothing throws it up again. It lies with its
/// hips `at` that much from those of `lying`.
std::vector<Key> settlingOnTheBack(std::vector<Key> keys, Vec2 at) {
    const Pose backDown = lying()
                              .body({24, 24}, -84, 26)
                              .spine(14, -36)
                              .arms({40, 96, Open}, {70, 116, Open})
                              .feet({{118, 46}, -40}, {{100, 26}, -20})
                              .face(Hurt);
    const double down = keys.back().at + 1;
    keys.insert(keys.end(), {{down, backDown.moved(at).dusty(0.2)},
                             {down + 1.5, blend(backDown, lying(), 0.6).moved(at).dusty(0.6)},
                             {LAST_FRAME, lying().moved(at).dusty(1)}});
    return keys;
}

/// From lying with the hips `from` that much from those of `lying`.
Motion getUp(const Pose& stance, Vec2 from = {}) {
    const Pose gathering =
        sittingUp().body({14, 42}, 10, 36).arms({-34, -8, Palm}, {34, 58, Open}).feet({{24, 3}, 24}, stance.farFoot);
    return {{{0, lying().moved(from)},
             {2 / 9.0, sittingUp().moved(from)},
             {4 / 9.0, gathering.moved(from * 0.5)},
             {5.4 / 9, kneeling(stance)},
             {7.2 / 9, rising(stance)},
             {1, stance}}};
}

/// From lying with the hips `from` that much from those of `lying`. The body stays on the ground until the hands push
/// it off.
Motion kipUp(const Pose& stance, Vec2 from = {}) {
    // Rolled back on to the shoulders with the knees to the chest and the hands planted beside the head. The hips are
    // set so low that the shoulders rest on the ground whatever the build.
    const Pose coiled = lying()
                            .body({18, 24}, -128, 22)
                            .spine(40, -34)
                            .arms({140, 250, Palm}, {148, 258, Palm})
                            .feet({{-20, 136}, -140}, {{-4, 148}, -130})
                            .face(Fierce);
    // The legs whip up and over, and the arms straighten against the ground, lifting the shoulders off it.
    const Pose pushing = coiled.body({46, 90}, -112, 26)
                             .spine(-10, -40)
                             .arms({-30, -10, Palm}, {-24, -4, Palm})
                             .feet({{104, 150}, -40}, {{118, 136}, -30});
    const Pose arched = pushing.body({18, 124}, -52, 36)
                            .spine(-30, -14)
                            .arms({130, 160, Open}, {140, 170, Open})
                            .feet({{40, 50}, 44}, {{90, 40}, 30});
    const Pose landed = stance.body({0, 92}, 24, 42).spine(16, 0).arms({44, 84, Open}, {70, 96, Open}).face(Fierce);
    return {{{0, lying().moved(from)},
             {3 / 9.0, coiled.moved(from)},
             {4 / 9.0, pushing.moved(from)},
             {5.2 / 9, arched.moved(from * 0.5)},
             {7 / 9.0, landed},
             {1, stance}}};
}

/// Stiff as a statue from the heels up, `degrees` back from standing, with the arms crossed on the chest.
Pose stifflyTilted(const Pose& stance, double degrees) {
    constexpr double HEELS_TO_HIPS = 152;
    const Vec2 heels{mix(10, 170, smoothStep(0, 88, degrees)), 0};
    const Vec2 hip = heels + polar(HEELS_TO_HIPS, 90 + degrees) + Vec2{0, degrees / 5};
    return stance.body(hip, -degrees, mix(60, 26, degrees / 88))
        .spine(-4, -0.62 * degrees)
        .arms({14 + degrees, 140 + degrees, Blade}, {degrees - 4, 200 + degrees, Blade})
        .feet({heels + Vec2{-4, 4 + degrees / 4}, -0.7 * degrees}, {heels + Vec2{14, 4 + degrees / 4}, -0.7 * degrees})
        .face(Out);
}

/// A stiff fall backwards, gathering speed until it meets the ground on frame 8 of 10, where `landing` takes over. The
/// head goes no faster than that of a plank falling from a fighter's height.
std::vector<Key> toppling(const Pose& stance, std::initializer_list<Key> landing) {
    std::vector<Key> keys{{1, blend(stance, reeling(stance), 0.25).face(Fierce)},
                          {2, blend(reeling(stance), stifflyTilted(stance, 8), 0.6).face(Hurt)}};
    int frame = 3;
    for (const double degrees : {17, 29, 43, 58, 73})
        keys.push_back({1.0 * frame++, stifflyTilted(stance, degrees)});
    keys.insert(keys.end(), landing);
    return keys;
}

} // namespace

Motion recoil(const Pose& stance) {
    return flinch(stance, reeling(stance),
                  stance.body(stance.hip + Vec2{-14, -9}, 0, 54).spine(18, 6).arms({4, 84}, {38, 104}));
}

Motion doubleOver(const Pose& stance) {
    return flinch(stance, winded(stance),
                  stance.body(stance.hip + Vec2{-16, -14}, 16, 44).spine(24, -8).arms({-10, 76}, {24, 110}));
}

Motion twistAway(const Pose& stance) {
    const Pose struck = stance.body(stance.hip + Vec2{-6, -10}, -18, 88)
                            .spine(-8, -30)
                            .arms({-18, 40, Open}, {50, 200, Open})
                            .farLeg({stance.farFoot.ball, 34})
                            .face(Hurt);
    return flinch(stance, struck,
                  stance.body(stance.hip + Vec2{-14, -14}, 4, 64).spine(16, 10).arms({-20, 60}, {30, 160, Open}));
}

Fall sprawl(const Pose& stance) {
    return {knockOut(stance), getUp(stance)};
}

Fall sprawlAndKipUp(const Pose& stance) {
    return {knockOut(stance), kipUp(stance)};
}

Fall tumble(const Pose& stance) {
    const auto flung = [&](Vec2 hip, double degrees) {
        return reeling(stance)
            .body(hip, -8, 40)
            .spine(-24, -20)
            .arms({40, 90, Open}, {96, 130, Open})
            .feet({hip + Vec2{-30, -112}, 70}, {hip + Vec2{44, -108}, 40})
            .spun(-degrees);
    };
    // It rolls back over the shoulders as far as the legs will go, and rocks down on to the back, a little ahead of
    // where a sprawl lies so that the spring up keeps to the frame. It tucks its chin as it goes over, and its hips
    // carry on towards where they land, so that the head keeps to the frame too and is not pushed back into it.
    constexpr Vec2 WHERE_IT_LIES{8, 0};
    const Pose onTheShoulders = flung({24, 102}, 96).spine(30, 10).arms({-20, 10, Open}, {0, 30, Open});
    return {byFrames(landingOnTheBack({{1, reeling(stance)},
                                       {2, flung({2, 146}, 26)},
                                       {3, flung({10, 150}, 52).spine(4, -2)},
                                       {4, flung({18, 128}, 76).spine(22, 8).arms({10, 40, Open}, {30, 60, Open})},
                                       {5, onTheShoulders}},
                                      WHERE_IT_LIES)),
            kipUp(stance, WHERE_IT_LIES)};
}

Fall collapse(const Pose& stance) {
    // It sinks where it stands, and lies back from there.
    constexpr Vec2 WHERE_IT_SITS{-4, 0};
    const Pose folded = winded(stance)
                            .body({-40, 104}, 28, 26)
                            .spine(50, 10)
                            .arms({-30, 50, Open}, {0, 100, Open})
                            .feet({{-78, 10}, 40}, {{20, 0}, 10});
    const Pose squatting = folded.body({-32, 56}, -4, 30)
                               .spine(34, 0)
                               .arms({20, 50, Open}, {40, 80, Open})
                               .feet({{-20, 0}, 24}, {{50, 0}, 10});
    const Pose sitting = squatting.body({-22, 30}, -30, 32)
                             .spine(24, -12)
                             .arms({-20, 30, Open}, {60, 100, Open})
                             .feet({{60, 10}, -20}, {{96, 0}, -10});
    const Pose tipping = sitting.body({-11, 26}, -62, 30)
                             .spine(30, -20)
                             .arms({60, 110, Open}, {90, 130, Open})
                             .feet({{90, 30}, -30}, {{110, 20}, -20});
    return {
        byFrames(settlingOnTheBack(
            {{1, winded(stance)}, {2, folded}, {3, squatting}, {4, sitting}, {5, tipping.dusty(0.1)}}, WHERE_IT_SITS)),
        getUp(stance, WHERE_IT_SITS)};
}

Fall topple(const Pose& stance) {
    const auto tilted = [&](double degrees) { return stifflyTilted(stance, degrees); };
    Fall fall{
        byFrames(toppling(stance, {{8, tilted(87).dusty(0.3)}, {9, tilted(74).dusty(0.6)}, {10, tilted(88).dusty(1)}})),
        {}};
    // It rises the way that it fell, but lifts off the ground once, without the bounce of the fall, and it is set
    // upright on its heels instead of back in the reel of the blow that felled it.
    std::vector<Key> upright = toppling(stance, {{8, tilted(87)}, {10, tilted(88)}});
    upright[0].pose = stance.face(Fierce);
    upright[1].pose = blend(stance, tilted(8), 0.6).face(Out);
    const Motion lifting = byFrames(std::move(upright));
    for (const Key& key : lifting.keys | std::views::reverse)
        fall.up.keys.push_back({1 - key.at, key.pose.glowing(0.6 * std::sin(radians(180 * key.at)))});
    return fall;
}

Fall sinkOnToTheBack(const Pose& stance) {
    // It goes down behind where it stood.
    constexpr Vec2 WHERE_IT_LIES{-6, 0};
    // The headcloth's lappets lie along the ground behind the head, instead of standing in it.
    constexpr double CHIN_UP = -20;
    // The blow folds him at the waist with his hands drawn in, and the knees give. Played backwards, he straightens up
    // out of a crouch and ends composed, on frames that are nearly the stance.
    const Pose doubling =
        stance.body(stance.hip + Vec2{-6, -14}, 14, 50).spine(18, 4).arms({-30, 44, Open}, {-4, 96, Open}).face(Hurt);
    const Pose buckling = doubling.body(stance.hip + Vec2{-10, -40}, 20, 46)
                              .spine(20, 0)
                              .arms({-20, 44, Open}, {30, 84, Open})
                              .nearLeg({{-28, 0}, 30});
    // Down on his heels, with the rear foot drawn in under him, so that he sits without either leg leaping forwards.
    const Pose squatting = buckling.body({-10, 72}, 26, 40)
                               .spine(20, -4)
                               .arms({-24, 30, Open}, {24, 70, Open})
                               .feet({{-8, 0}, 40}, {{60, 0}, 10});
    const Pose sitting = sittingUp()
                             .moved(WHERE_IT_LIES)
                             .body({-4, 24}, -20, 38)
                             .arms({-40, 2, Palm}, {-30, 10, Palm})
                             .feet({{70, 12}, -20}, {{96, 0}});
    // Propped on hands that are set close behind the hips, so that it keeps to its frame.
    const Pose onTheHands = sitting.body({4, 24}, -32, 34)
                                .spine(12, -12)
                                .arms({-44, -20, Palm}, {-36, -12, Palm})
                                .feet({{116, 22}, -35}, {{90, 0}});
    // The back meets the ground and the legs come down. Played backwards this is the push that raises the dust.
    const Pose flat = lying().spine(0, CHIN_UP).moved(WHERE_IT_LIES);
    const auto placed = [&](Vec2 place) { return place + WHERE_IT_LIES; };
    const Pose backDown = flat.body(placed({22, 26}), -90, 28)
                              .arms({70, 110, Open}, {96, 130, Open})
                              .feet({placed({138, 40}), -40}, {placed({112, 26}), -14});
    // It lets itself down from the hands on to the elbows, seat on the ground and knees bent, so that once down it
    // never leaves the ground: forwards it settles, and backwards the same frames rise without a hop.
    const Pose reclining =
        blend(onTheHands, backDown, 0.5).body({10, 24}, -62, 30).spine(6, -24).arms({-10, 80, Open}, {-20, 74, Open});
    constexpr double SPREAD = 0.5;
    return {byFrames({{1, blend(stance, reeling(stance), 0.1).face(Fierce)},
                      {2, doubling},
                      {3, buckling},
                      {4, squatting.face(Hurt)},
                      {5, sitting.face(Hurt)},
                      {6, onTheHands.face(Hurt)},
                      {7, reclining.face(Hurt)},
                      {8, backDown.face(Hurt).dusty(SPREAD)},
                      {9, blend(backDown, flat, 0.6).face(Hurt)},
                      {10, flat}}),
            {}};
}

} // namespace art::fighters
