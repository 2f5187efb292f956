#pragma once

#include "ads/adapters/plugin_bridge.h"

// An app-open advertisement that is addressed by a path. No plug-in stands behind it.
namespace funfair {

class OpenAdPlugin {
public:
    virtual ~OpenAdPlugin() = default;

    virtual void load(const std::string& path, bool isCache) = 0;
    virtual bool show(const std::string& path, int flagBtNo, int isFull) = 0;
    virtual void loadAndShow(const std::string& path, bool isCache, int flagBtNo, int isFull) = 0;
};

/// Raises the events of `events.onOpenAd` at once, on the calling thread.
class OpenAdBridge : public SingleBridge<OpenAdBridge> {
public:
    static constexpr const char* kObjectName = "MyAdsOpenBridge";

    /// Only refuses a path that is too short to be one.
    void load(const std::string& path, bool isCache);
    bool show(const std::string& /*path*/, int /*flagBtNo*/, int /*isFull*/) { return false; }
    void loadAndShow(const std::string& /*path*/, bool /*isCache*/, int /*flagBtNo*/, int /*isFull*/) {}

    void callbackLoaded() { events.onOpenAd.loaded.raise({}); }
    void callbackLoadFail(const std::string& err) { events.onOpenAd.loadFail.raise({.err = err}); }
    void callbackOpen() { events.onOpenAd.showed.raise({}); }
    void callbackClose() { events.onOpenAd.dismissed.raise({}); }

    void onMessage(std::string_view method, const std::string& text) override;
};

/// For the main thread.
class OpenAdAndroid : public OpenAdPlugin {
public:
    void load(const std::string&, bool) override {}
    bool show(const std::string&, int, int) override { return false; }
    void loadAndShow(const std::string&, bool, int, int) override {}

    // These reach the bridge, if there is one.
    void onLoaded() { tell(&OpenAdBridge::callbackLoaded); }
    void onLoadFail(const std::string& err) { tell(&OpenAdBridge::callbackLoadFail, err); }
    void onStart() { tell(&OpenAdBridge::callbackOpen); }
    void onClose() { tell(&OpenAdBridge::callbackClose); }

private:
    static void tell(auto operation, const auto&... args) {
        if (OpenAdBridge::instance) (*OpenAdBridge::instance.*operation)(args...);
    }
};

}  // namespace funfair
