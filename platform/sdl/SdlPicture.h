// A picture file as textures, one for each of its islands. It keeps no pixels in main memory once it is uploaded.
#pragma once

#include "platform/Graphics.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/PictureDecoder.h"

#include <optional>
#include <utility>

namespace platform {

class SdlPicture final : public Picture {
public:
    SdlPicture(std::string png, const std::string& file, PictureDecoder& decoder);

    /// True while the decoder has not finished.
    bool isPending() const;
    /// Waits for the decoder if it has to. A second call does nothing.
    void upload(SDL_Renderer& renderer);
    /// Of a picture that has been decoded: uploads islands until at least `bytes` have gone, or all have. Answers how
    /// many bytes went.
    std::int64_t uploadSome(SDL_Renderer& renderer, std::int64_t bytes);
    std::int64_t textureBytes() const;
    /// Once it has been uploaded: whether its data could not be decoded, so that it shows nothing.
    bool isDamaged() const { return _mIsDamaged; }
    const std::string& file() const { return _mFile; }

    /// None for a picture loaded before the first frame was drawn.
    void noteLoadedAt(std::optional<std::int64_t> tick) { _mLoadedAt = tick; }
    /// Ticks from loading to `tick`, the first time that the picture is shown and only then.
    std::optional<std::int64_t> noteShownAt(std::int64_t tick) {
        return std::exchange(_mHasBeenShown, true) || !_mLoadedAt ? std::nullopt
                                                                  : std::optional<std::int64_t>(tick - *_mLoadedAt);
    }

    /// `toScreen` counts from the frame's top left corner. On the software path a frame turned by a right angle is
    /// drawn from copies of its islands that are turned already, made with `renderer` the first time, so that the
    /// renderer copies upright rectangles and does not fill triangles, which it samples from the nearest texel.
    void addFrame(DrawList& list, const FrameRect& frame, const Transform& toScreen, SDL_Color color, DrawingPath path,
                  SDL_Renderer& renderer);

private:
    SDL_Texture* turnedTexture(SDL_Renderer& renderer, std::size_t index);

    std::string _mFile;
    std::shared_ptr<const std::string> _mPng;
    std::future<DecodedPicture> _mDecoded;
    std::vector<Island> _mIslands;
    std::vector<TexturePtr> _mTextures;
    std::vector<TexturePtr> _mTurned; ///< Of the islands at the same places, as far as they have been needed.
    std::optional<std::int64_t> _mLoadedAt;
    bool _mHasBeenShown = false;
    bool _mIsDamaged = false;
};

} // namespace platform
