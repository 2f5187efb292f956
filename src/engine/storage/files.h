#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Its text is one line that names the path and the cause.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Whole files, as bytes in a string. Except for `exists`, these throw FileError when the system refuses.
namespace files {

/// False also for a path that cannot be looked at, such as one that is too long.
bool exists(const std::string& path);
/// None if there is no such file.
std::optional<std::string> read(const std::string& path);
/// Writes beside the target and renames, so the file is always the old one or the new one, whole. Makes its folder.
void write(const std::string& path, std::string_view bytes);
/// Adds to the end of a file, making it if need be. Unlike `write`, a kill or a full disk can cut this short.
void append(const std::string& path, std::string_view bytes);
/// Does nothing if there is no such file.
void remove(const std::string& path);
/// Makes the folder, and those above it, where they are missing.
void makeFolder(const std::string& path);
/// Makes a new, private folder among the system's temporary files, and returns its path.
std::string makeTemporaryFolder();

}  // namespace files
}  // namespace engine
