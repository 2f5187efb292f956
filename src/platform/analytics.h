#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "engine/core/ordered_map.h"
#include "prelude/prelude.h"

namespace funfair {

using EventValue = std::variant<std::string, std::int64_t, double>;
using EventParams = OrderedMap<std::string, EventValue>;

/// The analytics service.
class AnalyticsClient {
public:
    enum class DependencyStatus { Available, Unavailable };

    // The service's standard names.
    static constexpr const char* kEventLogin = "login";
    static constexpr const char* kAdPlatform = "ad_platform";
    static constexpr const char* kAdSource = "ad_source";
    static constexpr const char* kAdUnitName = "ad_unit_name";
    static constexpr const char* kAdFormat = "ad_format";
    static constexpr const char* kValue = "value";
    static constexpr const char* kCurrency = "currency";

    virtual ~AnalyticsClient() = default;

    /// Answers on the main thread, in a later frame. This client, messaging and remote configuration may be used only
    /// after it has answered Available.
    virtual void checkAndFixDependencies(Callback<DependencyStatus> answer) = 0;
    virtual void logEvent(const std::string& name, const EventParams& params) = 0;
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
};

/// The engine's own channel for events, which needs no start-up.
class EngineAnalytics {
public:
    virtual ~EngineAnalytics() = default;

    virtual void customEvent(const std::string& name, const EventParams& params) = 0;
};

/// The push-message service.
class MessagingClient {
public:
    /// Called on any thread.
    using Handler = std::function<void(std::string)>;

    virtual ~MessagingClient() = default;

    virtual void enableTokenRegistration() = 0;
    virtual void subscribe(Handler onToken, Handler onMessage) = 0;
    virtual void unsubscribe() = 0;
};

}  // namespace funfair
