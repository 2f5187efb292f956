/*
 * Plays an ad network whose results come from the device description. A full-screen load puts its
 * listener in held_, and a show takes it out again and opens the ad screen; a banner load and a
 * request for a place both end in redraw, which needs the two of them. Steps reach a listener
 * through tell, which queues them, so callers get their return value before any step is heard.
 */
#include "desktop/stand_ins/ad_networks/ad_server.h"

#include "desktop/stand_ins/ad_screen.h"
#include "platform/device.h"

namespace funfair::desktop {

using enum AdStep;

std::int64_t microsPaidFor(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return 12000;
        case AdFormat::Interstitial: return 8000;
        case AdFormat::AppOpen:
        case AdFormat::NativeFull: return 4000;
        default: return 500;
    }
}

AdServer::~AdServer() {
    for (const auto& [format, banner] : banners_) {
        if (banner.view) banner.view->destroy();
    }
}

AdOutcome AdServer::outcome(AdFormat format) const {
    return Device::outcome(target(), format);
}

void AdServer::tell(const Listener& listener, std::initializer_list<AdStep> steps) {
    for (const AdStep step : steps) later([listener, step] { listener(step); });
}

void AdServer::answerLoad(AdFormat format, Listener listener, std::function<void()> onFilled) {
    if (outcome(format) == AdOutcome::Silent) return;
    if (outcome(format) == AdOutcome::NoFill) return tell(listener, {LoadFailed});
    // Queued ahead of Loaded, so a listener that shows the advertisement as soon as it hears
    // Loaded finds it in held_.
    later(std::move(onFilled));
    tell(listener, {Loaded});
}

void AdServer::load(AdFormat format, const std::string& key, Listener listener) {
    answerLoad(format, listener, [=, this] { held_[{format, key}] = listener; });
}

bool AdServer::canShow(AdFormat format, const std::string& key) const {
    // The description may have changed since the load.
    return held_.contains({format, key}) && outcome(format) != AdOutcome::Refuse &&
           outcome(format) != AdOutcome::NoFill;
}

bool AdServer::show(AdFormat format, const std::string& key, float delay) {
    if (!canShow(format, key)) return false;
    // Taken out before the outcome is looked at, so a silent or failed show uses the advertisement
    // up too, and the next show needs a new load.
    const Listener listener = held_.extract({format, key}).mapped();
    if (outcome(format) == AdOutcome::Silent) return true;
    if (outcome(format) == AdOutcome::FailShow) {
        tell(listener, {ShowFailed});
    } else if (delay > 0) {
        after(delay, [=, this] { open(format, listener); });
    } else {
        open(format, listener);
    }
    return true;
}

void AdServer::open(AdFormat format, const Listener& listener) {
    const bool pays = format == AdFormat::Rewarded && outcome(format) != AdOutcome::Skip;
    const auto onClosed = [=, this](bool ranToItsEnd) {
        if (pays && ranToItsEnd) tell(listener, {Rewarded});
        tell(listener, {Dismissed});
    };
    showAdScreen(target(), format, {this, onClosed});
    tell(listener, {Shown, Impression, Paid});
}

void AdServer::loadBanner(AdFormat format, Listener listener) {
    answerLoad(format, listener, [=, this] {
        banners_[format].listener = listener;
        banners_[format].isFresh = true;
        redraw(format);
    });
}

bool AdServer::showBanner(AdFormat format, const BannerPlace& place) {
    Banner& banner = banners_[format];
    // The new place is stored and compared with the old one, so asking again for the same place
    // leaves the view alone, while a changed place, or the first after hiding, redraws it.
    if (std::exchange(banner.wantedAt, place) != place) redraw(format);
    return !!banner.view;
}

void AdServer::hideBanner(AdFormat format) {
    banners_[format].wantedAt.reset();
    redraw(format);
}

void AdServer::destroyBanner(AdFormat format) {
    hideBanner(format);
    banners_.erase(format);
}

void AdServer::redraw(AdFormat format) {
    Banner& banner = banners_[format];
    // An expanded view that is still open raises Dismissed here, to the listener it was drawn
    // with, even if a new load has replaced banner.listener.
    if (banner.view) removeBannerView(*std::exchange(banner.view, {}));
    const bool willShow = outcome(format) != AdOutcome::Refuse && outcome(format) != AdOutcome::FailShow;
    if (!banner.wantedAt || !banner.listener || !willShow) return;

    const auto telling = [&](AdStep step) {
        return Callback<>(this, [this, step, listener = banner.listener] { tell(listener, {step}); });
    };
    // Reached only when a view goes up, so a load that fills before it is wanted stays fresh.
    // After load, show, hide and show again, Impression and Paid have been told once.
    const bool isFresh = std::exchange(banner.isFresh, false);
    const bool expands = isFresh && format == AdFormat::Collapsible;
    banner.view =
        showBannerView(target(), format, *banner.wantedAt, telling(Clicked), expands ? telling(Dismissed) : nullptr);
    if (expands) tell(banner.listener, {Shown});
    if (isFresh) tell(banner.listener, {Impression, Paid});
}

}  // namespace funfair::desktop
