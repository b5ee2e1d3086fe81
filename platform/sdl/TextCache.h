// The textures of the rows of text that have been drawn lately, so that a row is rasterised only when it changes.
#pragma once

#include "platform/sdl/Counters.h"
#include "platform/sdl/Typeface.h"

#include <map>

namespace platform {

class TextCache {
public:
    struct Row {
        TexturePtr texture; ///< None when the row has no ink.
        Vec2 corner;        ///< Of the texture, in pixels from the row's top left corner.
        Vec2 size;
        int framesUnused = 0;
    };

    TextCache(Typeface& typeface, SDL_Renderer& renderer, Counters& counters)
        : _mTypeface(typeface), _mRenderer(renderer), _mCounters(counters) {}

    /// Valid until the frame ends.
    const Row& find(const Lettering& lettering);
    void endFrame();

private:
    Typeface& _mTypeface;
    SDL_Renderer& _mRenderer;
    Counters& _mCounters;
    std::map<Lettering, Row> _mRows;
};

} // namespace platform
