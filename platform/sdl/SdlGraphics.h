// Draws the display tree in a window. Loading a picture only reads and checks its file; it is decoded in the
// background, and a frame waits for it only if it shows it. The window opens when it is first needed, so that the
// pictures that the game loads as it boots are decoded while it opens.
#pragma once

#include "platform/Graphics.h"
#include "platform/sdl/SdlPicture.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/Window.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>

namespace platform {

class LostAssets;
class Platform;

class SdlGraphics final : public Graphics, private Canvas {
public:
    /// A wide window shows `sideBleed` content units beyond each side of the content area. The game's files are read
    /// from `assets`, or from beside the executable.
    SdlGraphics(const WindowOptions& options, double sideBleed, const std::filesystem::path& assets = {});

    std::shared_ptr<Picture> loadPicture(const std::string& file) override;
    double measureText(std::string_view row, const std::string& font, double size) override;

    /// Draws a frame, which is not presented yet.
    void draw(Platform& platform);

    /// Opens the window the first time.
    Window& window();
    AssetFolder& assets() { return _mAssets; }
    const Counters& counters() const { return _mCounters; }

private:
    void drawFrame(Picture& picture, const FrameRect& frame, const Paint& paint) override;
    void drawRectangle(Vec2 size, const Paint& paint) override;
    void drawText(const std::string& row, const TextStyle& style, const Paint& paint) override;

    /// Reports each picture whose data turns out to be damaged, which is then met as if its file were. Throws
    /// `LostPicture` for one that the game needs.
    void uploadDecodedPictures(LostAssets& lostAssets);
    void noteLoadedPictures(bool isFirstFrame);

    double _mSideBleed;
    WindowOptions _mWindowOptions;
    /// Before the decoder, whose threads a child process must not inherit.
    std::unique_ptr<RendererProbe> _mProbe;
    Counters _mCounters;
    AssetFolder _mAssets;
    Typeface _mTypeface{_mAssets};
    PictureDecoder _mDecoder;
    std::optional<Window> _mWindow;
    std::optional<TextCache> _mTexts;
    std::map<std::string, std::weak_ptr<SdlPicture>> _mPictures;
    std::set<std::string, std::less<>> _mDamaged;
    std::vector<std::weak_ptr<SdlPicture>> _mLoadedSinceDrawing;
    std::optional<std::int64_t> _mTick; ///< Of the frame being drawn, once one has been.
    DrawList _mDrawList;
    Transform _mContentToScreen;
};

} // namespace platform
