/*
 * Creates a Java object that answers questions about the device, and passes the country it reports
 * to the subscribers. The callback is registered before the listener is handed to Java, so an
 * early answer finds it in place. The subscribers are kept under a mutex and copied out for each
 * answer.
 */
#include "foundation/device/device_client.h"

#include "prelude/prelude.h"

namespace funfair {

int DeviceClient::CountryEvent::add(Handler handler) {
    const std::scoped_lock lock(mutex_);
    handlers_.emplace(++lastSubscription_, std::move(handler));
    return lastSubscription_;
}

void DeviceClient::CountryEvent::remove(int subscription) {
    const std::scoped_lock lock(mutex_);
    handlers_.erase(subscription);
}

std::map<int, DeviceClient::Handler> DeviceClient::CountryEvent::handlers() const {
    const std::scoped_lock lock(mutex_);
    return handlers_;
}

DeviceClient::DeviceClient() {
    listener_.on("ongetCountry", {this, &DeviceClient::ongetCountry});
    Log::debug("mysdk: DeviceUtilClient 1");
    deviceUtil_ = JavaClass("rororu.plugin.util.DeviceUtil").create(currentActivity(), JavaObject(listener_));
    Log::debug("mysdk: DeviceUtilClient 2");
}

std::string DeviceClient::getCountryCode(bool isRequestPermission) const {
    return deviceUtil_.call<std::string>("getCountryCode", isRequestPermission);
}

std::string DeviceClient::getLanguageCode() const {
    return deviceUtil_.call<std::string>("getLanguageCode");
}

void DeviceClient::getAdsIdentify() const {
    deviceUtil_.call("getAdsIdentify");
}

void DeviceClient::ongetCountry(std::string countryCode) {
    const GetCountryCodeArgs args{std::move(countryCode)};
    // The loop runs over a copy with the lock released, so a handler may add or remove
    // subscribers; one removed meanwhile may still be called this once.
    for (const auto& [subscription, handler] : onGetCountryCode.handlers()) handler(*this, args);
}

}  // namespace funfair
