#pragma once

#include "ads/admob/banner_slot.h"

namespace funfair {

/// The collapsible banner: it reloads on a timer, and gives way to the normal banner when it has nothing to show or,
/// if its placement's rule says so, when its expanded view is closed.
class CollapsibleSlot : public BannerSlot {
public:
    explicit CollapsibleSlot(AdsBase& adapter) : BannerSlot(adapter, Kind::Collapsible) {}

    /// The `flagShow` of the placement's rule at the last show; -1 if it has none.
    int flagChangecl2Nm = 0;
    float bnClDxCenter = 0;
    bool isShowingCollapse = false;

    void listen(FormatEvents& events) override;
    void load(const std::string& placement, AdCallback cb) override;
    /// Call it every frame.
    void runReloadTimer();

private:
    enum class Status { Nothing, Loaded, Clicked };

    void reload(AdPlacementBanner& adpl) override;
    void onLoadedRungShown() override { isShowingCollapse = true; }
    void beforeLoadOk(AdPlacementBanner& adpl, bool wasLoading) override;
    void afterLoadOk() override;
    void afterLastRung(AdPlacementBanner& adpl) override;

    void onExpanded();
    void onCollapsed(const AdReport& report);
    bool pausesWhileExpanded() const;
    void giveWay(const AdPlacementBanner& adpl, BannerPosition pos);

    /// Seconds of game time since the banner on show was loaded; none while the timer is stopped.
    std::optional<float> tShowBannerCl_;
    Status statusShowCl_ = Status::Nothing;
    /// Expansions that have not been closed.
    int statusClViewShow_ = 0;
};

}  // namespace funfair
