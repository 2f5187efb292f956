/*
 * Makes an enemy army to match the player's. The grades of the player's pieces are added up,
 * raised a little and split into a ranged and a melee budget; each budget is then spent on
 * fighters until it or its ten slots run out. The result is stored, so later calls return the same
 * enemy for as long as the record is there.
 */
#include "games/crowd/crowd_runner/battle/lineup.h"

#include <deque>

#include "engine/storage/record.h"
#include "games/crowd/crowd_runner/keys.h"

namespace funfair::crowd_runner::battle {
namespace {

// Pattern 0 fills slots in order, 1 at random, and 2 in order with a larger budget.
constexpr int kPatterns = 3;
constexpr int kLowShare = 32;
constexpr int kMiddleShare = 62;

/// Slot orders of the patterns that fill in order: the back row's middle first for the ranged, the front's for melee.
constexpr int kRangedInOrder[] = {17, 16, 18, 12, 11, 13, 15, 19, 10, 14};
constexpr int kMeleeInOrder[] = {2, 1, 3, 6, 7, 8, 0, 4, 5, 9};

/// Picks slots from a list: the first left, or a random one.
class SlotList {
public:
    SlotList(std::deque<int> slots, bool random) : slots_(std::move(slots)), random_(random) {}
    bool empty() const { return slots_.empty(); }
    int take() {
        const int at = random_ ? Random::below(0, static_cast<int>(slots_.size())) : 0;
        const int slot = slots_[at];
        slots_.erase(slots_.begin() + at);
        return slot;
    }

private:
    std::deque<int> slots_;
    bool random_;
};

void addFighters(ChessManager& lineUp, ChessType type, int budget, int highest, int mirrored, SlotList slots) {
    // At least 2, so that top / 2 is never 0: each fighter then has a grade of 1 or more and the
    // budget keeps falling.
    const int top = std::max(highest, 2);
    // The last fighter may overspend: with 1 left, one of grade 4 can still be added.
    while (budget > 0 && !slots.empty()) {
        const int slot = slots.take();
        int level = 0;
        if (mirrored > 0) {
            level = top;
            --mirrored;
        } else {
            const int r = Random::inclusive(1, 3);
            // Below the player's best but not under half of it: for top 8 and r = 1 the grade is 4
            // to 6, for r = 3 it is 4.
            level = Random::below(top / 2, std::max(top - r, 2));
        }
        lineUp.chessPieces.push_back({type, level, slot});
        budget -= level;
    }
}

}  // namespace

ChessManager generateLineUp(const ChessManager& army, int pattern) {
    const int topMelee = army.highestMeleeLevel;
    const int topRanged = army.highestRangerLevel;
    int sum = 0;
    int topMeleeCount = 0;
    int topRangedCount = 0;
    for (const ChessStats& piece : army.chessPieces) {
        sum += piece.level;
        if (piece.type == ChessType::Melee && piece.level == topMelee) ++topMeleeCount;
        if (piece.type == ChessType::Ranger && piece.level == topRanged) ++topRangedCount;
    }
    // Even an empty army gives a sum of at least 2.
    sum += Random::inclusive(2, 4);
    const int share = Random::inclusive(0, 99);

    const bool random = pattern == 1;
    std::deque<int> ranged, melee;
    if (random) {
        for (int i = 10; i < 20; ++i) ranged.push_back(i);
        for (int i = 0; i < 10; ++i) melee.push_back(i);
    } else {
        ranged.assign(std::begin(kRangedInOrder), std::end(kRangedInOrder));
        melee.assign(std::begin(kMeleeInOrder), std::end(kMeleeInOrder));
    }
    if (pattern == 2) sum += 2;

    // Of the 100 equally likely shares, 33 give the ranged 0.4, 30 give 0.5 and 37 give 0.6.
    const float factor = share <= kLowShare ? 0.4f : share <= kMiddleShare ? 0.5f : 0.6f;
    // Rounded down, the rest going to melee: a sum of 11 at 0.5 is 5 ranged and 6 melee. A sum of
    // 2 at 0.4 rounds to 0, and the ranged then get 2 so that they are not left out.
    const int rangedPart = static_cast<int>(static_cast<float>(sum) * factor);
    const int rangedBudget = rangedPart == 0 ? 2 : rangedPart;
    const int meleeBudget = sum - rangedPart == 0 ? 2 : sum - rangedPart;

    ChessManager lineUp;
    addFighters(lineUp, ChessType::Ranger, rangedBudget, topRanged, topRangedCount, SlotList(ranged, random));
    addFighters(lineUp, ChessType::Melee, meleeBudget, topMelee, topMeleeCount, SlotList(melee, random));
    return lineUp;
}

ChessManager loadOrGenerateLineUp(const ChessManager& army) {
    // Read member by member, as every record is: a damaged fighter keeps what could be read of it.
    if (auto stored = loadRecord<ChessManager>(keys::chessEnemyTemplate.key); stored && !stored->chessPieces.empty()) {
        return *stored;
    }
    // Clamped because the number comes from storage; the count then runs 0, 1, 2 and back to 0.
    const int pattern = std::clamp(keys::countTypeLevelEnemy.get(), 0, kPatterns - 1);
    ChessManager lineUp = generateLineUp(army, pattern);
    keys::countTypeLevelEnemy.set(pattern + 1 >= kPatterns ? 0 : pattern + 1);
    keys::chessEnemyTemplate.set(toJson(lineUp).dump());
    return lineUp;
}

}  // namespace funfair::crowd_runner::battle
