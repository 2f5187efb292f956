#pragma once

#include <bitset>
#include <initializer_list>

#include "ads/adapters/bridge_events.h"

namespace funfair {

class JavaListener;

/// `typeAds`, the first argument of every callback of the AdMob plug-in.
enum class PluginAdType {
    Banner = 0,
    Collapsible = 1,
    Rectangle = 2,
    NativeFull = 3,
    Interstitial = 4,
    Rewarded = 5,
    NativeCollapsible = 6,
    OpenAd = 7,
};

/// Turns a plug-in's callbacks into a bridge's events, by their type code. It is safe on any thread.
class AdTypeRouter {
public:
    /// Of every type, or of just these. `events` must be static.
    explicit AdTypeRouter(BridgeEvents& events) : events_(&events) { routed_.set(); }
    AdTypeRouter(BridgeEvents& events, std::initializer_list<PluginAdType> types);

    /// Gives the listener the ten callbacks of the AdMob plug-in.
    void bind(JavaListener& listener) const;
    /// A click is raised at once, since the app may be about to leave for the advertiser; the rest are posted. What a
    /// type cannot have, and a code that is not routed, is dropped.
    void route(int typeAds, AdRelay FormatEvents::*kind, AdReport report) const;

private:
    BridgeEvents* events_;
    std::bitset<8> routed_;
};

}  // namespace funfair
