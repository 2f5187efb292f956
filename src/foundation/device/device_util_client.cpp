/*
 * Does for its own subscribers what DeviceClient does for its: it wraps a Java object, asks it for
 * the language and country, and hands on the country that arrives through the listener. The
 * listener has its callback before the Java object is created with it.
 */
#include "foundation/device/device_util_client.h"

#include "prelude/prelude.h"

namespace funfair {

int DeviceUtilClient::CountryEvent::add(Handler handler) {
    const std::scoped_lock lock(mutex_);
    // Numbers start at 1 and are not used again after a removal, so an old number cannot remove a
    // newer subscriber.
    handlers_.emplace(++lastSubscription_, std::move(handler));
    return lastSubscription_;
}

void DeviceUtilClient::CountryEvent::remove(int subscription) {
    const std::scoped_lock lock(mutex_);
    handlers_.erase(subscription);
}

// Returns a copy, so that ongetCountry calls the handlers without holding the lock, which they may
// need themselves.
std::map<int, DeviceUtilClient::Handler> DeviceUtilClient::CountryEvent::handlers() const {
    const std::scoped_lock lock(mutex_);
    return handlers_;
}

DeviceUtilClient::DeviceUtilClient() {
    listener_.on("ongetCountry", {this, &DeviceUtilClient::ongetCountry});
    Log::debug("mysdk: DeviceUtilClient 1");
    deviceUtil = JavaClass("rororu.plugin.util.DeviceUtil").create(currentActivity(), JavaObject(listener_));
    Log::debug("mysdk: DeviceUtilClient 2");
}

std::string DeviceUtilClient::getCountryCode(bool isRequestPermission) const {
    return deviceUtil.call<std::string>("getCountryCode", isRequestPermission);
}

std::string DeviceUtilClient::getLanguageCode() const {
    return deviceUtil.call<std::string>("getLanguageCode");
}

void DeviceUtilClient::getAdsIdentify() const {
    deviceUtil.call("getAdsIdentify");
}

void DeviceUtilClient::ongetCountry(std::string countryCode) {
    const GetCountryCodeArgs args{std::move(countryCode)};
    for (const auto& [subscription, handler] : onGetCountryCode.handlers()) handler(*this, args);
}

}  // namespace funfair
