#pragma once

#include <string>

#include "platform/attribution.h"

namespace funfair {

/// Starts the attribution service, and learns from it through which channel the player came.
class AppsFlyerHelperScript : public Component {
public:
    static inline Ref<AppsFlyerHelperScript> instance;

    // Set with the scene.
    std::string host, devKey, appId;
    bool isDebug = false;
    /// Whether to listen for the install's conversion data.
    bool getConversionData = false;

    static void logEvent(const std::string& eventName, const AttributionClient::Texts& dictionaryParams = {});
    static void logPurchase(const std::string& sku, const std::string& value, const std::string& currency);
    /// Another of the maker's games was shown, or clicked.
    static void logPromotionImpression(const std::string& appid);
    static void logPromotionClick(const std::string& appid);

    void onConversionDataSuccess(const std::string& conversionData);

private:
    void onCreate() override;
    void onFirstFrame() override;

    /// How many more deliveries of conversion data go to the event log in this run.
    int isLogCon_ = 1;
};

}  // namespace funfair
