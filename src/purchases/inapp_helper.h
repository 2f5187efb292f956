#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "purchases/inapp_parser.h"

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

    static inline Ref<InappHelper> instance;
    /// A day's reward is due, of a subscription or of a consumable with a period: the product's id, and the day from 1.
    static inline Event<const std::string&, int> subCallback;
    static inline Event<const std::string&, int> fakeSubDailyCallback;

    static int isPurchase();

    Ref<HandleSub> subscriptionHandler;

    // What a store connection would work from.
    /// The place of the last request, and the callback of the last that was accepted.
    std::string buyWhere;
    ResultCallback callback;
    /// While this is not 0, requests are refused for twenty minutes from `tCurrentPurchase`, in Unix seconds.
    int currentStatePurchase = 0;
    std::int64_t tCurrentPurchase = 0;

    /// The products of the player's country.
    const InappCountryOb& listCurrent() const { return listCurrent_; }

    /// Both answer false, whether or not the request was accepted.
    bool buyPackage(const std::string& skuid, const std::string& where, ResultCallback cb);
    /// Does nothing while that subscription is held.
    bool buySubscription(const std::string& skuid, const std::string& where, ResultCallback cb);
    void restorePurchases();
    void initIap();
    void onclickPolicy();
    void onclickTermsofuse();

    // What only a store could tell.
    bool isInitialized() const { return false; }
    std::string getPrice(std::string_view /*skuid*/) const { return {}; }
    double getPriceDecimal(std::string_view /*skuid*/) const { return 0; }
    bool isExpireSub(std::string_view /*skuid*/) const { return true; }

    // For a product that is not in the catalogue these answer null, none, 0 or false.
    const InappReceiveObject* getReceiver(std::string_view skuid) const;
    int getMoneyReceive(std::string_view skuid, std::string_view key) const;
    int getItemReceive(std::string_view skuid, std::string_view key) const;
    std::optional<InappReceiveItemsObject> getEquipmentReceive(std::string_view skuid, std::string_view key) const;
    /// Whether it removes rewarded advertisements too.
    bool getRemoveAllAds(std::string_view skuid) const;
    bool getRemoveAdsFull(std::string_view skuid) const;
    int getPointVip(std::string_view skuid) const;
    int getDayReward(std::string_view skuid) const;
    int getPurchaseDate(std::string_view skuid) const;

    /// Keeps the products' prices in a file between runs, and takes them from it again.
    void savePrices() const;
    void loadPrices();

    void handleSub(const std::string& skuid, int day) { subCallback(skuid, day); }
    /// Gives today's reward of each bought consumable with a period, by the online clock.
    void checkTime4FakeSub();

private:
    void onCreate() override;

    /// The product, or a blank one.
    const PkgObject& product(std::string_view skuid) const;
    void onTimeOnline(bool ok, std::int64_t millis);
    void checkFakeSub();

    InappCountryOb listCurrent_;
    int countTryCheckFakeSub_ = 0;
};

}  // namespace funfair
