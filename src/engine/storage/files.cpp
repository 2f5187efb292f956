/*
 * Reads, replaces, extends and removes files through system calls, with a Descriptor closing each
 * opened file on every way out. `write` fills a draft and renames it over the target, while
 * `append` works on the file in place; both rely on `writeAll`. The cause of a failure travels in
 * errno, so it has to be used or saved before another call can change it.
 */
#include "engine/storage/files.h"

#include <cstdlib>
#include <filesystem>

#include <fcntl.h>

#include "engine/storage/descriptor.h"

namespace engine::files {
namespace {

using detail::Descriptor;
using detail::throwFileError;

// One system call may take only part of the bytes, so the loop goes on with the rest and repeats
// an interrupted call. On false, errno still holds the cause.
bool writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.number(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(count);
    }
    return true;
}

}  // namespace

bool exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> read(const std::string& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file && errno == ENOENT) return std::nullopt;
    if (!file) throwFileError("read", path);

    std::string bytes;
    char block[1 << 16];
    // A count of 0 is the end of the file. An interrupted read gives -1, which counts as true, and
    // so goes round again.
    while (const ssize_t count = ::read(file.number(), block, sizeof block)) {
        if (count < 0 && errno != EINTR) throwFileError("read", path);
        if (count > 0) bytes.append(block, count);
    }
    return bytes;
}

void write(const std::string& path, std::string_view bytes) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) makeFolder(folder);

    // The draft's name is short, since the target's may be as long as a name can be. It is also the same each time, so
    // the next write of this file clears away what a killed one left.
    const std::string draft = folder / fmt::format(".{:x}.draft", std::hash<std::string>()(path));
    const Descriptor file(::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666));
    // The sync must come before the rename, or a power cut could leave the target's name on a file
    // whose bytes never reached the disk.
    if (file && writeAll(file, bytes) && ::fdatasync(file.number()) == 0 &&
        ::rename(draft.c_str(), path.c_str()) == 0) {
        return;
    }
    // Saved first, because unlink may overwrite errno.
    const int cause = errno;
    ::unlink(draft.c_str());
    throwFileError("write", path, cause);
}

void append(const std::string& path, std::string_view bytes) {
    const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
    if (!file || !writeAll(file, bytes)) throwFileError("append to", path);
}

void remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) throwFileError("remove", path);
}

void makeFolder(const std::string& path) {
    std::error_code failure;
    std::filesystem::create_directories(path, failure);
    if (failure) throwFileError("make the folder", path, failure.value());
}

std::string makeTemporaryFolder() {
    const char* parent = std::getenv("TMPDIR");
    std::string path = fmt::format("{}/data-XXXXXX", parent && *parent ? parent : "/tmp");
    // mkdtemp replaces the X characters in the string's own buffer, so `path` then names the real
    // folder.
    if (!::mkdtemp(path.data())) throwFileError("make the folder", path);
    return path;
}

}  // namespace engine::files
