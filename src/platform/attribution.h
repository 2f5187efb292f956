#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "prelude/prelude.h"

namespace funfair {

/// The install-attribution service.
class AttributionClient {
public:
    using Texts = OrderedMap<std::string, std::string>;
    enum class Mediation { GoogleAdMob = 1, IronSource = 2, ApplovinMax = 3 };

    /// Called on the main thread. Conversion data is the text of a JSON object, and may come more than once.
    struct Listener {
        Callback<const std::string&> conversionData, conversionDataFailure, appOpen, appOpenFailure;
    };

    virtual ~AttributionClient() = default;

    virtual void setHost(const std::string& prefix, const std::string& host) = 0;
    virtual void startAdRevenue() = 0;
    virtual void setAdRevenueDebug(bool debug) = 0;
    virtual void init(const std::string& devKey, const std::string& appId, Listener listener) = 0;
    virtual void setDebug(bool debug) = 0;
    virtual void start() = 0;

    virtual void sendEvent(const std::string& name, const Texts& values) = 0;
    virtual void logAdRevenue(const std::string& network, Mediation mediation, double revenue,
                              const std::string& currency, const Texts& params) = 0;
    /// Another of the maker's apps was shown to the player, or clicked.
    virtual void recordPromotionImpression(const std::string& appId, const std::string& campaign,
                                           const Texts& params) = 0;
    virtual void attributeAndOpenStore(const std::string& appId, const std::string& campaign, const Texts& params) = 0;
};

}  // namespace funfair
