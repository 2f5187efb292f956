/*
 * Passes typed reads and writes of settings on to the engine's Settings, through one shared
 * object. The functions here keep no copy, so a value written by other means is seen on the next
 * read.
 */
#include "foundation/settings/player_prefs_base.h"

#include "engine/storage/settings.h"

namespace funfair {

using engine::Settings;

PlayerPrefsBase& PlayerPrefsBase::Instance() {
    // Built on the first call and kept until the program ends.
    static PlayerPrefsBase instance;
    return instance;
}

int PlayerPrefsBase::getInt(std::string_view key, int valdef) const {
    return Settings::getInt(key, valdef);
}

void PlayerPrefsBase::setInt(std::string_view key, int val) {
    Settings::setInt(key, val);
}

float PlayerPrefsBase::getFloat(std::string_view key, float valdef) const {
    return Settings::getFloat(key, valdef);
}

void PlayerPrefsBase::setFloat(std::string_view key, float val) {
    Settings::setFloat(key, val);
}

std::string PlayerPrefsBase::getString(std::string_view key, std::string_view valdef) const {
    return Settings::getString(key, valdef);
}

void PlayerPrefsBase::setString(std::string_view key, std::string_view val) {
    Settings::setString(key, val);
}

// Tells a missing key from one whose stored value happens to equal a default.
bool PlayerPrefsBase::HasKey(std::string_view key) const {
    return Settings::has(key);
}

}  // namespace funfair
