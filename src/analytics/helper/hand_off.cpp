// FirebaseHelper: the fetch of remote configuration, and the order in which it is handed to the game.

#include "ads/ads_helper.h"
#include "analytics/firebase_helper.h"
#include "analytics/firebase_other_config_parser.h"
#include "analytics/helper/remote_values.h"
#include "engine/core/strings.h"
#include "platform/registry.h"
#include "platform/remote_config.h"

namespace funfair {
namespace {

using FetchStatus = RemoteConfigClient::FetchStatus;

const char* nameOf(FetchStatus status) {
    if (status == FetchStatus::Success) return "Success";
    return status == FetchStatus::Failure ? "Failure" : "Pending";
}

}  // namespace

void FirebaseHelper::fetchRemote() {
    platform::get<RemoteConfigClient>().fetch(0, {this, &FirebaseHelper::activateRemote});
}

// Fetched values can be read only after activation, so parseConfig runs in its callback. A fetch
// without success returns before that, and no hand-off begins.
void FirebaseHelper::activateRemote() {
    Log::debug("mysdk: fir fetchRemote");
    auto& client = platform::get<RemoteConfigClient>();
    const FetchStatus status = client.lastFetchStatus();
    if (status != FetchStatus::Success) {
        return Log::info("mysdk: fir FetchAsync was unsuccessful LastFetchStatus:{}", nameOf(status));
    }
    const auto onActive = [this, status] {
        Log::debug("mysdk: fir Remote data loaded and ready for use");
        parseConfig();
        Log::debug("mysdk: fir fetchRemote 2={}", nameOf(status));
    };
    client.activate({this, onActive});
    Log::debug("mysdk: fir fetchRemote1");
}

void FirebaseHelper::parseConfig() {
    Log::debug("mysdk: fir parserConfig0");
    // Set before the parsing and left at 1 if it throws, so firebaseConfigGet asks the remote
    // values from here on.
    isFetchConfig = 1;
    try {
        // The null test must come first, as parseAdKeys dereferences the instance.
        // configWithRegion runs only if one of the advertising keys applied.
        if (AdsHelper::instance && parseAdKeys()) AdsHelper::instance->configWithRegion(true);
        parsePromo();
        parseUpdateGame();
        parseMoregame();
        parseConfigGame();
        FirebaseOtherConfigParser::parseInGameConfig();
    } catch (const std::exception& failure) {
        // Returning here skips callbackGetconfig, so its listeners are not told of a hand-off that
        // stopped halfway.
        return Log::warning("mysdk: fir ex={}", failure.what());
    }
    callbackGetconfig();
    Log::debug("mysdk: fir parserConfig1");
}

// Before a hand-off has begun the remote store is not asked at all.
std::string FirebaseHelper::firebaseConfigGet(const std::string& key, std::string vdef) {
    return isFetchConfig == 1 ? remote::text(key).value_or(vdef) : vdef;
}

std::int64_t FirebaseHelper::firebaseConfigGet(const std::string& key, std::int64_t vdef) {
    // Goes through the text overload: a value that is missing or cannot be read as a whole number
    // gives vdef.
    return strings::toInt64(firebaseConfigGet(key, "")).value_or(vdef);
}

double FirebaseHelper::firebaseConfigGet(const std::string& key, double vdef) {
    return strings::toDouble(firebaseConfigGet(key, "")).value_or(vdef);
}

}  // namespace funfair
