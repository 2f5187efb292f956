#include "ads/support/scripted_adapter.h"

#include "ads/ads_helper.h"

namespace funfair {

bool ScriptedAdapter::note(std::string_view call, std::string_view argument) {
    calls->push_back(fmt::format("{} {}{}{}", adsType, call, argument.empty() ? "" : " ", argument));
    return true;
}

void ScriptedAdapter::load(std::string_view call, const std::string& name, AdCallBack cb) {
    note(call, name);
    if (loadOutcome != AD_NONE) after(0, [cb, outcome = loadOutcome] { cb(outcome); });
}

bool ScriptedAdapter::show(const std::string& format, const std::string& name, float delay, AdCallBack cb) {
    if (!ready.contains(format) || refuses) return false;
    shown = std::move(cb);
    lastDelay = delay;
    return note("show" + format, name);
}

bool ScriptedAdapter::showBanner(const std::string& name, bool, int, int, AdCallBack cb, float, bool) {
    const auto report = [this, cb](AD_State state) {
        state == AD_LOAD_OK ? advhelper->onBannerLoadOk(adsType) : advhelper->onBannerLoadFail(adsType);
        cb(state);
    };
    load("showBanner", name, {this, report});
    return false;
}

bool ScriptedAdapter::showNative(const std::string& name, Ref<AdsNativeObject> view, bool isRefresh, AdCallBack cb) {
    nativeView = view;
    shown = std::move(cb);
    note(isRefresh ? "refreshNative" : "showNative", name);
    return false;
}

}  // namespace funfair
