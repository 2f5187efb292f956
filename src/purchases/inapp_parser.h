#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "purchases/inapp_receive_object.h"

namespace engine {
class Json;
}

namespace funfair {

enum class InappType { Consumable, NonConsumable, Subscription };

/// One product.
struct PkgObject {
    /// The game's name for it, and the store's.
    std::string id;
    std::string sku;
    InappType typeInapp = InappType::Consumable;
    /// For how many days it pays out.
    int periodSub = 0;
    /// As it is shown.
    std::string price;
    int vip = 0;
    InappReceiveObject receive;

    // For a consumable with a period: the rewards given, and the day numbers of the purchase and the last reward.
    int countReceiveDaily = 0;
    int dayPurchased = 0;
    int dayReceiveFakeSub = 0;

    // Where those three are stored.
    std::string rewardCountKey() const { return "iap_" + id + "_dayrcv"; }
    std::string purchaseDayKey() const { return "iap_" + id + "_daypur"; }
    std::string rewardDayKey() const { return "iap_" + id + "_dayrcvpur"; }
};

/// The products of one country. Both maps hold the same ones.
struct InappCountryOb {
    std::string countryCode;
    OrderedMap<std::string, std::shared_ptr<PkgObject>> listWithId;
    OrderedMap<std::string, std::shared_ptr<PkgObject>> listWithSku;
};

/// By country code, or "default".
using ProductCatalogue = OrderedMap<std::string, InappCountryOb>;

/// Reads the product catalogue, whose format docs/purchases.md gives. Both operations throw config::Error at the first
/// thing that is unsound, and leave what they had read before it.
class InappParser {
public:
    static void parseDataSkus(std::string_view data, ProductCatalogue& listCountry);
    /// Copies a product's "receiver", if it has one.
    static void getReceiver(const Json& data, PkgObject& ob);
};

}  // namespace funfair
