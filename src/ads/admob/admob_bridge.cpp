/*
 * Creates the proxy behind the bridge; the cast in setTestDevices relies on proxy_ holding
 * connect's AdmobAndroid.
 */
#include "ads/admob/admob_bridge.h"

#include "ads/admob/admob_proxy.h"

namespace funfair {

void AdmobBridge::connect() {
    proxy_ = std::make_unique<AdmobAndroid>(events);
}

void AdmobBridge::setTestDevices(const std::string& testDevices) {
    if (proxy_) static_cast<AdmobAndroid&>(*proxy_).setTestDevices(testDevices);
}

}  // namespace funfair
