/*
 * Answers the game's analytics, messaging, remote-configuration and attribution calls without a
 * server. Calls that only inform are written to the journal, while those that expect an answer get
 * it through a callback in a later frame or after a short delay. Such callbacks read the device's
 * description when they run, not when they were requested, so a change in between counts. Remote
 * configuration and attribution also keep state between calls, which makes the order of their
 * calls matter.
 */
#include "desktop/stand_ins/analytics_stand_ins.h"

#include "desktop/stand_ins/stand_in.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/device.h"
#include "platform/journal.h"
#include "platform/registry.h"
#include "platform/remote_config.h"

namespace funfair::desktop {
namespace {

/// A server takes longer to answer than the device takes to find its country, and the game counts on that.
constexpr float kAttributionSeconds = 0.2f;
constexpr float kFetchSeconds = 0.3f;

// Each parameter is a variant, and the visitor passes on the type that it holds, so a number stays
// a number in the journal instead of turning into text.
Json toJson(const EventParams& params) {
    Json object = Json::object();
    for (const auto& [name, value] : params)
        object.set(name, std::visit([](const auto& held) { return Json(held); }, value));
    return object;
}

class Analytics : public AnalyticsClient, StandIn {
public:
    Analytics() : StandIn("device") {}

    void checkAndFixDependencies(Callback<DependencyStatus> answer) override {
        // Deferred, so the caller's own setup finishes before the answer comes. Being offline
        // makes no difference to it.
        later([answer] { answer(DependencyStatus::Available); });
    }
    void logEvent(const std::string& name, const EventParams& params) override {
        Journal::addEvent("event", name, toJson(params));
    }
    void setUserProperty(const std::string& name, const std::string& value) override {
        journalCall("setUserProperty", {name, value});
    }
};

class EngineChannel : public EngineAnalytics {
public:
    void customEvent(const std::string& name, const EventParams& params) override {
        Journal::addEvent("engine_event", name, toJson(params));
    }
};

class Messaging : public MessagingClient, StandIn {
public:
    Messaging() : StandIn("device") {}

    void enableTokenRegistration() override { journalCall("enableTokenRegistration"); }
    // Only the token handler is kept, as no messages are ever delivered here. The handler is
    // checked again when the deferred call runs, so an unsubscribe() in the meantime cancels the
    // token. Offline, no token comes at all.
    void subscribe(Handler onToken, Handler /*onMessage*/) override {
        onToken_ = std::move(onToken);
        later([this] {
            if (onToken_ && Device::description().online) onToken_("a-made-up-push-token");
        });
    }
    void unsubscribe() override { onToken_ = {}; }

private:
    Handler onToken_;
};

// Values pass through two stages: fetch() fills fetched_, activate() copies it to active_, and
// value() reads active_ alone. A fetch that isn't followed by activate() therefore changes nothing
// that the game reads.
class RemoteConfig : public RemoteConfigClient, StandIn {
public:
    RemoteConfig() : StandIn("device") {}

    void fetch(int cacheSeconds, Callback<> done) override {
        journalCall("fetchRemoteConfig", {cacheSeconds});
        // Set at once, so a caller that asks during the 0.3 seconds doesn't see the result of an
        // earlier fetch.
        status_ = FetchStatus::Pending;
        after(kFetchSeconds, [this, done] {
            const DeviceDescription& device = Device::description();
            // Success needs both a connection and a configuration that is a JSON object. A failure
            // leaves the values of the last good fetch in place, and done() runs either way, so
            // the caller has to look at lastFetchStatus().
            status_ = device.online && device.remoteConfig.isObject() ? FetchStatus::Success : FetchStatus::Failure;
            if (status_ == FetchStatus::Success) fetched_ = device.remoteConfig;
            done();
        });
    }
    FetchStatus lastFetchStatus() const override { return status_; }
    void activate(Callback<> done) override {
        // The new values can be read as soon as this returns; only the notice of it waits. Without
        // a successful fetch before it, this activates an empty configuration.
        active_ = fetched_;
        later([done] { done(); });
    }
    std::string value(const std::string& key) const override { return active_[key].asText(); }

private:
    FetchStatus status_ = FetchStatus::Pending;
    Json fetched_;
    Json active_;
};

// Conversion data goes out through the listener given to init(), while events, revenue and
// promotions go to the journal through record().
class Attribution : public AttributionClient, StandIn {
public:
    Attribution() : StandIn("device") {}

    void setHost(const std::string& prefix, const std::string& host) override {
        journalCall("setAttributionHost", {prefix, host});
    }
    void startAdRevenue() override { journalCall("startAdRevenue"); }
    void setAdRevenueDebug(bool debug) override { journalCall("setAdRevenueDebug", {debug}); }
    // The developer key is left unnamed and stays out of the journal; only the app's id is written
    // there. The listener must be in place before the answer to start() falls due.
    void init(const std::string& /*devKey*/, const std::string& appId, Listener listener) override {
        journalCall("initAttribution", {appId});
        listener_ = std::move(listener);
    }
    void setDebug(bool debug) override { journalCall("setAttributionDebug", {debug}); }
    void start() override {
        journalCall("startAttribution");
        // Exactly one of the listener's two functions is called for each start(). The data is
        // passed on as JSON text, so the game parses it as it would a server's reply.
        after(kAttributionSeconds, [this] {
            const DeviceDescription& device = Device::description();
            if (device.online && device.attribution.isObject())
                return listener_.conversionData(device.attribution.dump());
            listener_.conversionDataFailure("there is no conversion data");
        });
    }

    void sendEvent(const std::string& name, const Texts& values) override { record(name, {}, values); }
    void logAdRevenue(const std::string& network, Mediation mediation, double revenue, const std::string& currency,
                      const Texts& params) override {
        record("ad_revenue",
               {{"network", network},
                {"mediation", static_cast<int>(mediation)},
                {"revenue", revenue},
                {"currency", currency}},
               params);
    }
    void recordPromotionImpression(const std::string& appId, const std::string& campaign,
                                   const Texts& params) override {
        record("cross_promotion_impression", {{"app_id", appId}, {"campaign", campaign}}, params);
    }
    void attributeAndOpenStore(const std::string& appId, const std::string& campaign, const Texts& params) override {
        record("cross_promotion_click", {{"app_id", appId}, {"campaign", campaign}}, params);
    }

private:
    // Puts the fixed fields and the caller's parameters side by side in one flat object. The fixed
    // fields keep their JSON types, so a revenue stays a number, while the parameters are added as
    // they came.
    static void record(std::string_view name, Json::Members fixed, const Texts& params) {
        Json all = Json::object(std::move(fixed));
        for (const auto& [key, value] : params) all.set(key, value);
        Journal::addEvent("attribution", name, std::move(all));
    }

    Listener listener_;
};

}  // namespace

void installAnalytics() {
    // Each line ties an interface that the game asks for to the class that answers it here.
    platform::provide<AnalyticsClient, Analytics>();
    platform::provide<EngineAnalytics, EngineChannel>();
    platform::provide<MessagingClient, Messaging>();
    platform::provide<RemoteConfigClient, RemoteConfig>();
    platform::provide<AttributionClient, Attribution>();
}

}  // namespace funfair::desktop
