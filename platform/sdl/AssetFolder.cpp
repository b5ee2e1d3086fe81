#include "platform/sdl/AssetFolder.h"

#include "platform/Files.h"
#include "platform/sdl/Sdl.h"

namespace platform {

namespace {

constexpr std::size_t LARGEST_ASSET = 256 << 20;

} // namespace

AssetFolder::AssetFolder(Counters& counters)
    : _mCounters(counters),
      _mFolder(SdlPtr<char, SDL_free>(orThrow(SDL_GetBasePath(), "find the game's folder")).get()) {}

std::string AssetFolder::read(const std::string& file) {
    ++_mCounters.filesRead;
    const std::filesystem::path path = _mFolder / file;
    return Files(path.parent_path()).read(path.filename().string(), LARGEST_ASSET).value_or("");
}

} // namespace platform
