#pragma once

#include <optional>

#include "ads/adapters/bridge_events.h"
#include "ads/ads_base.h"

namespace funfair {

/// One kind of AdMob banner: its walk down a ladder, which neither waits nor retries, its show and its reload. The
/// plug-in is asked to show a banner even before it has loaded, and draws it when it can. As it stands this is the
/// rectangle; the other kinds add to it.
class BannerSlot : public Tracked {
public:
    /// As `getPlacementBanner` numbers them.
    enum class Kind { Normal = 0, Collapsible = 1, Rectangle = 2 };
    /// Asks the plug-in to show the banner of this placement.
    using ShowCall = std::function<void(const std::string& name)>;

    BannerSlot(AdsBase& adapter, Kind kind) : adapter_(adapter), kind_(kind) {}

    /// The ladders are new, so the next failure starts again at rung 0.
    bool isNew = true;

    /// Follows the bridge's events for as long as the slot lives.
    virtual void listen(FormatEvents& events);

    /// Begins a walk, each step of which calls the adapter's `try...` operation of the kind. A walk that is under way
    /// goes on, and answers `cb` instead.
    virtual void load(const std::string& placement, AdCallback cb);
    /// For that operation: the id to ask the plug-in for. With none the load has failed.
    std::optional<std::string> takeRung(AdPlacementBanner& adpl);
    /// True, with AdShow, if one had loaded before. Otherwise `cb` hears how the load ends.
    bool show(const std::string& placement, int pos, AdCallback cb, const ShowCall& ask);

protected:
    AdPlacementBanner* lookUp(const std::string& placement);
    AdPlacementBanner* recordOf(const AdReport& report) const;
    /// Loads from rung 0 in a moment, leaving the present banner up.
    virtual void reload(AdPlacementBanner& adpl);

    /// A show found a rung that had loaded before.
    virtual void onLoadedRungShown() {}
    /// Whether a walk may go on to the ladder's current rung.
    virtual bool allowsRung(const AdPlacementBanner&) const { return true; }
    /// These three surround the answer to the caller.
    virtual void beforeLoadOk(AdPlacementBanner&, bool /*wasLoading*/) {}
    virtual void afterLoadOk() {}
    virtual void afterLastRung(AdPlacementBanner&) {}

    AdsBase& adapter_;
    Subscriptions subscriptions_;

private:
    void tryLoad(AdPlacementBanner& adpl);
    void onLoaded(const AdReport& report);
    void onLoadFail(const AdReport& report);

    const Kind kind_;
};

/// The normal banner takes the place of other networks' banners, and reports to the facade's watchdog.
class NormalBannerSlot : public BannerSlot {
public:
    explicit NormalBannerSlot(AdsBase& adapter) : BannerSlot(adapter, Kind::Normal) {}

    /// The last show wants only rungs of high priority.
    bool isShowHighPriorityBanner = false;

private:
    void onLoadedRungShown() override;
    bool allowsRung(const AdPlacementBanner& adpl) const override;
    void beforeLoadOk(AdPlacementBanner& adpl, bool wasLoading) override;
    void afterLoadOk() override;
    void afterLastRung(AdPlacementBanner& adpl) override;
};

}  // namespace funfair
