#pragma once

#include "prelude/prelude.h"

namespace funfair::VanTorTab {

/// The upgrade levels, stored as a record under "game_data".
struct GameData {
    /// 0 marks a missing or foreign record.
    int idGun = 1;
    int levelDamge = 1;
    int levelReload = 1;
    int levelTimesShoots = 1;
    int levelNumberBullets = 1;

    void fields(auto& f) {
        f("idGun", idGun);
        f("levelDamge", levelDamge);
        f("levelReload", levelReload);
        f("levelTimesShoots", levelTimesShoots);
        f("levelNumberBullets", levelNumberBullets);
    }
};

/// Keeps the upgrade record, and pays and spends the shell's money.
class DataManager : public Component {
public:
    static constexpr std::string_view kSaveKey = "game_data";
    /// Beyond this a damaged record would overflow the prices that grow with it.
    static constexpr int kHighestUpgrade = 999;

    /// The money before and after a change, and a delay that nobody reads.
    static inline Event<int, int, float> addGold;
    /// Each is told the new effect of its upgrade, in percent.
    static inline Event<float> onUpLvDamge, onUpLvReload, onUpLvTimesShots, onUpLvNumberBullets;

    GameData gameData;

    /// Loads the record and listens for each level's reset.
    void initialize();
    void loadData();
    void SaveData() const;
    /// Each raises its level by one, stores the record and passes `plus` on to the gun.
    void UpgradeLvDamgeGun(float plus);
    void UpgradeLvReload(float plus);
    void UpgradeLvTimesShoot(float plus);
    void UpgradeLvNumberBullets(float plus);
    /// Refreshes the level's texts and prices, and stores the record.
    void ResetLevel();
    /// Adds to the shell's money, or spends with a negative amount, and lets the counter run.
    void AddGold(int amout);

private:
    void raise(int GameData::*level, const Event<float>& told, float plus);
};

}  // namespace funfair::VanTorTab
