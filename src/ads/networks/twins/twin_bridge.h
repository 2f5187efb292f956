/*
 * Carries calls from the game out to the two plug-ins and their events back in. TwinForwarder
 * hands each outgoing call to forward as a pointer to the matching TwinPlugin method. Events
 * arrive in two ways, through the proxy that connect builds and through onMessage, and both end in
 * the same events object. The two classes at the end only choose a proxy type and a name.
 */
#pragma once

#include "ads/adapters/plugin_bridge.h"
#include "ads/networks/twins/twin_proxy.h"

namespace funfair {

class TwinForwarder : public Forwarder<TwinPlugin> {
public:
    using Plugin = TwinPlugin;

    void initialize() { forward(&Plugin::initialize); }
    void addTestDevice(const std::string& deviceId) { forward(&Plugin::addTestDevice, deviceId); }
    void setTestMode(bool isTestMode) { forward(&Plugin::setTestMode, isTestMode); }

    void setBannerPosition(int pos, int width, float dxCenter) {
        forward(&Plugin::setBannerPosition, pos, width, dxCenter);
    }
    void showBanner(const std::string& adsId, int pos, int width, int orientation, bool iPad, float dxCenter) {
        forward(&Plugin::showBanner, adsId, pos, width, orientation, iPad, dxCenter);
    }
    void hideBanner() { forward(&Plugin::hideBanner); }

    void clearCurrentFull() { forward(&Plugin::clearCurrentFull); }
    void loadFull(const std::string& adsId) { forward(&Plugin::loadFull, adsId); }
    // The plug-in's answer is passed back, which only the two show calls need.
    bool showFull() { return forward(&Plugin::showFull); }

    void clearCurrentGift() { forward(&Plugin::clearCurrentGift); }
    void loadGift(const std::string& adsId) { forward(&Plugin::loadGift, adsId); }
    bool showGift() { return forward(&Plugin::showGift); }
};

/// All its events, clicks too, are raised on the main thread. They name no placement and no unit.
template <class Self, class Proxy>
class TwinBridge : public SingleBridge<Self, TwinForwarder> {
public:
    void onMessage(std::string_view method, const std::string& text) override {
        TwinProxy::receive(this->events, method, text);
    }

private:
    // The proxy's handlers keep references to relays inside these events, so events has to outlive
    // proxy_.
    void connect() override { this->proxy_ = std::make_unique<Proxy>(this->events); }
};

class AdsMyTargetBridge : public TwinBridge<AdsMyTargetBridge, AdsMyTargetAndroid> {
public:
    static constexpr const char* kObjectName = "AdsMyTargetBridge";
};

class AdsMyYandexBridge : public TwinBridge<AdsMyYandexBridge, AdsMyYandexAndroid> {
public:
    static constexpr const char* kObjectName = "AdsMyYandexBridge";
};

}  // namespace funfair
