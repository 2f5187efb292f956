/*
 * Reads groups of unit ids into listIds at the start, from the stored setting or else from the
 * device member, and rewrites each request to the standard size before the pool looks for a
 * billboard.
 */
#include "ads/ingame/billboards/google_helper.h"

#include "ads/ingame/billboards/click_guard.h"
#include "ads/object_ads_config.h"
#include "engine/core/strings.h"
#include "foundation/settings/settings_store.h"
#include "platform/device.h"

namespace funfair {
namespace {

const DeviceMember kImmersiveUnit("admob_immersive_id", std::string(kAdmobIdPrefix) + "5102846139257031/7148203955");

}  // namespace

void GoogleHelper::onAwake() {
    instance = this;
    guard_ = object().add<ClickGuard>("Google_onclick", kGuardMask);
    DormantProvider::onAwake();
}

void GoogleHelper::onStart() {
    initListIds(SettingsStore::instance().getString("mem_list_immirsive", kImmersiveUnit.text()));
}

Ref<BaseAdCanvasObject> GoogleHelper::getAdsWithType(const BillboardRequest& request) {
    return DormantProvider::getAdsWithType(standardised(request));
}

void GoogleHelper::initListIds(std::string_view slist) {
    // A new list replaces the old one. For example, "a;b#c" gives two groups, the first with a and
    // b, the second with c.
    listIds.clear();
    for (const std::string& group : strings::split(slist, "#")) listIds.push_back({strings::split(group, ";")});
}

void GoogleHelper::onclickGoogle() {
    guard_->click();
}

}  // namespace funfair
