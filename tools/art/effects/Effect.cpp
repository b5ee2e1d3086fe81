/*
 * Makes one job for each painted frame of the super moves, which undoes the sprite's placement
 * around the effect's painting.
 */
#include "tools/art/effects/Effect.h"

#include "tools/art/paint/Fields.h"

namespace art {

std::vector<Effect> superMoveEffects() {
    return {goldenEruption(), groundSpikes(), fireBird(), explosion(), sandstorm(), electricHair()};
}

Job effectJob(const Effect& effect, int index) {
    // The effect is captured by value, because the list it comes from is gone before the jobs run.
    return {effect.animation->layout, effect.animation->sequence.frames.at(index), [effect, index](Canvas& canvas) {
                const Vec2 anchor{effect.anchor.x * canvas.width(), effect.anchor.y * canvas.height()};
                // A frame shown by several sprites is fitted to the first; a sprite scaled by 10
                // is painted at a tenth.
                const Placement sprite = effect.sprites(index).front();
                canvas.placed({anchor, -sprite.angle, 1 / sprite.scale, sprite.mirrored},
                              [&] { effect.paint(canvas, index); });
                settleAlpha(canvas);
            }};
}

void addEffectJobs(Jobs& jobs) {
    for (const Effect& effect : superMoveEffects())
        for (int index = 0; index < effect.paintedFrames; ++index)
            jobs.push_back(effectJob(effect, index));
}

} // namespace art
