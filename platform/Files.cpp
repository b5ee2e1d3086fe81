#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view DRAFT_END = ".tmp";
/// What any new file gets, less what the user's mask of permissions takes away.
constexpr mode_t NEW_FILE_MODE = 0666;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// Why something that is neither a file nor a folder is not read.
class FileKindCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "file kind"; }
    std::string message(int) const override { return "Not a regular file"; }
};

std::error_code notRegularFile(mode_t mode) {
    static const FileKindCategory category;
    return S_ISDIR(mode) ? std::make_error_code(std::errc::is_a_directory) : std::error_code(1, category);
}

/// Closes the descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _mDescriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_mDescriptor >= 0)
            ::close(_mDescriptor);
    }

    int get() const { return _mDescriptor; }
    /// Closing is the last chance to hear of a failed write.
    std::error_code close() { return ::close(std::exchange(_mDescriptor, -1)) == 0 ? std::error_code() : lastError(); }

private:
    int _mDescriptor;
};

std::error_code writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return lastError();
        content.remove_prefix(written < 0 ? 0 : static_cast<std::size_t>(written));
    }
    return fsync(descriptor) == 0 ? std::error_code() : lastError();
}

std::string draftName(std::string_view name, pid_t writer) {
    return std::string(name) + "." + std::to_string(writer) + std::string(DRAFT_END);
}

/// The number of the process that wrote the draft of `name` that `file` is, if it is one.
std::optional<pid_t> writerOfDraft(std::string_view file, std::string_view name) {
    if (!file.starts_with(name) || !file.ends_with(DRAFT_END) || file.size() < name.size() + 2 + DRAFT_END.size() ||
        file[name.size()] != '.')
        return std::nullopt;
    const std::string_view number = file.substr(name.size() + 1, file.size() - name.size() - 1 - DRAFT_END.size());
    pid_t writer = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), writer);
    if (error != std::errc() || end != number.data() + number.size() || writer <= 0)
        return std::nullopt;
    return writer;
}

/// Whether some other process has the number. A draft with this process's own number is left by an earlier run that
/// had it, for drafts are swept before anything is saved.
bool isAnotherProcessRunning(pid_t process) {
    return process != getpid() && (kill(process, 0) == 0 || errno == EPERM);
}

/// As many links as the system itself follows in a path.
constexpr int MOST_LINKS = 40;

/// The file that `file` names once its links have been followed, whether or not it exists.
std::error_code followLinks(fs::path& file) {
    for (int links = 0;; ++links) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(file, error)))
            return {};
        if (links == MOST_LINKS)
            return std::make_error_code(std::errc::too_many_symbolic_link_levels);
        const fs::path target = fs::read_symlink(file, error);
        if (error)
            return error;
        file = file.parent_path() / target;
    }
}

/// Removes the drafts of `name` in `folder` that runs which have ended left behind.
void removeLeftDraftsIn(const fs::path& folder, std::string_view name) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::optional<pid_t> writer = writerOfDraft(entry->path().filename().native(), name);
        std::error_code ignored;
        const fs::file_status kind = entry->symlink_status(ignored);
        if (writer && !isAnotherProcessRunning(*writer) && (fs::is_regular_file(kind) || fs::is_symlink(kind)))
            fs::remove(entry->path(), ignored);
    }
}

} // namespace

Files::Files(fs::path documentsFolder) : _mFolder(std::move(documentsFolder)) {}

fs::path Files::path(std::string_view name) const {
    return _mFolder / name;
}

bool Files::exists(std::string_view name) const {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path(name), ignored));
}

std::optional<std::string> Files::read(std::string_view name, std::size_t limit) const {
    std::error_code ignored;
    return read(name, limit, ignored);
}

std::optional<std::string> Files::read(std::string_view name, std::size_t limit, std::error_code& error) const {
    const fs::path file = path(name);
    struct stat kind {};
    if (stat(file.c_str(), &kind) != 0) {
        error = lastError();
        return std::nullopt;
    }
    if (!S_ISREG(kind.st_mode)) {
        error = notRegularFile(kind.st_mode);
        return std::nullopt;
    }
    // Should it have been swapped for a pipe since, opening does not wait for a writer, and the check below sees it.
    const Descriptor opened(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (opened.get() < 0 || fstat(opened.get(), &kind) != 0) {
        error = lastError();
        return std::nullopt;
    }
    if (!S_ISREG(kind.st_mode)) {
        error = notRegularFile(kind.st_mode);
        return std::nullopt;
    }

    std::string content(std::min<std::size_t>(static_cast<std::size_t>(kind.st_size), limit), '\0');
    std::size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t count = ::read(opened.get(), content.data() + filled, content.size() - filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            error = lastError();
            return std::nullopt;
        }
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    content.resize(filled);
    error.clear();
    return content;
}

std::error_code Files::write(std::string_view name, std::string_view content) {
    std::error_code error;
    fs::create_directories(_mFolder, error);
    if (error)
        return error;

    // A file kept elsewhere through a link is written where it is, so that the link goes on leading to it, and its
    // draft is made beside it, for only there can it take the file's place at once.
    fs::path target = path(name);
    error = followLinks(target);
    if (error)
        return error;
    // The process's number keeps two running games from writing into one draft.
    const fs::path draft = target.parent_path() / draftName(target.filename().native(), getpid());
    Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NEW_FILE_MODE));
    if (file.get() < 0)
        return lastError();
    error = writeAll(file.get(), content);
    if (const std::error_code closing = file.close(); !error)
        error = closing;
    if (!error)
        fs::rename(draft, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(draft, ignored);
    }
    return error;
}

std::error_code Files::rename(std::string_view from, std::string_view to) {
    if (exists(to))
        return std::make_error_code(std::errc::file_exists);
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(path(from), error)))
        fs::copy_file(path(from), path(to), error);
    else
        fs::rename(path(from), path(to), error);
    return error;
}

void Files::removeLeftDrafts(std::string_view name) {
    removeLeftDraftsIn(_mFolder, name);
    fs::path target = path(name);
    if (!followLinks(target) && target != path(name))
        removeLeftDraftsIn(target.parent_path(), target.filename().native());
}

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    _mDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_mDescriptor < 0 || flock(_mDescriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    const bool isHeld = errno == EWOULDBLOCK;
    close(std::exchange(_mDescriptor, -1));
    if (isHeld)
        throw std::runtime_error("Another copy of the game is already running with its data in " + folder.string());
}

FolderLock::~FolderLock() {
    if (_mDescriptor >= 0)
        close(_mDescriptor);
}

} // namespace platform
