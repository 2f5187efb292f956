#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "foundation/settings/settings_store.h"

namespace funfair {

/// A stored setting with the value it has until it is first written.
struct StoredInt {
    std::string_view key;
    int fallback = 0;

    int get() const { return SettingsStore::instance().getInt(key, fallback); }
    void set(int value) const { SettingsStore::instance().setInt(key, value); }
};

/// The number of the level to play, from 1, which each win raises. A damaged or edited value reads as a level that can
/// be played, and raising it never overflows.
struct StoredLevel {
    StoredInt stored;
    static constexpr int kHighest = 9999;

    int get() const { return std::clamp(stored.get(), 1, kHighest); }
    void set(int level) const { stored.set(std::clamp(level, 1, kHighest)); }
    void raise() const { set(get() + 1); }
};

/// Stored as an integer, of which anything above 0 is true.
struct StoredFlag {
    StoredInt stored;

    bool get() const { return stored.get() > 0; }
    void set(bool value) const { stored.set(value ? 1 : 0); }
};

struct StoredFloat {
    std::string_view key;
    float fallback = 0;
    float get() const { return SettingsStore::instance().getFloat(key, fallback); }
    void set(float value) const { SettingsStore::instance().setFloat(key, value); }
};

struct StoredText {
    std::string_view key;
    std::string_view fallback;

    std::string get() const { return SettingsStore::instance().getString(key, fallback); }
    void set(std::string_view value) const { SettingsStore::instance().setString(key, value); }
};

/// The settings that the services, the shell and the games share: `SharedSettings::idFistGame.get()`.
struct SharedSettings {
    // The menu, as remote configuration arranges it.
    static constexpr StoredInt idGameMostPlayer{"id_game_most_player", 0};
    /// The game that the menu lists first, and opens at once if `isShowGame` is 1.
    static constexpr StoredInt idFistGame{"idFistGame", 25};
    static constexpr StoredInt isShowGame{"isShowGame", 0};
    /// Priced games listed before this position start unlocked.
    static constexpr StoredInt countUnlock{"countUnlock", 3};
    static constexpr StoredInt idThumbnail{"idThumnail", 0};
    static constexpr StoredInt voiceSiblingIndex{"VoiceSiblingIndex", 2};
    static constexpr StoredInt animalSiblingIndex{"AnimalSiblingIndex", 2};

    // Asking for a rating.
    /// 1 once the player has pressed Rate; the popup is never shown again.
    static constexpr StoredInt isShowRate{"is_show_rate", 0};
    /// 1 once the player has been asked.
    static constexpr StoredInt fistRate{"fistRate", 0};
    /// The daily prompt needs the first of these to be 1 and the second 0.
    static constexpr StoredInt fistLoading{"fistLoading", 0};
    static constexpr StoredInt maxRate{"maxRate", 0};
    /// The day of the year of the last prompt.
    static constexpr StoredInt dayPlay{"dayPlay", 1};
    static constexpr StoredInt countShowRate{"countShowRate", 0};

    // Advertisements.
    /// Anything but 0 keeps the collapsible banner away from the start of a game.
    static constexpr StoredInt showCollabBannerInButtonPlay{"showCollabBannerInBntPlay", 0};
    /// Seconds between the box race's offers of an item.
    static constexpr StoredInt timeShowAds{"timeShowAds", 60};
    static constexpr StoredInt timeDelayShowAds{"time_delay_show_ads", 30};
    static constexpr StoredInt showAdBeforeLevel{"bt_show_before_level", 0};
    static constexpr StoredInt showAdAfterLevel{"bt_show_after_level", 0};

    // Sound.
    static constexpr StoredFlag enableMusicSetting{{"music_setting", 1}};
    static constexpr StoredFlag enableFxSetting{{"sound_fx_setting", 1}};
    static constexpr StoredInt soundFxSetting{"SoundFxSetting", 1};
    static constexpr StoredInt musicSetting{"MusicSetting", 1};
    static constexpr StoredInt audioSetting{"audio_setting", 0};

    static constexpr StoredInt countShowTutorial{"count_show_tutorial", 0};
    static constexpr StoredInt configMode{"cf_mode", 0};
    static constexpr StoredInt winRaid{"winRaid", 0};
    static constexpr StoredInt loseRaid{"loseRaid", 0};
    static constexpr StoredText yesterday{"bt_yesterday", ""};
};

}  // namespace funfair
