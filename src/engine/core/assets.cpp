/*
 * Finds assets beside the running executable, whatever the working directory, resolving the folder
 * only once.
 */
#include "engine/core/assets.h"

#include <filesystem>

namespace engine {

std::string assetPath(std::string_view name) {
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder / name;
}

}  // namespace engine
