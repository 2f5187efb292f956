#pragma once

#include "prelude/prelude.h"

namespace funfair::path_shooter {

/// The upgrade levels, stored as a record under "game_data".
struct GameData {
    /// 0 marks a missing or foreign record.
    int gunId = 1;
    int levelDamage = 1;
    int levelReload = 1;
    int levelFireRate = 1;
    int levelMagazine = 1;

    void fields(auto& f) {
        f("idGun", gunId);
        f("levelDamge", levelDamage);
        f("levelReload", levelReload);
        f("levelTimesShoots", levelFireRate);
        f("levelNumberBullets", levelMagazine);
    }
};

/// Keeps the upgrade record, and pays and spends the shell's money.
class SavedUpgrades : public Component {
public:
    static constexpr std::string_view kSaveKey = "game_data";
    /// Beyond this a damaged record would overflow the prices that grow with it.
    static constexpr int kHighestUpgrade = 999;

    /// The money before and after a change, and a delay that nobody reads.
    static inline Event<int, int, float> onGoldAdded;
    /// Each is told the new effect of its upgrade, in percent.
    static inline Event<float> onDamageRaised, onReloadRaised, onFireRateRaised, onMagazineRaised;

    GameData record;

    /// Loads the record and listens for each level's reset.
    void initialize();
    void load();
    void save() const;
    /// Each raises its level by one, stores the record and passes `plus` on to the gun.
    void raiseDamage(float plus);
    void raiseReload(float plus);
    void raiseFireRate(float plus);
    void raiseMagazine(float plus);
    /// Refreshes the level's texts and prices, and stores the record.
    void resetLevel();
    /// Adds to the shell's money, or spends with a negative amount, and lets the counter run.
    void giveGold(int amount);

private:
    void raise(int GameData::*level, const Event<float>& told, float plus);
};

}  // namespace funfair::path_shooter
