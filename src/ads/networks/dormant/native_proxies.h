#pragma once

#include "ads/adapters/plugin_proxy.h"
#include "ads/adapters/relay.h"

// Proxies of plug-ins that would draw a native advertisement over the game. Nothing makes one.
namespace funfair::dormant {

/// Both are raised with their sender, on the plug-in's thread.
class NativeProxyEvents {
public:
    Relay<const NativeProxyEvents*> handleOnNativeLoaded, handleOnNativeLoadFail;

protected:
    void bind(JavaListener& listener);
};

/// Only a listener: it makes no plug-in object.
class AdmobNative : public NativeProxyEvents {
public:
    AdmobNative() { bind(listener); }

    void showNative(const std::string& /*nativeId*/, float /*x*/, float /*y*/, float /*w*/, float /*h*/) {}
    void hideNative() {}

    JavaListener listener{"rororu.plugin.util.IFAdsAdmobMy"};
};

class FacebookNative : public NativeProxyEvents, private PluginProxy {
public:
    static constexpr const char* kPluginClass = "rororu.plugin.util.MyAdsFb";
    static constexpr const char* kListenerClass = "rororu.plugin.util.IFMyAdsFb";

    FacebookNative();

    void showNative(const std::string& nativeId, float x, float y, float w, float h) {
        call("showNative", nativeId, x, y, w, h);
    }
    void hideNative() { call("hideNative"); }
};

}  // namespace funfair::dormant
