/*
 * Creates the folder, lists it and deletes it again.
 */
#include "support/temporary_folder.h"

#include <algorithm>
#include <filesystem>

#include "engine/storage/files.h"

namespace engine {

// Symbolic links are resolved, so the path matches others that were made canonical.
TemporaryFolder::TemporaryFolder() : path_(std::filesystem::canonical(files::makeTemporaryFolder())) {}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code does not throw for file system errors, which would end the
    // program from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TemporaryFolder::names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
    // Directory iteration has no fixed order.
    std::ranges::sort(names);
    return names;
}

}  // namespace engine
