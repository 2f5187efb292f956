#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "purchases/inapp_parser.h"

namespace funfair {

/// The device's own clock, in the unit of all times of purchases.
std::int64_t realUnixSeconds();

/// The state of one subscription, which is stored under keys that begin with its product's id.
struct SubResultOb {
    static constexpr int kEnded = 0, kAwaitingFirstReward = 1, kRunning = 2;

    std::string skuId;
    std::shared_ptr<const PkgObject> objectInapp;
    int statusSub = kEnded;
    /// The rewards given so far.
    int countReceive = 0;
    std::int64_t purchaseDate = realUnixSeconds();
    std::int64_t purchaseExpire = purchaseDate;
    /// When the last reward was given.
    std::int64_t dayDailyReceive = purchaseDate;

    /// Stored dates that are missing or damaged mean that there is no subscription.
    void loadData();
    void saveData() const;
    /// Ends it, for good, if its time is up.
    void checkExpire();
};

/// Keeps the books of subscriptions, and announces their rewards through InappHelper::subCallback.
class HandleSub : public Component {
public:
    static inline Ref<HandleSub> instance;

    /// Finds the subscriptions that are held in the stored settings. Until then none is.
    void checkStartSub();
    /// Gives the rewards that are due: the first at once, and then one on each day of the local calendar.
    void checkHandSub();
    bool hasSub(std::string_view skuid) const { return listSubs_.contains(skuid); }
    /// True also for one that is not held.
    bool isExpired(std::string_view skuid) const;
    /// Brings advertisements back if no running subscription removes them any more.
    void checkHasSubContainRemoveAds() const;

private:
    void onCreate() override;

    OrderedMap<std::string, SubResultOb> listSubs_;
};

}  // namespace funfair
