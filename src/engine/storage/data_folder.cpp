/*
 * Works out where saved data belongs and holds one folder under an exclusive lock. The state lives
 * in the HeldFolder service: `open` sets its lock and path, and `path` returns that path, opening
 * a temporary folder first if none is held. An `open` that throws leaves the path and lock held
 * before in place.
 */
#include "engine/storage/data_folder.h"

#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>

#include "engine/scene/world.h"
#include "engine/storage/descriptor.h"

namespace engine {
namespace {

struct HeldFolder : Service {
    // This body runs before the members are destroyed, so a temporary folder is removed while its
    // lock is still held.
    ~HeldFolder() override {
        std::error_code ignored;
        if (!temporary.empty()) std::filesystem::remove_all(temporary, ignored);
    }

    std::string path;
    std::string temporary;
    detail::Descriptor lock;
};

/// XDG says to ignore a variable that is empty or relative.
const char* absolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : nullptr;
}

}  // namespace

std::string DataFolder::usualPath(std::string_view appName) {
    if (const char* data = absolutePathIn("XDG_DATA_HOME")) return fmt::format("{}/{}", data, appName);
    if (const char* home = absolutePathIn("HOME")) return fmt::format("{}/.local/share/{}", home, appName);
    throw FileError("there is no folder for saved data: neither XDG_DATA_HOME nor HOME is set");
}

void DataFolder::open(const std::string& folder) {
    files::makeFolder(folder);
    std::error_code failure;
    const std::string path = std::filesystem::canonical(folder, failure);
    if (failure) detail::throwFileError("open the folder", folder, failure.value());
    auto& held = service<HeldFolder>();
    // Opening the held folder again must stop here, since flock counts a second descriptor as a
    // rival even within one process.
    if (held.path == path) return;

    // Locking the folder itself needs no room on the disk, and the system lets go however the process ends.
    detail::Descriptor lock(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!lock) detail::throwFileError("open the folder", folder);
    if (::flock(lock.number(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) detail::throwFileError("lock the folder", folder);
        throw FileError(fmt::format("another copy of the game is running on the data folder \"{}\"", folder));
    }
    // Descriptor's move assignment swaps, so the lock on a folder held earlier passes to the local
    // and is released on return.
    held.lock = std::move(lock);
    held.path = path;
}

std::string DataFolder::path() {
    auto& held = service<HeldFolder>();
    // `temporary` is set before `open` runs, so the folder is removed with the service even if
    // `open` throws.
    if (held.path.empty()) open(held.temporary = files::makeTemporaryFolder());
    return held.path;
}

}  // namespace engine
