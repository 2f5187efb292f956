#pragma once

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "prelude/prelude.h"

namespace funfair::HN {

struct Item {
    /// Shown on the reels of the spin.
    Sprite icon;
    std::string name;
};

/// The items of one map. An item's id is its index here.
struct ItemContainerSO {
    std::vector<Item> items;
};

/// The item sets, and the game's gold.
class DataManager : public Component {
public:
    /// Raised by AddCoin with the gold before and after, and the seconds that a counter waits before it counts.
    static inline Event<int, int, float> OnAddCoin;

    /// One for each map, by the stored map index.
    std::vector<ItemContainerSO> itemContainers;
    ItemContainerSO itemTut;

    void initialize() {}
    /// The set that the level being played draws from: the tutorial's until the tutorial is done.
    const std::vector<Item>& levelItems() const;
    static void AddCoin(int value, float delayTime, std::string_view where);
};

}  // namespace funfair::HN
