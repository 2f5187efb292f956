/*
 * Refuses a path of fewer than five characters and turns four message names into callbacks that
 * raise the app-open events; a message with another name is ignored.
 */
#include "ads/networks/dormant/open_ad_bridge.h"

namespace funfair {
namespace {

constexpr std::size_t kShortestPath = 5;

}  // namespace

void OpenAdBridge::load(const std::string& path, bool /*isCache*/) {
    if (path.size() < kShortestPath) callbackLoadFail("Path not correct");
}

void OpenAdBridge::onMessage(std::string_view method, const std::string& text) {
    if (method == "iOSCBLoaded") callbackLoaded();
    if (method == "iOSCBLoadFail") callbackLoadFail(text);
    if (method == "iOSCBOpen") callbackOpen();
    if (method == "iOSCBClose") callbackClose();
}

}  // namespace funfair
