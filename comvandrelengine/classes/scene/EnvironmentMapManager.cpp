/*
 * Loads image sheets and cuts images from them, with one registry behind both. A name is looked up
 * before anything is loaded, so its sheet is read once and then shared until the map is removed.
 */
#include "comvandrelengine/classes/scene/EnvironmentMapManager.h"

#include "comvandrelengine/classes/core/EngineError.h"

namespace vandrel {

const EnvironmentMap& EnvironmentMapManager::loadMap(const platform::SheetLayout& layout, std::string_view name) {
    if (name.empty())
        throw EngineError("EnvironmentMapManagerLoadException: Unable to load map");
    if (const EnvironmentMap* known = hasMap(name))
        return *known;
    const std::string key(name);
    // A sheet that could not be read is registered too, as null, so the next call with this name
    // answers that map without another attempt.
    return _mImageSheetRegistry.try_emplace(key, key, _mDisplay.loadSheet(layout)).first->second;
}

const EnvironmentMap* EnvironmentMapManager::hasMap(std::string_view name) const {
    const auto found = _mImageSheetRegistry.find(name);
    return found == _mImageSheetRegistry.end() ? nullptr : &found->second;
}

platform::Image& EnvironmentMapManager::createDisplayObjectFromMap(platform::Group& parent, std::string_view name,
                                                                   int frame) const {
    const EnvironmentMap* map = hasMap(name);
    if (!map)
        throw EngineError("EnvironmentMapManagerException: Unable to create display object from map");
    return map->createDisplayObject(parent, frame);
}

} // namespace vandrel
