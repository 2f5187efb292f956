#pragma once

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "prelude/prelude.h"

namespace funfair::prophide {

struct Item {
    /// Shown on the reels of the spin.
    Sprite icon;
    std::string name;
};

/// The items of one map. An item's id is its index here.
struct ItemSet {
    std::vector<Item> items;
};

/// The item sets, and the game's gold.
class DataManager : public Component {
public:
    /// Raised by addCoin with the gold before and after, and the seconds that a counter waits before it counts.
    static inline Event<int, int, float> coinAdded;

    /// One for each map, by the stored map index.
    std::vector<ItemSet> itemSets;
    ItemSet tutorialItemSet;

    void initialize() {}
    /// The set that the level being played draws from: the tutorial's until the tutorial is done.
    const std::vector<Item>& levelItems() const;
    static void addCoin(int value, float delaySeconds, std::string_view where);
};

}  // namespace funfair::prophide
