#pragma once

#include <string>
#include <string_view>

namespace funfair {

/// The services' door to the settings store. It keeps no copy of anything, and reading never creates a key.
class SettingsStore {
public:
    static SettingsStore& instance();

    int getInt(std::string_view key, int valdef) const;
    void setInt(std::string_view key, int val);
    float getFloat(std::string_view key, float valdef) const;
    void setFloat(std::string_view key, float val);
    std::string getString(std::string_view key, std::string_view valdef) const;
    void setString(std::string_view key, std::string_view val);
    bool hasKey(std::string_view key) const;

    /// The name under which `key` is stored, which is `key` itself.
    std::string getKey(std::string_view key) const { return std::string(key); }
};

}  // namespace funfair
