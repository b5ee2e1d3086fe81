// Draws the display tree in a window. Loading a picture only reads and checks its file; it is decoded in the
// background, and a frame waits for it only if it shows it.
#pragma once

#include "platform/Graphics.h"
#include "platform/sdl/SdlPicture.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/Window.h"

#include <map>

namespace platform {

class Platform;

class SdlGraphics final : public Graphics, private Canvas {
public:
    /// A wide window shows `sideBleed` content units beyond each side of the content area.
    SdlGraphics(const WindowOptions& options, double sideBleed);

    std::shared_ptr<Picture> loadPicture(const std::string& file) override;
    double measureText(std::string_view row, const std::string& font, double size) override;

    /// Draws a frame, which is not presented yet.
    void draw(Platform& platform);

    Window& window() { return _mWindow; }
    AssetFolder& assets() { return _mAssets; }
    const Counters& counters() const { return _mCounters; }

private:
    void drawFrame(Picture& picture, const FrameRect& frame, const Paint& paint) override;
    void drawRectangle(Vec2 size, const Paint& paint) override;
    void drawText(const std::string& row, const TextStyle& style, const Paint& paint) override;

    void uploadDecodedPictures();

    double _mSideBleed;
    Counters _mCounters;
    AssetFolder _mAssets{_mCounters};
    Typeface _mTypeface{_mAssets};
    PictureDecoder _mDecoder;
    Window _mWindow;
    TextCache _mTexts{_mTypeface, _mWindow.renderer(), _mCounters};
    std::map<std::string, std::weak_ptr<SdlPicture>> _mPictures;
    DrawList _mDrawList;
    Transform _mContentToScreen;
};

} // namespace platform
