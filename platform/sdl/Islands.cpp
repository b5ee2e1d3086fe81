#include "platform/sdl/Islands.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace platform {

namespace {

/// Tiles of 8 leave a fifth fewer pixels to blend than tiles of 16, and a third fewer clear ones among them, for
/// twice as many regions; smaller still would cost more in regions than it saves.
constexpr int TILE = 8;
/// These two are in tiles. A shorter opaque stretch would cost more in triangles than it saves in blending.
constexpr int BAND_HEIGHT = 16;
constexpr int SHORTEST_OPAQUE_RUN = 8;

enum class Cover : std::uint8_t { Empty, Translucent, Opaque };

/// Holds one band of the picture at a time. Boxes named `tiles` count tiles from the picture's top left corner.
class Cutter {
public:
    explicit Cutter(PngReader& picture)
        : _mPicture(picture), _mWhole{0, 0, picture.width(), picture.height()},
          _mColumns((picture.width() + TILE - 1) / TILE),
          _mPixels(static_cast<std::size_t>(ROWS_HELD * picture.width())),
          _mCovers(static_cast<std::size_t>(BAND_HEIGHT * _mColumns)) {}

    std::vector<Island> cut(const std::function<bool()>& isWanted) {
        std::vector<Island> islands;
        const int rows = (_mWhole.bottom + TILE - 1) / TILE;
        for (int top = 0; top < rows; top += BAND_HEIGHT) {
            if (!isWanted())
                return {};
            const PixelBox band{0, top, _mColumns, std::min(top + BAND_HEIGHT, rows)};
            readBand(band);
            for (const PixelBox& tiles : islandsOf(band))
                islands.push_back(
                    {pixelsOf(tiles), regionsOf(tiles), filteredPixelsOf(tiles), copy(filteredPixelsOf(tiles))});
        }
        return islands;
    }

private:
    /// A band and the row on either side of it.
    static constexpr int ROWS_HELD = BAND_HEIGHT * TILE + 2;

    Rgba* pixelRow(int y) { return &_mPixels[static_cast<std::size_t>(y % ROWS_HELD * _mWhole.right)]; }
    Cover& cover(int column, int row) {
        return _mCovers[static_cast<std::size_t>(row % BAND_HEIGHT * _mColumns + column)];
    }
    PixelBox pixelsOf(const PixelBox& tiles) const {
        return PixelBox{tiles.left * TILE, tiles.top * TILE, tiles.right * TILE, tiles.bottom * TILE}.clippedTo(
            _mWhole);
    }
    /// All that filtering reads to draw the tiles.
    PixelBox filteredPixelsOf(const PixelBox& tiles) const { return pixelsOf(tiles).grownBy(1).clippedTo(_mWhole); }

    void readBand(const PixelBox& band) {
        const PixelBox held = filteredPixelsOf(band);
        for (; _mRowsRead < held.bottom; ++_mRowsRead)
            _mPicture.readRow(pixelRow(_mRowsRead));
        for (int row = band.top; row < band.bottom; ++row)
            for (int column = 0; column < _mColumns; ++column) {
                const PixelBox box = filteredPixelsOf({column, row, column + 1, row + 1});
                cover(column, row) = examine(box);
                if (cover(column, row) == Cover::Translucent)
                    spreadColours(box, held);
            }
    }

    Cover examine(const PixelBox& box) {
        std::uint32_t any = 0;
        std::uint32_t all = ~any;
        for (int y = box.top; y < box.bottom; ++y) {
            const Rgba* pixels = pixelRow(y);
            for (int x = box.left; x < box.right; ++x) {
                any |= std::bit_cast<std::uint32_t>(pixels[x]);
                all &= std::bit_cast<std::uint32_t>(pixels[x]);
            }
        }
        if (std::bit_cast<Rgba>(any).a == SDL_ALPHA_TRANSPARENT)
            return Cover::Empty;
        return std::bit_cast<Rgba>(all).a == SDL_ALPHA_OPAQUE ? Cover::Opaque : Cover::Translucent;
    }

