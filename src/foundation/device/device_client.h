#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "platform/java_listener.h"

namespace funfair {

struct GetCountryCodeArgs {
    std::string countryCode;
};

/// The other route to the device's country: a Java object of its own that answers through a listener.
class DeviceClient {
public:
    /// Runs on whichever thread the Java side answers from.
    using Handler = std::function<void(DeviceClient& sender, const GetCountryCodeArgs&)>;

    /// The subscribers to the country. Unlike an Event it may be changed from any thread.
    class CountryEvent {
    public:
        /// Returns what `remove` takes.
        int add(Handler handler);
        void remove(int subscription);

    private:
        friend class DeviceClient;
        std::map<int, Handler> handlers() const;

        mutable std::mutex mutex_;
        std::map<int, Handler> handlers_;
        int lastSubscription_ = 0;
    };

    CountryEvent onGetCountryCode;

    DeviceClient();

    std::string getCountryCode(bool isRequestPermission) const;
    std::string getLanguageCode() const;
    void getAdsIdentify() const;

private:
    void ongetCountry(std::string countryCode);

    JavaObject deviceUtil_;
    JavaListener listener_{"rororu.plugin.util.IFGetCountry"};
};

}  // namespace funfair
