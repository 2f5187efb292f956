// AdsHelper: the normal banner with its watchdog, the collapsible banner and the rectangle.

#include "ads/ads_base.h"
#include "ads/ads_helper.h"
#include "ads/placement_names.h"
#include "analytics/firebase_helper.h"
#include "engine/core/screen.h"
#include "engine/net/http.h"
#include "engine/storage/settings.h"
#include "engine/ui/box.h"
#include "foundation/settings/game_resources.h"
#include "foundation/util/sdk_helpers.h"

namespace funfair {
namespace {

constexpr float kDpPerInch = 160;
constexpr int kBannerHeightDp = 50;
/// How far the backing shows beyond the banner, in pixels.
constexpr float kBackingMargin = 2;

// The watchdog's interval is in seconds, but the two ages it compares are in milliseconds, like
// now().
constexpr float kWatchdogSeconds = 20;
constexpr int kLoadIsStaleMillis = 60000;
constexpr int kRetryMillis = 20000;

// The backing may be missing, since the facade gets it from outside.
void hide(Ref<Object> backing) {
    if (backing) backing->setActive(false);
}

std::int64_t unixSeconds() {
    return SdkHelpers::currentTimeMillis() / 1000;
}

}  // namespace

// A dp is a 160th of an inch, so 50 dp on a 320 dpi screen are 320 * 50 / 160 = 100 pixels.
float AdsHelper::getBannerSize(int bannerSize) {
    return SdkHelpers::screenDpi() * bannerSize / kDpPerInch;
}

void AdsHelper::showBanner(std::string_view name, BannerPosition location, AppOpenAdOrientation orientation,
                           bool isCollapse, int width, float dxCenter) {
    // Copied before banner_ is overwritten, because replayBanner passes a name that lies in
    // banner_ itself.
    const std::string placement = withPrefixFor("cl_", "bn_", name);
    hide(imageBgBanner);
    if (isBarred(kBanners) || SdkHelpers::getAndroidBuildVersion() < Settings::getInt("android_build_ver_show_bn"))
        return;
    placeBannerBacking(location, width);

    // The request is recorded even before the networks are ready. It is then marked as waiting,
    // and onAdsInitSuc replays it with the kept isCollapse. The 0 is the vertical offset, which
    // only the rectangle uses.
    banner_ = {placement, location, static_cast<float>(width), dxCenter, 0, !isInitSuc_};
    isShowBanner = true;
    bnIsCl_ = false;
    bnOrientation = orientation;
    bnNmIsCl_ = isCollapse;
    if (bannerOrder().isEmpty()) buildBannerOrder();
    // Each request starts the walk through the networks afresh, so one that failed earlier gets
    // another chance.
    walkBn_.beginLoad(bannerOrder());
    if (isInitSuc_) showBnCircle(placement, isCollapse);
}

void AdsHelper::replayBanner(bool isCollapse) {
    showBanner(banner_.placement, banner_.pos, bnOrientation, isCollapse, banner_.width, banner_.dxCenter);
}

// Places the backing in fractions of the screen and does not show it. With a width of 320 dp at
// 320 dpi on a screen 1080 pixels wide, the banner has 640 pixels, dx is 322 / 1080 or about 0.3,
// and the backing spans about 0.2 to 0.8. Positions other than Top put it at the bottom edge.
void AdsHelper::placeBannerBacking(BannerPosition location, int width) {
    if (!imageBgBanner || width <= 0) return;
    const float dx = (getBannerSize(width) / 2 + kBackingMargin) / Screen::width();
    const float dy = (getBannerSize(kBannerHeightDp) + kBackingMargin) / Screen::height();
    const float bottom = location == BannerPosition::Top ? 1 - dy : 0;
    imageBgBanner->get<ui::Box>()->setPlace(ui::region({0.5f - dx, bottom}, {0.5f + dx, bottom + dy}));
}

/// Asks the next network of the walk.
void AdsHelper::showBnCircle(const std::string& placement, bool isCollapse) {
    // Every failed load leads back here through onBannerState, until the walk has no network left
    // and the error is logged.
    const std::optional<int> id = walkBn_.nextBanner(bannerOrder());
    if (!id) return FirebaseHelper::logEvent("ErrShowBanner");

    const Ref<AdsBase> adapter = *listAds_.find(*id);
    bnCurrentShow = adapter->adsType;
    const auto onState = [=, this](AdState state) { onBannerState(placement, isCollapse, state); };
    adapter->showBanner(placement, isCollapse, static_cast<int>(banner_.pos), banner_.width, {this, onState},
                        banner_.dxCenter);
    // The native collapsible is loaded alongside the banner, so that it can be shown when the
    // banner reports success.
    if (isShowBanner && isCollapse && !bnIsCl_ && adsAdmobMy) adsAdmobMy->loadNativeCl(placement, {});
    // The exchange lets the watchdog start only once. Both times begin at now, so that it does not
    // take an unset time for a very old one.
    if (!std::exchange(isCallReloadBanner_, true)) {
        tbnLoadFail_ = tbnLoadOk_ = now();
        run(watchBanner());
    }
}

// A failure moves on to the next network only while the banner is still wanted; after it has been
// taken down, the walk ends here. A success either takes the normal banner down, if bnIsCl_ is
// set, or adds the native collapsible if one was asked for.
void AdsHelper::onBannerState(const std::string& placement, bool isCollapse, AdState state) {
    if (state == AdLoadFail && isShowBanner) return showBnCircle(placement, isCollapse);
    if (state != AdLoadOk) return;
    if (bnIsCl_) return hideBanner();
    if (isShowBanner && isCollapse && adsAdmobMy) {
        adsAdmobMy->showNativeCl(placement, static_cast<int>(banner_.pos), banner_.width, banner_.dxCenter, {});
    }
}

/// Tries again and again until the first banner of the run has loaded.
Routine AdsHelper::watchBanner() {
    // The retries end with the first successful load, but the loop itself runs until
    // advertisements are removed. A continue still evaluates the condition at the bottom. The
    // status is 1 after a success, -1 after a failure and 0 once the watchdog has dealt with
    // either.
    do {
        co_await seconds(kWatchdogSeconds);
        if (!Http::isReachable()) continue;
        if (statusLoadBanner_ == 1 && now() - tbnLoadOk_ > kLoadIsStaleMillis) {
            statusLoadBanner_ = 0;
            tbnLoadOk_ = tbnLoadFail_ = now();
        } else if (statusLoadBanner_ == -1 && now() - tbnLoadFail_ >= kRetryMillis && !isLoadBannerok_) {
            // The age is tested only on waking: a failure 5 seconds before one wake is too young
            // then and is retried at the next, when it is 25 seconds old.
            statusLoadBanner_ = 0;
            tbnLoadFail_ = now();
            if (!isShowBanner) continue;
            // Taking the banner down clears isShowBanner, so the test must come before it. The
            // placement, position and width in banner_ survive, and the replay uses them.
            destroyBanner();
            replayBanner(false);
        }
    } while (!isRemoveAds(0));
}

void AdsHelper::onBannerLoadOk(int /*adsType*/) {
    tbnLoadOk_ = tbnLoadFail_ = now();
    statusLoadBanner_ = 1;
    isLoadBannerok_ = true;
}

void AdsHelper::onBannerLoadFail(int /*adsType*/) {
    // Only the first of several failures in a row sets the time. Failures at 0, 8 and 16 seconds
    // leave it at 0, so repeated failures do not put off the retry.
    if (std::exchange(statusLoadBanner_, -1) != -1) tbnLoadFail_ = now();
}

void AdsHelper::onGetBanner(int adType, Rect rect) {
    Log::debug("a banner of kind {} stands at ({}, {}), {} by {}", adType, rect.min.x, rect.min.y, rect.size().x,
               rect.size().y);
    callbackGetHighBanner(adType, rect);
}

void AdsHelper::hideOtherBanner(int typeAdsShow) {
    for (const auto& [id, adapter] : listAds_) {
        // The comparison is by adsType and not by the key of the list, so adapters that share a
        // type stay together.
        if (adapter->adsType != typeAdsShow) adapter->hideBanner();
    }
}

void AdsHelper::hideBanner(int /*type*/) {
    takeBannerDown(false);
}

void AdsHelper::destroyBanner() {
    takeBannerDown(true);
}

void AdsHelper::takeBannerDown(bool isDestroy) {
    hide(imageBgBanner);
    // Clearing the waiting mark also cancels a banner asked for before the networks were ready,
    // and clearing isShowBanner stops a walk still under way.
    isShowBanner = banner_.isWaiting = false;
    // Every adapter is told, not just the current one, since the walk may have asked several.
    for (const auto& [id, adapter] : listAds_) {
        adapter->hideBanner();
        if (isDestroy) adapter->destroyBanner();
    }
    if (adsAdmobMy) adsAdmobMy->hideNativeCl();
}

bool AdsHelper::showBannerCollapse(std::string_view name, std::string fallbackPlacement, BannerPosition location,
                                   AppOpenAdOrientation orientation, int width, float dxCenter, int dfFlagShow,
                                   int lvShow) {
    const std::string placement = withPrefix("cl_", name);
    if (isBarred(kBanners)) {
        hide(imageBgBanner);
        return false;
    }
    collapsible_ = {placement, location, static_cast<float>(width), dxCenter, 0, collapsible_.isWaiting};
    // Kept here because onAdsInitSuc takes the fallback from banner_ when it repeats a waiting
    // request.
    banner_.placement = fallbackPlacement;
    bnOrientation = orientation;
    const auto showNormal = [=, this](bool asStandIn) {
        showBanner(fallbackPlacement, location, orientation, false, width, dxCenter);
        // Set after showBanner, which clears the flag.
        if (asStandIn) bnIsCl_ = true;
        return asStandIn;
    };

    AdConfigPlacement* rule = getConfigAdsPlacement(placement, dfFlagShow);
    if (!rule || rule->flagShow == 0) {
        hideBannerCollapse(false);
        return showNormal(false);
    }
    if (!passesCollapseRule(*rule, lvShow)) return showNormal(false);
    // A request that comes too early counts as accepted. onAdsInitSuc repeats the whole call, so
    // the rule is then checked again.
    collapsible_.isWaiting = !isInitSuc_;
    if (!isInitSuc_) return true;
    bnIsCl_ = true;
    if (!adsAdmobMy) return showNormal(false);

    const auto onState = [this, showNormal, hasFailed = std::make_shared<bool>()](AdState state) {
        if (state == AdLoadOk) return bnIsCl_ ? hideBanner() : hideBannerCollapse(false);
        if (state == AdLoadFail && !std::exchange(*hasFailed, true)) showNormal(true);
    };
    const bool shown = adsAdmobMy->showCollapseBanner(placement, fallbackPlacement, static_cast<int>(location), width,
                                                      dxCenter, {this, onState});
    // The rule is charged before the result is looked at, so a refused show also uses up a count
    // and restarts the delay.
    deltaloverCountCl_ = 0;
    rule->timeShow = unixSeconds();
    ++rule->countShow;
    if (!shown) return showNormal(true);
    hideBanner();
    return true;
}

/// The gates of a collapsible banner. It counts the request.
bool AdsHelper::passesCollapseRule(AdConfigPlacement& rule, int lvShow) {
    const int level = GameResources::getLevel(LevelType::Normal);
    if (level < rule.levelStart) return false;
    // An lvShow of -1 stands for the player's current level. The count belongs to one level and
    // starts again at 0 when that changes.
    if (lvShow == -1) lvShow = level;
    if (lvShow != rule.level4countShow) {
        rule.level4countShow = lvShow;
        rule.countShow = 0;
    } else if (rule.countShow > rule.maxShow) {
        return false;
    }
    // The delay is in whole seconds. A request that comes too soon leaves here, so it does not add
    // to the interval count below.
    if (unixSeconds() - rule.timeShow < rule.delTime) return false;
    if (rule.applyInterval != 1) return true;

    // The count grows with each request and goes back to 0 at a show. With a delta4Show of 3, two
    // requests are refused and the third passes. The first range that holds the level decides, its
    // end excluded; a level outside all ranges passes.
    ++deltaloverCountCl_;
    for (const IntervalLevelShowfull& interval : currentConfig.clListIntervalShow) {
        if (interval.startLevel <= lvShow && lvShow < interval.endLevel)
            return deltaloverCountCl_ >= interval.delta4Show;
    }
    return true;
}

// Loads ahead without charging the rule: neither the counts nor the time change, and the delay and
// interval are not looked at. A request before the networks are ready is dropped and not kept for
// later.
void AdsHelper::loadBannerCollapse(std::string_view name, AppOpenAdOrientation, int /*width*/, float /*dxCenter*/,
                                   int dfFlagShow, int lvShow) {
    const std::string placement = withPrefix("cl_", name);
    if (isBarred(kBanners)) return;
    const AdConfigPlacement* rule = getConfigAdsPlacement(placement, dfFlagShow);
    if (!rule || !isInitSuc_ || rule->flagShow <= 0 || !adsAdmobMy) return;
    const int level = GameResources::getLevel(LevelType::Normal);
    if (level < rule->levelStart) return;
    // The limit applies only if the stored count belongs to this level; for another level a show
    // would reset it first.
    if ((lvShow == -1 ? level : lvShow) == rule->level4countShow && rule->countShow > rule->maxShow) return;
    if (rule->typeAd != 0) return adsAdmobMy->loadNativeCl(placement, {});
    adsAdmobMy->loadCollapseBanner(placement, {});
}

void AdsHelper::hideBannerCollapse(bool isDestroy) {
    // Cleared before the adapter is looked at, so that a waiting request is cancelled even without
    // one.
    collapsible_.isWaiting = false;
    if (!adsAdmobMy) return;
    if (isDestroy) return adsAdmobMy->destroyCollapseBanner();
    adsAdmobMy->hideCollapseBanner();
}

void AdsHelper::showBannerRect(std::string_view name, BannerPosition location, float width, float dxCenter,
                               float dyVertical, int dfFlagShow) {
    const std::string placement = withPrefix("rect_", name);
    if (isBarred(kBanners)) return;
    const AdConfigPlacement* rule = getConfigAdsPlacement(placement, dfFlagShow);
    if (!rule || rule->flagShow == 0) return;
    // Recorded only after the rule has allowed it, so a barred rectangle never waits for the
    // networks.
    rectangle_ = {placement, location, width, dxCenter, dyVertical, !isInitSuc_};
    if (!isInitSuc_ || !adsAdmobMy) return;
    adsAdmobMy->showRectBanner(placement, static_cast<int>(location), width, dxCenter, dyVertical,
                               {this, [](AdState) {}});
}

void AdsHelper::hideBannerRect() {
    rectangle_.isWaiting = false;
    if (adsAdmobMy) adsAdmobMy->hideRectBanner();
}

void AdsHelper::onAdsInitSuc() {
    // Set first, because the calls below test it and would otherwise only mark their requests as
    // waiting again.
    isInitSuc_ = true;
    if (std::exchange(banner_.isWaiting, false)) replayBanner(bnNmIsCl_);
    if (std::exchange(collapsible_.isWaiting, false)) {
        showBannerCollapse(collapsible_.placement, banner_.placement, collapsible_.pos, bnOrientation,
                           collapsible_.width, collapsible_.dxCenter);
    }
    // The record does not hold the default flag of the first request, so 1 is passed in its place.
    if (std::exchange(rectangle_.isWaiting, false)) {
        showBannerRect(rectangle_.placement, rectangle_.pos, rectangle_.width, rectangle_.dxCenter,
                       rectangle_.dyVertical, 1);
    }
}

}  // namespace funfair
