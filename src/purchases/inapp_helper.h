#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "purchases/inapp_util.h"

namespace funfair {

class HandleSub;

/// The result of a purchase. Grant only when `status` is `kBought`.
struct PurchaseCallback {
    static constexpr int kBought = 1;

    int status = 0;
    std::string skuid;
};

/// The one way in to purchases: what is on sale in the player's country, and what it grants. No store is connected, so
/// a request is checked and kept but never answered, and prices are empty. Callers do their own granting.
class InappHelper : public Component {
public:
    using ResultCallback = Callback<const PurchaseCallback&>;

    /// The catalogue that comes with the game: a text in the resource store.
    static constexpr const char* kBuiltInCatalogue = "Inapp/Android/data";
    /// Where a downloaded one lies, which is used instead if it is sound.
    static std::string cataloguePath();

    static inline Ref<InappHelper> Instance;
    /// A day's reward is due, of a subscription or of a consumable with a period: the product's id, and the day from 1.
    static inline Event<const std::string&, int> SubCallback;
    static inline Event<const std::string&, int> FakeSubDailyCallback;

    static int isPurchase();

    Ref<HandleSub> _handleSub;

    // What a store connection would work from.
    /// The place of the last request, and the callback of the last that was accepted.
    std::string buyWhere;
    ResultCallback _callback;
    /// While this is not 0, requests are refused for twenty minutes from `tCurrPurchase`, in Unix seconds.
    int CurrStatePurchase = 0;
    std::int64_t tCurrPurchase = 0;

    /// The products of the player's country.
    const InappCountryOb& listCurr() const { return listCurr_; }

    /// Both answer false, whether or not the request was accepted.
    bool BuyPackage(const std::string& skuid, const std::string& where, ResultCallback cb);
    /// Does nothing while that subscription is held.
    bool BuySubscription(const std::string& skuid, const std::string& where, ResultCallback cb);
    void RestorePurchases();
    void initIap();
    void onclickPolicy();
    void onclickTermsofuse();

    // What only a store could tell.
    bool IsInitialized() const { return false; }
    std::string getPrice(std::string_view /*skuid*/) const { return {}; }
    double getPriceDecimal(std::string_view /*skuid*/) const { return 0; }
    bool isExpireSub(std::string_view /*skuid*/) const { return true; }

    // For a product that is not in the catalogue these answer null, none, 0 or false.
    const InappRcvObject* getReceiver(std::string_view skuid) const;
    int getMoneyRcv(std::string_view skuid, std::string_view key) const;
    int getItemRcv(std::string_view skuid, std::string_view key) const;
    std::optional<InappRcvItemsObject> getEquipmentRcv(std::string_view skuid, std::string_view key) const;
    /// Whether it removes rewarded advertisements too.
    bool getRemoveAllAds(std::string_view skuid) const;
    bool getRemoveAdsFull(std::string_view skuid) const;
    int getPointVip(std::string_view skuid) const;
    int getDayReward(std::string_view skuid) const;
    int GetPurchaseDate(std::string_view skuid) const;

    /// Keeps the products' prices in a file between runs, and takes them from it again.
    void savePrices() const;
    void loadPrices();

    void handleSub(const std::string& skuid, int day) { SubCallback(skuid, day); }
    /// Gives today's reward of each bought consumable with a period, by the online clock.
    void checkTime4FakeSub();

private:
    void onCreate() override;

    /// The product, or a blank one.
    const PkgObject& product(std::string_view skuid) const;
    void onTimeOnline(bool ok, std::int64_t millis);
    void checkFakeSub();

    InappCountryOb listCurr_;
    int countTryCheckFakeSub = 0;
};

}  // namespace funfair
