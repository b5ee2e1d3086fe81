/*
 * Paints a whole fighter from back to front, and hands out the one shared instance of each member
 * of the cast. paint() fixes the order of the parts: it draws the bare body itself and calls the
 * virtual dressing methods in between, so a character decides what is worn but not when. Arms and
 * legs go through one helper each, which draws flesh first and dressing after. Painting changes
 * nothing in the character, so one instance serves any number of poses.
 */
#include "tools/art/fighters/cast/Character.h"

#include <map>

namespace art::fighters {
namespace {

constexpr double OUTER_INK = 1;
constexpr Colour CAST_SHADOW = SHADE.withAlpha(0.3);
constexpr Vec2 SHADOW_FALL{-2, 6};
/// The far arm and leg are this much darker, which sets them behind the body.
constexpr double FAR_SHADE = 0.13;

void shadedIfFar(Canvas& canvas, const Limb& limb, const Drawing& drawing) {
    if (limb.near) {
        drawing();
        return;
    }
    // The limb gets a layer of its own because Atop tints just what that layer already holds.
    // Flooded straight onto the canvas, the shade would darken the parts painted before it too.
    canvas.layer(1, Blend::Over, [&] {
        drawing();
        canvas.layer(FAR_SHADE, Blend::Atop, [&] { canvas.flood(SHADE); });
    });
}

} // namespace

void Character::paint(Canvas& canvas, const Skeleton& skeleton, std::optional<Dressing> bare) const {
    using enum Dressing;
    // An empty optional differs from every value, so without `bare` each part is dressed.
    const auto dressed = [&](Dressing dressing) { return bare != dressing; };
    canvas.outlined(INK, OUTER_INK, [&] {
        if (dressed(Back))
            dressBack(canvas, skeleton);
        paintDressedArm(canvas, skeleton.farArm, dressed(FarArm), dressed(FarHand));
        if (dressed(Hair))
            dressHair(canvas, skeleton);
        paintDressedLeg(canvas, skeleton.farLeg, dressed(FarLeg));
        paintTrunk(canvas, skeleton.trunk, bodyFlesh());
        if (dressed(Trunk))
            dressTrunk(canvas, skeleton);
        paintDressedLeg(canvas, skeleton.nearLeg, dressed(NearLeg));
        if (dressed(Hips))
            canvas.casting(CAST_SHADOW, SHADOW_FALL, [&] { dressHips(canvas, skeleton); });
        // Leaving out the head's dressing leaves out the face as well, whereas a bare arm or leg
        // is still painted.
        if (dressed(Head))
            canvas.casting(CAST_SHADOW, SHADOW_FALL, [&] { paintFace(canvas, skeleton); });
        canvas.casting(CAST_SHADOW, SHADOW_FALL,
                       [&] { paintDressedArm(canvas, skeleton.nearArm, dressed(NearArm), dressed(NearHand)); });
    });
}

void Character::paintDressedArm(Canvas& canvas, const Limb& arm, bool dressed, bool holding) const {
    shadedIfFar(canvas, arm, [&] {
        paintArm(canvas, arm, bodyFlesh());
        paintHand(canvas, arm, _mLooks.flesh);
        if (dressed)
            dressArm(canvas, arm);
        if (holding)
            dressHand(canvas, arm);
    });
}

void Character::paintDressedLeg(Canvas& canvas, const Limb& leg, bool dressed) const {
    shadedIfFar(canvas, leg, [&] {
        paintLeg(canvas, leg, bodyFlesh());
        if (dressed)
            dressLeg(canvas, leg);
    });
}

void Character::paintFace(Canvas& canvas, const Skeleton& skeleton) const {
    canvas.placed(skeleton.head,
                  [&] { dressHead(canvas, Face(_mLooks.features, _mLooks.flesh, skeleton.expression)); });
}

const Character& characterOf(zorvane::FighterId id) {
    using enum zorvane::FighterId;
    // Built on the first call and kept until the program ends, so the references handed out stay
    // valid. The pointers are shared because a map copies its initialiser list, which unique
    // pointers do not allow.
    static const std::map<zorvane::FighterId, std::shared_ptr<const Character>> CAST{
        {NIGERIA_WEMBARA, makeWembara()},        {GHANA_TESONA, makeTesona()},
        {KENYA_LORUN_VARUTE, makeLorun()},       {EGYPT_SEKHORA, makeSekhoran()},
        {SOUTH_AFRICA_TUVO, makeTuvo()},         {ETHOPIA_SAFARI, makeSafari()},
        {ZULU_WARRIOR, makeZuluWarrior()},       {ASHANTI_WARRIOR, makeAshantiWarrior()},
        {MASAI_WARRIOR, makeMasaiWarrior()},     {MUMMY_WARRIOR, makeMummy()},
        {NAIJA_NINJA_WARRIOR, makeNaijaNinja()},
    };
    // Throws std::out_of_range for an id that has no entry above.
    return *CAST.at(id);
}

} // namespace art::fighters
