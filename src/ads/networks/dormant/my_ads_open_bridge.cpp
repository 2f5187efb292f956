/*
 * Turns four message names into the bridge's callbacks, and answers a load with a failure if its
 * path has fewer than five characters; a longer path gets no answer here.
 */
#include "ads/networks/dormant/my_ads_open_bridge.h"

namespace funfair {
namespace {

constexpr std::size_t kShortestPath = 5;

}  // namespace

void MyAdsOpenBridge::load(const std::string& path, bool /*isCache*/) {
    if (path.size() < kShortestPath) callbackLoadFail("Path not correct");
}

void MyAdsOpenBridge::onMessage(std::string_view method, const std::string& text) {
    if (method == "iOSCBLoaded") callbackLoaded();
    if (method == "iOSCBLoadFail") callbackLoadFail(text);
    if (method == "iOSCBOpen") callbackOpen();
    if (method == "iOSCBClose") callbackClose();
}

}  // namespace funfair
