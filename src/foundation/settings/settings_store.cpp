/*
 * Hands each typed read or write to the engine's Settings under the unchanged key. PlayerPrefsBase
 * does the same, so a value written through either one is read by both.
 */
#include "foundation/settings/settings_store.h"

#include "engine/storage/settings.h"

namespace funfair {

using engine::Settings;

SettingsStore& SettingsStore::instance() {
    // The object is made on first use, so other static objects can call this during their own
    // start.
    static SettingsStore instance;
    return instance;
}

int SettingsStore::getInt(std::string_view key, int valdef) const {
    return Settings::getInt(key, valdef);
}

void SettingsStore::setInt(std::string_view key, int val) {
    Settings::setInt(key, val);
}

float SettingsStore::getFloat(std::string_view key, float valdef) const {
    return Settings::getFloat(key, valdef);
}

void SettingsStore::setFloat(std::string_view key, float val) {
    Settings::setFloat(key, val);
}

std::string SettingsStore::getString(std::string_view key, std::string_view valdef) const {
    return Settings::getString(key, valdef);
}

void SettingsStore::setString(std::string_view key, std::string_view val) {
    Settings::setString(key, val);
}

// Needed where a getter's result could be either a stored value or the default.
bool SettingsStore::hasKey(std::string_view key) const {
    return Settings::has(key);
}

}  // namespace funfair
