// The renderer as a pass of the drawing list draws on it: the pixels that the pass may reach, and the clip that it
// last set, so that a run of copies sets it only when it changes.
#pragma once

#include "platform/sdl/Quad.h"

#include <optional>

namespace platform {

class CopyTarget {
public:
    CopyTarget(SDL_Renderer& renderer, const PixelBox& view) : _mRenderer(renderer), _mView(view) {}

    SDL_Renderer& renderer() const { return _mRenderer; }
    const PixelBox& view() const { return _mView; }

    /// Clips what follows to `box`.
    void clipTo(const PixelBox& box) {
        if (box == _mClip)
            return;
        _mClip = box;
        const SDL_Rect clip = toRect(box);
        SDL_RenderSetClipRect(&_mRenderer, &clip);
    }
    /// After the target or the clip was changed behind its back.
    void forgetClip() { _mClip.reset(); }

private:
    SDL_Renderer& _mRenderer;
    PixelBox _mView;
    std::optional<PixelBox> _mClip;
};

} // namespace platform
