/*
 * Chooses the products on sale for one country when the component is created, then answers lookups
 * from that choice. onCreate turns the stored country code into a catalogue key, readCatalogue
 * supplies the downloaded or built-in catalogue, and one country's entry is kept in listCurrent_.
 * The getters by product id share product(), whose blank result spares them a check of their own.
 * Purchase requests are tested against the same list, so they need onCreate to have run first.
 */
#include "purchases/inapp_helper.h"

#include "ads/ads_helper.h"
#include "analytics/config_values.h"
#include "engine/scene/resources.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "foundation/device/game_helper.h"
#include "foundation/language/country_codes.h"
#include "foundation/settings/settings_store.h"
#include "foundation/startup/launcher.h"
#include "platform/device.h"
#include "purchases/handle_sub.h"

namespace funfair {
namespace {

// A text below this size, including the empty one used when nothing could be read, is passed over
// without a warning.
constexpr std::size_t kShortestCatalogue = 10;
// The limit itself is already free: with tCurrentPurchase at 10000, a request at 11199 is refused
// and one at 11200 goes through, because the comparison is strict.
constexpr std::int64_t kPurchaseSeconds = 1200;
/// No address has been given for the privacy policy or the terms of use.
constexpr std::string_view kLegalPage = "";

std::string pricesPath() {
    return DataFolder::path() + "/files/mem_iap_price.txt";
}

/// The downloaded catalogue, unless it is damaged or holds neither this country nor "default"; else the built-in one.
ProductCatalogue readCatalogue(const std::string& country) {
    // Both attempts fill this same list, which works because the parser clears it before it reads.
    ProductCatalogue listAll;
    try {
        const std::string downloaded = files::read(InappHelper::cataloguePath()).value_or("");
        if (downloaded.size() >= kShortestCatalogue) {
            InappParser::parseDataSkus(downloaded, listAll);
            if (listAll.contains(country) || listAll.contains(GameHelper::countryDefault)) return listAll;
            // Thrown only to reach the handler below, so that a catalogue of no use to this player
            // is logged and replaced in the same way as a damaged one.
            throw config::Error(fmt::format("it has neither the country \"{}\" nor a default one", country));
        }
    } catch (const std::runtime_error& error) {
        Log::warning("mysdk: IAP the downloaded catalogue is not used: {}", error.what());
    }
    // This stands outside the try: there is nothing further to fall back on, so an error in the
    // built-in catalogue goes on to onCreate's caller.
    InappParser::parseDataSkus(*resources::load<std::string>(InappHelper::kBuiltInCatalogue), listAll);
    return listAll;
}

}  // namespace

std::string InappHelper::cataloguePath() {
    return DataFolder::path() + "/files/cf_ina_ga.txt";
}

int InappHelper::isPurchase() {
    return SettingsStore::instance().getInt("iap_isPurchase", 0);
}

void InappHelper::onCreate() {
    // While one instance is set, a second component stops here with its own product list still
    // empty.
    if (instance) return;
    instance = this;
    const std::string stored = SettingsStore::instance().getString("mem_countryCode", "");
    const std::string country = CountryCodes::convertToCountryCode(stored);
    ProductCatalogue listAll = readCatalogue(country);
    // The country's own entry comes before the default: a catalogue with "US" and "default" gives
    // a "US" player the first, and a player from elsewhere the second. The entry is copied, but
    // its products are shared pointers, so they outlive the local catalogue.
    listCurrent_ = listAll[listAll.contains(country) ? country : std::string(GameHelper::countryDefault)];
}

bool InappHelper::buyPackage(const std::string& skuid, const std::string& where, ResultCallback cb) {
    // Set ahead of the checks, so a refused request changes it too.
    buyWhere = where;
    if (!listCurrent_.listWithId.contains(skuid)) {
        // An empty id is refused like an unknown one, but without a log entry.
        if (!skuid.empty()) Log::warning("mysdk: IAP err {}", skuid);
    } else if (currentStatePurchase != 0 && realUnixSeconds() - tCurrentPurchase < kPurchaseSeconds) {
        Log::warning("mysdk: IAP err in pre processing");
    } else {
        callback = std::move(cb);
        // No store is connected, so the request will never be answered: the player is told so rather than left
        // waiting on a button that did nothing.
        if (Launcher::instance) Launcher::instance->showNotSupportIap();
    }
    return false;
}

bool InappHelper::buySubscription(const std::string& skuid, const std::string& where, ResultCallback cb) {
    // The test for a held subscription comes first and cuts the expression short, so in that case
    // buyWhere and callback keep their earlier values. subscriptionHandler must be set before this
    // is called.
    return !subscriptionHandler->hasSub(skuid) && buyPackage(skuid, where, std::move(cb));
}

void InappHelper::restorePurchases() {
    Log::debug("mysdk: IAP RestorePurchases Click ...");
    Log::info("mysdk: IAP RestorePurchases FAIL. Not initialized.");
}

void InappHelper::initIap() {
    Log::debug("mysdk: IAP Start4");
}

void InappHelper::onclickPolicy() {
    Device::openUrl(kLegalPage);
}

void InappHelper::onclickTermsofuse() {
    Device::openUrl(kLegalPage);
}

const PkgObject& InappHelper::product(std::string_view skuid) const {
    // Static, so that the reference returned for an unknown id stays valid after the call.
    static const PkgObject kBlank;
    const auto* found = listCurrent_.listWithId.find(skuid);
    return found ? **found : kBlank;
}

const InappReceiveObject* InappHelper::getReceiver(std::string_view skuid) const {
    // The id is tested here because a blank product would look like a real one that grants
    // nothing. The pointer leads into a product that listCurrent_ shares, so it must not outlast
    // that product.
    return listCurrent_.listWithId.contains(skuid) ? &product(skuid).receive : nullptr;
}

int InappHelper::getMoneyReceive(std::string_view skuid, std::string_view key) const {
    return product(skuid).receive.getMoney(key);
}

int InappHelper::getItemReceive(std::string_view skuid, std::string_view key) const {
    return product(skuid).receive.getItem(key);
}

std::optional<InappReceiveItemsObject> InappHelper::getEquipmentReceive(std::string_view skuid,
                                                                        std::string_view key) const {
    return product(skuid).receive.getEquipment(key);
}

bool InappHelper::getRemoveAllAds(std::string_view skuid) const {
    // Either bit is enough. getRemoveAdsFull asks only for a value above 0, so a product with some
    // other bit alone passes there but not here.
    return (product(skuid).receive.removeAds & (AdsHelper::kRemovedAll | AdsHelper::kRemovedBySubscription)) != 0;
}

bool InappHelper::getRemoveAdsFull(std::string_view skuid) const {
    return product(skuid).receive.removeAds > 0;
}

int InappHelper::getPointVip(std::string_view skuid) const {
    // This is the product's own "vip" value; the "vipPoint" of its receiver is a separate number.
    return product(skuid).vip;
}

int InappHelper::getDayReward(std::string_view skuid) const {
    // A number of days, not an amount. It stays 0 for a non-consumable, whose period the parser
    // does not read.
    return product(skuid).periodSub;
}

int InappHelper::getPurchaseDate(std::string_view skuid) const {
    // Taken from the settings when the catalogue was parsed, so a later change there does not show
    // here by itself.
    return product(skuid).dayPurchased;
}

void InappHelper::savePrices() const {
    Json prices = Json::object();
    // Keyed by the store's name, as loadPrices expects, and not by the id that the getters use.
    for (const auto& [sku, product] : listCurrent_.listWithSku) prices.set(sku, product->price);
    try {
        files::write(pricesPath(), prices.dump());
    } catch (const FileError& error) {
        Log::warning("mysdk: IAP ex={}", error.what());
    }
}

void InappHelper::loadPrices() {
    try {
        // With no file the text becomes an empty object and the prices stay as they are. The whole
        // text is parsed before the loop, so a malformed file changes none of them.
        const Json prices = config::parseObject(files::read(pricesPath()).value_or("{}"));
        // The present price is the fallback for a product the file does not list. Both maps share
        // the product, so the entry under its id changes too.
        for (const auto& [sku, product] : listCurrent_.listWithSku) product->price = prices[sku].asText(product->price);
    } catch (const std::runtime_error& error) {
        Log::warning("mysdk: IAP ex={}", error.what());
    }
}

}  // namespace funfair
