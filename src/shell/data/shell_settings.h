#pragma once

#include "foundation/settings/shared_settings.h"

namespace funfair {

/// A stored integer of which exactly 1 is on.
struct StoredSwitch {
    StoredInt stored;

    bool get() const { return stored.get() == 1; }
    void set(bool on) const { stored.set(on ? 1 : 0); }
};

/// Adds to a stored number, stopping at the limits of int, and gives the sum.
int addTo(const StoredInt& setting, int amount);

/// The shell's settings: `ShellSettings::money.get()`.
struct ShellSettings {
    /// Setting these leaves the counters on the screen as they are; ShellUi::addMoney and addMedal do both.
    static constexpr StoredInt medal{"my_medal", 0};
    static constexpr StoredInt money{"my_money", 0};

    /// The saved game list.
    static constexpr StoredText gameUnlock{"game_owner", ""};
    /// Game ids in the order that remote configuration wants them in the menu, joined by commas.
    static constexpr StoredText gameSiblingIndex{"GameSiblingIndex", ""};
    static constexpr StoredInt lastGame{"cur_id_game", 0};

    static constexpr StoredSwitch enableTrial{{"enableTrial", 1}};
    /// Whether the games that ask may play their music.
    static constexpr StoredSwitch enableGameMusic{{"enableSoundBG", 1}};
    static constexpr StoredSwitch isShowAdsBackMenu{{"enable_ads_back_menu", 1}};
    static constexpr StoredInt isWinGlassBridge{"isWinGlassBridge", 0};
    /// How going on after a loss is paid for. A game's own retry costs a rewarded advertisement at 0, and otherwise an
    /// interstitial; the shell's next game costs the rewarded one at 1.
    static constexpr StoredInt typeGameLose{"cf_type_game_lose", 0};

    /// These take a place in the saved game list, not a game's id.
    static void setGameUnlock(int index);
    static bool getGameUnlock(int index);
};

}  // namespace funfair
