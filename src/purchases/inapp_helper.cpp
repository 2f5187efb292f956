#include "purchases/inapp_helper.h"

#include "ads/ads_helper.h"
#include "analytics/config_values.h"
#include "engine/scene/resources.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "foundation/device/game_helper.h"
#include "foundation/language/country_code_util.h"
#include "foundation/settings/player_prefs_base.h"
#include "foundation/startup/sdk_manager.h"
#include "platform/device.h"
#include "purchases/handle_sub.h"

namespace funfair {
namespace {

constexpr std::size_t kShortestCatalogue = 10;
constexpr std::int64_t kPurchaseSeconds = 1200;
/// No address has been given for the privacy policy or the terms of use.
constexpr std::string_view kLegalPage = "";

std::string pricesPath() {
    return DataFolder::path() + "/files/mem_iap_price.txt";
}

/// The downloaded catalogue, unless it is damaged or holds neither this country nor "default"; else the built-in one.
ProductCatalogue readCatalogue(const std::string& country) {
    ProductCatalogue listAll;
    try {
        const std::string downloaded = files::read(InappHelper::cataloguePath()).value_or("");
        if (downloaded.size() >= kShortestCatalogue) {
            InappUtil::parserDataSkus(downloaded, listAll);
            if (listAll.contains(country) || listAll.contains(GameHelper::CountryDefault)) return listAll;
            throw config::Error(fmt::format("it has neither the country \"{}\" nor a default one", country));
        }
    } catch (const std::runtime_error& error) {
        Log::warning("mysdk: IAP the downloaded catalogue is not used: {}", error.what());
    }
    InappUtil::parserDataSkus(*resources::load<std::string>(InappHelper::kBuiltInCatalogue), listAll);
    return listAll;
}

}  // namespace

std::string InappHelper::cataloguePath() {
    return DataFolder::path() + "/files/cf_ina_ga.txt";
}

int InappHelper::isPurchase() {
    return PlayerPrefsBase::Instance().getInt("iap_isPurchase", 0);
}

void InappHelper::onCreate() {
    if (Instance) return;
    Instance = this;
    const std::string stored = PlayerPrefsBase::Instance().getString("mem_countryCode", "");
    const std::string country = CountryCodeUtil::convertToCountryCode(stored);
    ProductCatalogue listAll = readCatalogue(country);
    listCurr_ = listAll[listAll.contains(country) ? country : std::string(GameHelper::CountryDefault)];
}

bool InappHelper::BuyPackage(const std::string& skuid, const std::string& where, ResultCallback cb) {
    buyWhere = where;
    if (!listCurr_.listWithId.contains(skuid)) {
        if (!skuid.empty()) Log::warning("mysdk: IAP err {}", skuid);
    } else if (CurrStatePurchase != 0 && realUnixSeconds() - tCurrPurchase < kPurchaseSeconds) {
        Log::warning("mysdk: IAP err in pre processing");
    } else {
        _callback = std::move(cb);
        // No store is connected, so the request will never be answered: the player is told so rather than left
        // waiting on a button that did nothing.
        if (SDKManager::Instance) SDKManager::Instance->showNotSupportIAP();
    }
    return false;
}

bool InappHelper::BuySubscription(const std::string& skuid, const std::string& where, ResultCallback cb) {
    return !_handleSub->hasSub(skuid) && BuyPackage(skuid, where, std::move(cb));
}

void InappHelper::RestorePurchases() {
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
    static const PkgObject kBlank;
    const auto* found = listCurr_.listWithId.find(skuid);
    return found ? **found : kBlank;
}

const InappRcvObject* InappHelper::getReceiver(std::string_view skuid) const {
    return listCurr_.listWithId.contains(skuid) ? &product(skuid).rcv : nullptr;
}

int InappHelper::getMoneyRcv(std::string_view skuid, std::string_view key) const {
    return product(skuid).rcv.getMoney(key);
}

int InappHelper::getItemRcv(std::string_view skuid, std::string_view key) const {
    return product(skuid).rcv.getItem(key);
}

std::optional<InappRcvItemsObject> InappHelper::getEquipmentRcv(std::string_view skuid, std::string_view key) const {
    return product(skuid).rcv.getEquipment(key);
}

bool InappHelper::getRemoveAllAds(std::string_view skuid) const {
    return (product(skuid).rcv.removeads & (AdsHelper::kRemovedAll | AdsHelper::kRemovedBySubscription)) != 0;
}

bool InappHelper::getRemoveAdsFull(std::string_view skuid) const {
    return product(skuid).rcv.removeads > 0;
}

int InappHelper::getPointVip(std::string_view skuid) const {
    return product(skuid).vip;
}

int InappHelper::getDayReward(std::string_view skuid) const {
    return product(skuid).periodSub;
}

int InappHelper::GetPurchaseDate(std::string_view skuid) const {
    return product(skuid).dayPurchased;
}

void InappHelper::savePrices() const {
    Json prices = Json::object();
    for (const auto& [sku, product] : listCurr_.listWithSku) prices.set(sku, product->price);
    try {
        files::write(pricesPath(), prices.dump());
    } catch (const FileError& error) {
        Log::warning("mysdk: IAP ex={}", error.what());
    }
}

void InappHelper::loadPrices() {
    try {
        const Json prices = config::parseObject(files::read(pricesPath()).value_or("{}"));
        for (const auto& [sku, product] : listCurr_.listWithSku) product->price = prices[sku].asText(product->price);
    } catch (const std::runtime_error& error) {
        Log::warning("mysdk: IAP ex={}", error.what());
    }
}

}  // namespace funfair
