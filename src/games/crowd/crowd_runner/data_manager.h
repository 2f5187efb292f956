#pragma once

#include <optional>
#include <vector>

#include "games/crowd/crowd_runner/fighter_stats.h"
#include "shell/util/sole_instance.h"

namespace funfair::crowd_runner {

/// The upgrade levels, kept as one record.
struct UserData {
    int level = 1;
    int levelHealth = 1;
    int levelPower = 1;
    int levelCoin = 1;
    int meleeBought = 0;
    int rangerBought = 0;
    int bonusFactor = 1;

    void fields(auto& f) {
        f("level", level);
        f("levelHealth", levelHealth);
        f("levelPower", levelPower);
        f("levelCoin", levelCoin);
        f("meleeBought", meleeBought);
        f("rangerBought", rangerBought);
        f("bonusFactor", bonusFactor);
    }
};

/// The two kinds of grid unit.
enum class ChessType { Melee, Ranger };

/// One grid unit: on the grid at a cell, or waiting in reserve.
struct ChessStats {
    ChessType type = ChessType::Melee;
    int level = 1;
    int index = 0;

    void fields(auto& f) {
        f("type", type);
        f("level", level);
        f("index", index);
    }
};

/// The player's army for the grid battle: what stands on the grid, what waits, and the best of each kind so far.
struct ChessManager {
    std::vector<ChessStats> chessPieces;
    std::vector<ChessStats> reinforcement;
    int highestMeleeLevel = 1;
    int highestRangerLevel = 1;

    void fields(auto& f) {
        f("chessPieces", chessPieces);
        f("reinforcement", reinforcement);
        f("highestMeleeLevel", highestMeleeLevel);
        f("highestRangerLevel", highestRangerLevel);
    }
};

/// A fighter template of a grade.
struct ChessInfo {
    int level = 1;
    ChessType type = ChessType::Melee;
    Template chessObject;
    /// The numbers that the template gives its fighter, for the battle's cards to show.
    CharacterStats stats;
};

/// The fighter templates, by grade.
struct ChessContainerSO {
    std::vector<ChessInfo> container;

    /// The template of that level and kind, else the first.
    const Template& getChess(int level, ChessType chessType) const { return getInfo(level, chessType).chessObject; }
    /// The entry of that level and kind, else the first.
    const ChessInfo& getInfo(int level, ChessType chessType) const;
};

/// The heroes that the player owns. The first is always owned.
struct ShopHeroInfo {
    std::vector<int> listHeroBought{0};

    void fields(auto& f) { f("listHeroBought", listHeroBought); }
};

/// Owns what the game keeps, and the two currencies through which every reward and price passes: coins are the
/// shell's money and the gold at once, gems the gold alone.
class DataManager : public Component {
    void onCreate() override { instance.set(*this); }

public:
    static inline SoleInstance<DataManager> instance;

    /// Told (old amount, new amount, delay in seconds).
    static inline Event<int, int, float> onAddCoin;
    static inline Event<int, int, float> onAddGem;

    void loadData();
    void initialize() { loadData(); }
    void saveData() const;
    const UserData& userData() const { return userData_; }

    /// The price of the next grid unit of this kind: 100, then about 302 more for each one bought.
    int getPriceChess(ChessType type) const;
    /// Counts `amount` more bought, and saves.
    void upgradePriceChess(ChessType type, int amount);

    static void addCoin(int value, float delayTime, const std::string& where);
    static void addGem(int value, float delayTime, const std::string& where);

    /// The stored army, if there is one.
    static std::optional<ChessManager> loadChessInfo();
    static void saveChessInfo(const ChessManager& army);
    /// Adds units to the stored reserve (a new army when none is stored), and saves.
    static void addReinforcement(ChessType type, int level, int count);

    static ShopHeroInfo loadShopHeroInfo();
    static void saveShopHeroInfo(const ShopHeroInfo& info);

private:
    static void addGold(const Event<int, int, float>& told, int value, float delayTime, const std::string& where);

    UserData userData_;
};

}  // namespace funfair::crowd_runner
