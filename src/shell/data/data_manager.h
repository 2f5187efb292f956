#pragma once

#include <vector>

#include "shell/util/singleton.h"

namespace funfair {

/// What the player wears and owns. The numbers are those of the shop's items, and nothing has checked their range.
struct PlayerData {
    int currentHair = 0;
    int currentOutfit = 0;
    int currentHat = 0;
    int muscle = 0;
    int weight = 0;
    std::vector<int> hairs;
    std::vector<int> outfit;
    std::vector<int> hats;

    void fields(auto& f) {
        f("currentHair", currentHair);
        f("currentOutfit", currentOutfit);
        f("currentHat", currentHat);
        f("muscle", muscle);
        f("weight", weight);
        f("hairs", hairs);
        f("outfit", outfit);
        f("hats", hats);
    }
};

/// Keeps the player's record. All that changes it here also saves it.
class DataManager : public Singleton<DataManager> {
public:
    PlayerData data;

    /// A record that is absent or damaged reads as a new one.
    void loadData();
    void save() const;

    void unlockHair(int id) { unlock(data.hairs, id); }
    void unlockClothes(int id) { unlock(data.outfit, id); }
    void unlockHat(int id) { unlock(data.hats, id); }
    void changeWeight(int value);
    void changeMuscle(int value);

    static int configGame();
    /// Whether the games of a list are played in turn, with no menu.
    static bool isSequenceMode() { return configGame() != 0; }
    static bool isUseDoll();

private:
    void unlock(std::vector<int>& owned, int id);
};

}  // namespace funfair
