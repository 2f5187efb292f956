/*
 * Turns the catalogue text into products grouped by country. parseDataSkus goes through the
 * countries and their named lists, addProducts files each product under both its names, and
 * readProduct builds it. Along the way readProduct mixes in what the settings remember, such as a
 * stored price or reward days, so a product shows the settings as they were at parsing time.
 */
#include "purchases/inapp_parser.h"

#include "analytics/config_values.h"
#include "foundation/settings/settings_store.h"

namespace funfair {
namespace {

// The list names a country may use. A list under another name is skipped without an error.
constexpr std::pair<std::string_view, InappType> kLists[] = {
    {"sub", InappType::Subscription},
    {"consum", InappType::Consumable},
    {"non_consum", InappType::NonConsumable},
};

PkgObject readProduct(const Json& data, InappType type) {
    const SettingsStore& prefs = SettingsStore::instance();
    PkgObject product;
    product.id = config::text(config::required(data, "id"));
    product.sku = config::text(config::required(data, "pkg"));
    product.typeInapp = type;
    product.price = config::text(config::required(data, "price"));
    // With "mem_price" at 1, a price stored under the bare SKU wins: if the catalogue says "0.99"
    // and the settings hold "1.09", the product gets "1.09". With nothing stored, the catalogue's
    // price stays.
    if (config::integer(data["mem_price"]) == 1) product.price = prefs.getString(product.sku, product.price);
    product.vip = config::integer(data["vip"]);
    if (type != InappType::NonConsumable) product.periodSub = config::integer(data["period"]);
    // The presence of "period" decides, not its value. The id must already be set, since the keys
    // are built from it: "chest" gives "iap_chest_dayrcv", "iap_chest_daypur" and
    // "iap_chest_dayrcvpur".
    if (type == InappType::Consumable && data.has("period")) {
        product.countReceiveDaily = prefs.getInt(product.rewardCountKey(), 0);
        product.dayPurchased = prefs.getInt(product.purchaseDayKey(), 0);
        product.dayReceiveFakeSub = prefs.getInt(product.rewardDayKey(), 0);
    }
    InappParser::getReceiver(data, product);
    return product;
}

void addProducts(InappCountryOb& country, const Json& list, InappType type) {
    for (const Json& data : config::items(list)) {
        // One object goes into both maps, so a change made through either is seen through the
        // other.
        const auto product = std::make_shared<PkgObject>(readProduct(data, type));
        // Both names are checked before either map is touched, which keeps the maps equal. The
        // check spans all the lists of a country, while another country may use the same names
        // again.
        if (country.listWithId.contains(product->id) || country.listWithSku.contains(product->sku)) {
            throw config::Error(fmt::format("\"{}\" repeats a product of \"{}\"", product->id, country.countryCode));
        }
        country.listWithId[product->id] = product;
        country.listWithSku[product->sku] = product;
    }
}

}  // namespace

void InappParser::parseDataSkus(std::string_view data, ProductCatalogue& listCountry) {
    // Done before the parse, which can throw, so a failed call never leaves products of an earlier
    // catalogue behind.
    listCountry.clear();
    const Json countries = config::parseObject(data);
    for (const auto& [code, lists] : countries.members()) {
        InappCountryOb& country = listCountry[code];
        country.countryCode = code;
        for (const auto& [name, list] : config::members(lists)) {
            for (const auto& [listName, type] : kLists) {
                if (name == listName) addProducts(country, list, type);
            }
        }
    }
}

void InappParser::getReceiver(const Json& data, PkgObject& ob) {
    const Json* receiver = data.find("receiver");
    if (!receiver) return;
    // Names not tested here are ignored. The three texts are copied without a look at their
    // entries, so "gold:x" is accepted at this point and only noticed when InappReceiveObject
    // parses it.
    for (const auto& [name, value] : config::members(*receiver)) {
        if (name == "vipPoint") ob.receive.vipPoint = config::integer(value);
        if (name == "removeads") ob.receive.removeAds = config::integer(value);
        if (name == "money") ob.receive.money = config::text(value);
        if (name == "items") ob.receive.items = config::text(value);
        if (name == "equipments") ob.receive.equipments = config::text(value);
    }
}

}  // namespace funfair
