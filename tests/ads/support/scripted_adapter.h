/*
 * Stands in for an advertising network whose behaviour a test sets through public fields. Loads
 * are recorded and answered in the next frame with loadOutcome, but they never add to ready, which
 * the test fills itself. A full-screen show succeeds only if its format is in ready and refuses is
 * false, and then leaves its callback in shown. From there the test plays the network by calling
 * shown with the states it wants.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "ads/ads_base.h"
#include "ads/native/ads_native_object.h"

namespace funfair {

/// A network that does as a test tells it, and writes down what it is asked: "3 showFull full_Next".
class ScriptedAdapter : public AdsBase {
public:
    // Not owned. It must be set before the first recorded call, since note writes through it.
    // Adapters that share a list are told apart by the number at the front of each entry.
    std::vector<std::string>* calls = nullptr;

    /// The formats that it has loaded: "Full", "Gift", "NativeFull", "OpenAd", "CollapseBanner".
    std::set<std::string> ready;
    bool isHighPriority = false;
    /// Its show calls answer false although it is ready.
    bool refuses = false;
    /// What its loads and banners hear in the next frame. AdNone for silence.
    AdState loadOutcome = AdLoadFail;

    /// Of the last show, for the test to answer.
    AdCallback shown;
    // Formats whose show call has no delay set it to 0.
    float lastDelay = 0;
    // Set by showNative, and not cleared by freeNative.
    Ref<AdsNativeObject> nativeView;

    std::string getName() const override { return "scripted"; }
    void initAds() override { note("InitAds"); }

    void loadFull(const std::string& name, AdCallback cb) override { load("loadFull", name, cb); }
    void loadGift(const std::string& name, AdCallback cb) override { load("loadGift", name, cb); }
    void loadNativeFull(const std::string& name, AdCallback cb) override { load("loadNativeFull", name, cb); }
    void loadOpenAd(const std::string& name, AdCallback cb) override { load("loadOpenAd", name, cb); }
    void loadBanner(const std::string& name, bool, AdCallback cb) override { load("loadBanner", name, cb); }
    void loadCollapseBanner(const std::string& name, AdCallback cb) override { load("loadCollapseBanner", name, cb); }
    // Recorded as "loadNtCl", the name a test must look for.
    void loadNativeCl(const std::string& name, AdCallback cb) override { load("loadNtCl", name, cb); }

    int getFullLoaded(const std::string&) override { return ready.contains("Full"); }
    // 0 without a gift, 1 with one, and 2 if isHighPriority is also set.
    int getGiftLoaded(const std::string&) override { return ready.contains("Gift") ? 1 + isHighPriority : 0; }
    int getNativeFullLoaded(const std::string&) override { return ready.contains("NativeFull"); }
    int getOpenAdLoaded(const std::string&) override { return ready.contains("OpenAd"); }

    bool showFull(const std::string& name, bool, float delay, AdCallback cb) override {
        return show("Full", name, delay, cb);
    }
    bool showGift(const std::string& name, float delay, AdCallback cb) override {
        return show("Gift", name, delay, cb);
    }
    bool showNativeFull(const std::string& name, bool, int, int delay, bool, AdCallback cb) override {
        return show("NativeFull", name, delay, cb);
    }
    bool showOpenAd(const std::string& name, bool, bool, AdCallback cb) override { return show("OpenAd", name, 0, cb); }
    bool showCollapseBanner(const std::string& name, const std::string&, int, int, float, AdCallback cb) override {
        return show("CollapseBanner", name, 0, cb);
    }
    // Answers by itself through loadOutcome, without regard to ready or refuses.
    bool showBanner(const std::string& name, bool, int, int, AdCallback cb, float, bool) override;
    // Succeeds whatever ready and refuses say, and drops its callback, so the caller hears no
    // states.
    bool showRectBanner(const std::string& name, int, float, float, float, AdCallback) override {
        return note("showRectBanner", name);
    }
    bool showNativeCl(const std::string& name, int, int, float, AdCallback) override { return note("showNtCl", name); }
    bool showNative(const std::string& name, Ref<AdsNativeObject> view, bool isRefresh, AdCallback cb) override;

    void hideBanner() override { note("hideBanner"); }
    void destroyBanner() override { note("destroyBanner"); }
    void hideCollapseBanner() override { note("hideCollapseBanner"); }
    void hideRectBanner() override { note("hideRectBanner"); }
    void freeNative(Ref<AdsNativeObject>) override { note("freeNative"); }
    // Nothing is recorded and ready is left alone, so a loaded format stays loaded until the test
    // removes it.
    void clearCurrentFull(const std::string&) override {}
    void clearCurrentGift(const std::string&) override {}

    void checkFloorInitRemote() override { note("checkFloorInitRemote"); }
    void setConfigNativeFull(const std::string& text) override { note("setCfNtFull", text); }
    void initIdLow(const std::string& text) override { note("initIdLow", text); }
    void initFull() override { note("initFull"); }

private:
    // There is no SDK to wait for, so the adapter is enabled at once.
    void adsAwake() override { isEnable = true; }
    // The loads above answer from loadOutcome directly, so no placement's ladder is walked.
    void tryLoadBanner(AdPlacementBanner&) override {}
    void tryLoadFull(AdPlacementFull&) override {}
    void tryloadGift(AdPlacementFull&) override {}

    bool note(std::string_view call, std::string_view argument = {});
    void load(std::string_view call, const std::string& name, AdCallback cb);
    bool show(const std::string& format, const std::string& name, float delay, AdCallback cb);
};

}  // namespace funfair
