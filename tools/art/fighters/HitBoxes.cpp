/*
 * Adds the offsets of the key frame in force to the parts' places at rest, and tells a blow by how
 * far ahead a limb's end lies.
 */
#include "tools/art/fighters/HitBoxes.h"

#include "tools/art/fighters/FrameSpace.h"

namespace art::fighters {

std::optional<Vec2> HitBoxes::strike() const {
    // Further ahead of the body than a limb reaches by merely swinging up.
    constexpr double STRIKING_REACH = zorvane::LIMB_LENGTH + 5;
    // The arm comes first, so it wins if both are out.
    for (const Placement& limb : {arm, foot})
        if (const Vec2 end = limb({0, zorvane::LIMB_LENGTH}); end.x > STRIKING_REACH)
            return end;
    return std::nullopt;
}

HitBoxes hitBoxes(const zorvane::FighterFigure& figure, const std::string& animation, int place) {
    const vandrel::CollisionAnimations& table = zorvane::FighterCollisionAnimations().at(figure.keyFrameKey);
    vandrel::PartOffsets offsets;
    // A later match replaces the earlier one: with key frames at 1 and 4, place 3 uses the first.
    if (const auto keyFrames = table.find(animation); keyFrames != table.end())
        for (const vandrel::CollisionKeyFrame& keyFrame : keyFrames->second)
            if (keyFrame.frameNum <= place)
                offsets = keyFrame.regions;

    const auto part = [&](const char* name, Vec2 rest) {
        const vandrel::PartOffset& offset = offsets[name];
        // Offsets grow downwards and rest heights upwards: an offset of 10 at a height of 60 gives
        // 10 - 60 + 5 = -45.
        return Placement{{rest.x + offset.x, offset.y - rest.y - GROUND_FROM_POSITION.y}, offset.angle};
    };
    const zorvane::FighterBody& body = figure.body;
    return {part("ARM", {0, body.armHeight}), part("TORSO", body.torsoOffset), part("FOOT", {0, body.footHeight})};
}

} // namespace art::fighters
