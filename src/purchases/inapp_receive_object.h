#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "prelude/prelude.h"

namespace funfair {

struct InappReceiveItemsObject {
    std::vector<int> listValue;
};

/// What a purchase grants. In its texts an entry of another shape is skipped; a bad number or a repeated name ends the
/// list there, with a warning.
struct InappReceiveObject {
    using Amounts = OrderedMap<std::string, int>;

    int vipPoint = 0;
    /// AdsHelper's remove-ads bits.
    int removeAds = 0;
    /// "gold:100,gem:5".
    std::string money;
    /// In the same form.
    std::string items;
    /// "sword:1#2#3,shield:4".
    std::string equipments;

    Amounts getMoneys() const;
    Amounts getItems() const;
    OrderedMap<std::string, InappReceiveItemsObject> getEquipments() const;

    /// 0 for a name that is not listed.
    int getMoney(std::string_view key) const;
    int getItem(std::string_view key) const;
    std::optional<InappReceiveItemsObject> getEquipment(std::string_view key) const;

    /// The entries of `money` and `items` together.
    int countAllItemReceive() const;
};

}  // namespace funfair
