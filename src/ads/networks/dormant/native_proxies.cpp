/*
 * Passes the load results of a native advertisement from a Java listener on to two relays.
 */
#include "ads/networks/dormant/native_proxies.h"

namespace funfair::dormant {

void NativeProxyEvents::bind(JavaListener& listener) {
    listener.on("onNativeLoaded", [this] { handleOnNativeLoaded.raise(this); });
    // The error text is dropped, so subscribers learn only that the load failed.
    listener.on("onNativeLoadFail", [this](const std::string& /*err*/) { handleOnNativeLoadFail.raise(this); });
}

FacebookNative::FacebookNative()
    : PluginProxy(kPluginClass, kListenerClass, [this](JavaListener& listener) {
          bind(listener);
          Log::debug("mysdk: MyAdsFb 1");
      }) {
    Log::debug("mysdk: MyAdsFb 2");
}

}  // namespace funfair::dormant
