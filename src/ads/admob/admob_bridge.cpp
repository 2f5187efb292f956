#include "ads/admob/admob_bridge.h"

#include "ads/admob/admob_proxy.h"

namespace funfair {

void AdsAdmobMyBridge::connect() {
    proxy_ = std::make_unique<AdsAdmobMyAndroid>(events);
}

void AdsAdmobMyBridge::setTestDevices(const std::string& testDevices) {
    if (proxy_) static_cast<AdsAdmobMyAndroid&>(*proxy_).setTestDevices(testDevices);
}

}  // namespace funfair
