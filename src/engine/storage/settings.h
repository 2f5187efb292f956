#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Small values that survive a restart, under case-sensitive keys. For the main thread.
///
/// Reads come from memory. What a frame changed is stored at its end, all of it or none. Until `open` they are kept in
/// memory only, and go with the world.
class Settings {
public:
    using Value = std::variant<int, float, std::string>;

    /// Opens `folder` as the DataFolder and loads the settings stored there; what was set before the call wins. A
    /// damaged file is set aside with a warning. Throws FileError if the folder cannot be used, or is in use.
    static void open(const std::string& folder);

    // A key that is absent, or that holds another type, gives the fallback.
    static int getInt(std::string_view key, int fallback = 0);
    static float getFloat(std::string_view key, float fallback = 0);
    static std::string getString(std::string_view key, std::string_view fallback = {});

    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);

    static bool has(std::string_view key);
    /// The value, whatever its type.
    static std::optional<Value> find(std::string_view key);
    static void remove(std::string_view key);
    static void removeAll();
};

}  // namespace engine