    /// Gives each clear pixel the colour of its most solid neighbour, so that filtering mixes in no dark fringe.
    void spreadColours(const PixelBox& box, const PixelBox& held) {
        for (int y = box.top; y < box.bottom; ++y) {
            const Rgba* above = pixelRow(std::max(y - 1, held.top));
            const Rgba* below = pixelRow(std::min(y + 1, held.bottom - 1));
            Rgba* row = pixelRow(y);
            for (int x = box.left; x < box.right; ++x) {
                if (row[x].a != SDL_ALPHA_TRANSPARENT)
                    continue;
                const int left = std::max(x - 1, held.left);
                const int right = std::min(x + 1, held.right - 1);
                const std::initializer_list<Rgba> around{row[left],   row[right],   above[x],    below[x],
                                                         above[left], above[right], below[left], below[right]};
                row[x] = std::ranges::max(around, {}, &Rgba::a);
                row[x].a = SDL_ALPHA_TRANSPARENT;
            }
        }
    }

    /// The boxes round the stretches of the band that lie between blank columns.
    std::vector<PixelBox> islandsOf(const PixelBox& band) {
        std::vector<PixelBox> islands;
        for (int column = 0; column < _mColumns; ++column)
            for (int row = band.top; row < band.bottom; ++row) {
                if (cover(column, row) == Cover::Empty)
                    continue;
                if (islands.empty() || islands.back().right < column)
                    islands.push_back({column, row, column, row});
                PixelBox& tiles = islands.back();
                tiles = {tiles.left, std::min(tiles.top, row), column + 1, std::max(tiles.bottom, row + 1)};
            }
        return islands;
    }

    /// The stretches of one row of tiles that are not empty, from left to right.
    std::vector<Region> runsOf(const PixelBox& tiles, int row) {
        std::vector<Region> runs;
        for (int start = tiles.left, end = start; start < tiles.right; start = end) {
            while (end < tiles.right && cover(end, row) == cover(start, row))
                ++end;
            if (cover(start, row) == Cover::Empty)
                continue;
            const Region run{pixelsOf({start, row, end, row + 1}),
                             cover(start, row) == Cover::Opaque && end - start >= SHORTEST_OPAQUE_RUN};
            if (!runs.empty() && runs.back().box.right == run.box.left && runs.back().isOpaque == run.isOpaque)
                runs.back().box.right = run.box.right;
            else
                runs.push_back(run);
        }
        return runs;
    }

    std::vector<Region> regionsOf(const PixelBox& tiles) {
        std::vector<Region> regions;
        for (int row = tiles.top; row < tiles.bottom; ++row)
            for (const Region& run : runsOf(tiles, row)) {
                const auto above = std::ranges::find_if(regions, [&](const Region& region) {
                    return region.box.bottom == run.box.top && region.box.left == run.box.left &&
                           region.box.right == run.box.right && region.isOpaque == run.isOpaque;
                });
                if (above != regions.end())
                    above->box.bottom = run.box.bottom;
                else
                    regions.push_back(run);
            }
        std::ranges::stable_partition(regions, &Region::isOpaque);
        return regions;
    }

    Bitmap copy(const PixelBox& box) {
        Bitmap bitmap{box.width(), box.height()};
        bitmap.pixels.reserve(static_cast<std::size_t>(box.area()));
        for (int y = box.top; y < box.bottom; ++y)
            std::ranges::transform(pixelRow(y) + box.left, pixelRow(y) + box.right, std::back_inserter(bitmap.pixels),
                                   toTexel);
        return bitmap;
    }

    PngReader& _mPicture;
    PixelBox _mWhole;
    int _mColumns;
    int _mRowsRead = 0;
    std::vector<Rgba> _mPixels;
    std::vector<Cover> _mCovers;
};

} // namespace

std::vector<Island> cutIntoIslands(PngReader& picture, const std::function<bool()>& isWanted) {
    return Cutter(picture).cut(isWanted);
}

} // namespace platform
