/*
 * Makes a uniquely named folder under the system's temporary one and removes it again.
 */
#include "platform/headless/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

namespace platform {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "zorvane-XXXXXX";
    // The X's are replaced in place, so `name` then holds the real path.
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "Unable to make a temporary folder");
    _mPath = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_mPath, ignored);
}

} // namespace platform
