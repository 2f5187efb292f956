#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The folder for everything that the app keeps between runs. One running copy holds it at a time.
class DataFolder {
public:
    /// Where this user's data for `appName` belongs: below $XDG_DATA_HOME, or else ~/.local/share. Throws FileError if
    /// the environment names neither.
    static std::string usualPath(std::string_view appName);

    /// Makes the folder if need be, and holds it until the world ends. Throws FileError if it cannot be used, or if
    /// another copy holds it. Settings::open calls this.
    static void open(const std::string& folder);

    /// Absolute, with no slash at the end. Without `open` it is a fresh temporary folder that goes with the world.
    static std::string path();
};

}  // namespace engine
