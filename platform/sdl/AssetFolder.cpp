/*
 * Finds the game's folder once, then reads whole files from it by relative name.
 */
#include "platform/sdl/AssetFolder.h"

#include "platform/Files.h"
#include "platform/sdl/Sdl.h"

namespace platform {

namespace {

constexpr std::size_t LARGEST_ASSET = 256 << 20;

} // namespace

// SDL's string is freed only after the path has been copied from it.
AssetFolder::AssetFolder(Counters& counters, std::filesystem::path folder)
    : _mCounters(counters),
      _mFolder(folder.empty() ? SdlPtr<char, SDL_free>(orThrow(SDL_GetBasePath(), "find the game's folder")).get()
                              : std::move(folder)) {}

std::string AssetFolder::read(const std::string& file) {
    // Counts attempts, so files that turn out unreadable are included.
    ++_mCounters.filesRead;
    const std::filesystem::path path = _mFolder / file;
    return Files(path.parent_path()).read(path.filename().string(), LARGEST_ASSET).value_or("");
}

} // namespace platform
