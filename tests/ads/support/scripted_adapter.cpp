/*
 * Records what the facade asks of a scripted network, and either answers in the next frame or
 * keeps the callback for the test to answer.
 */
#include "ads/support/scripted_adapter.h"

#include "ads/ads_helper.h"

namespace funfair {

bool ScriptedAdapter::note(std::string_view call, std::string_view argument) {
    calls->push_back(fmt::format("{} {}{}{}", adsType, call, argument.empty() ? "" : " ", argument));
    return true;
}

void ScriptedAdapter::load(std::string_view call, const std::string& name, AdCallback cb) {
    note(call, name);
    // The outcome is copied now, so changing loadOutcome later does not alter a reply already on
    // its way.
    if (loadOutcome != AdNone) after(0, [cb, outcome = loadOutcome] { cb(outcome); });
}

bool ScriptedAdapter::show(const std::string& format, const std::string& name, float delay, AdCallback cb) {
    // A refused show leaves no record, and shown and lastDelay stay those of the show before.
    if (!ready.contains(format) || refuses) return false;
    shown = std::move(cb);
    lastDelay = delay;
    return note("show" + format, name);
}

bool ScriptedAdapter::showBanner(const std::string& name, bool, int, int, AdCallback cb, float, bool) {
    const auto report = [this, cb](AdState state) {
        // The facade hears first, then the caller. Here anything but AdLoadOk counts as a failure.
        state == AdLoadOk ? advHelper->onBannerLoadOk(adsType) : advHelper->onBannerLoadFail(adsType);
        cb(state);
    };
    load("showBanner", name, {this, report});
    return false;
}

bool ScriptedAdapter::showNative(const std::string& name, Ref<AdsNativeObject> view, bool isRefresh, AdCallback cb) {
    nativeView = view;
    shown = std::move(cb);
    note(isRefresh ? "refreshNative" : "showNative", name);
    return false;
}

}  // namespace funfair
