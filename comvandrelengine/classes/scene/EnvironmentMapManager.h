// Image sheets kept by name, called maps. Removing a map only forgets it: its picture lives on in the images that
// were cut from it.
#pragma once

#include "platform/Display.h"
#include "platform/Image.h"

#include <map>
#include <string>
#include <string_view>

namespace vandrel {

class EnvironmentMap {
public:
    EnvironmentMap(std::string name, platform::ImageSheetPtr sheet)
        : _mName(std::move(name)), _mImageSheet(std::move(sheet)) {}

    const std::string& getName() const { return _mName; }
    /// Null when the file could not be read; cutting an image from it then fails.
    const platform::ImageSheetPtr& getImageSheet() const { return _mImageSheet; }
    /// A new image on top of `parent`.
    platform::Image& createDisplayObject(platform::Group& parent, int frame) const {
        return parent.add<platform::Image>(_mImageSheet, frame);
    }

private:
    std::string _mName;
    platform::ImageSheetPtr _mImageSheet;
};

class EnvironmentMapManager {
public:
    static constexpr std::string_view ClassName = "EnvironmentMapManager";

    explicit EnvironmentMapManager(platform::Display& display) : _mDisplay(display) {}

    /// A name that is registered answers the map that it has, whatever the layout.
    const EnvironmentMap& loadMap(const platform::SheetLayout& layout, std::string_view name);
    const EnvironmentMap* hasMap(std::string_view name) const;
    void removeMap(std::string_view name) { _mImageSheetRegistry.erase(std::string(name)); }
    void clearMaps() { _mImageSheetRegistry.clear(); }

    platform::Image& createDisplayObjectFromMap(platform::Group& parent, std::string_view name, int frame) const;

private:
    platform::Display& _mDisplay;
    std::map<std::string, EnvironmentMap, std::less<>> _mImageSheetRegistry;
};

} // namespace vandrel
