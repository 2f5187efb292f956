#pragma once

#include <string>

#include "foundation/util/served_from_above.h"
#include "platform/analytics.h"

namespace funfair {

/// What the foundation asks of the analytics, which stands on it and serves this when it starts; before that, and
/// without it, the foundation's events go nowhere. The boot scene starts it before the first frame, when the
/// foundation's first events come.
class AnalyticsService : public ServedFromAbove<AnalyticsService> {
public:
    /// Logs through the analytics, if it has started.
    static void logEvent(const std::string& name, const EventParams& params = {}) {
        if (AnalyticsService* analytics = current()) analytics->log(name, params);
    }

    /// An analytics event, kept until the analytics is ready.
    virtual void log(const std::string& name, const EventParams& params = {}) = 0;
    /// The country is known, or has changed.
    virtual void countryKnown() = 0;

protected:
    ~AnalyticsService() = default;
};

}  // namespace funfair
