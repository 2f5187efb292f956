#pragma once

#include <functional>
#include <optional>

#include "ads/adapters/bridge_events.h"
#include "ads/ads_base.h"

namespace funfair {

enum class FullScreenFormat { OpenAd, NativeFull, Interstitial, Rewarded };

/// Where the networks differ.
struct FullScreenPolicy {
    /// A rung whose id lacks it ends the load, silently.
    std::string_view idPrefix;
    /// The network's answers name their placement. Otherwise they are about the format's default one.
    bool namesPlacements = false;
    /// The advertisement counts as gone when its show starts, not when it ends.
    bool unloadsAtShow = false;
    /// The network loads the next one unasked, so the end of a show says nothing about what is loaded.
    bool loadsByItself = false;
};

/// One full-screen format of one adapter: the walk down a ladder, the show, the close and the reward. It keeps the
/// state of the placements and answers the callers; the adapter only speaks to the network.
class FullScreenSlot : public Tracked {
public:
    /// Asks the network to show what it loaded for this placement, and tells whether it will.
    using ShowCall = std::function<bool(const std::string& name)>;

    FullScreenSlot(AdsBase& adapter, FullScreenFormat format, FullScreenPolicy policy = {});

    /// The ladders changed under a load, whose next failure therefore starts again at rung 0.
    bool isNew = false;

    /// Begins a walk, each step of which calls the adapter's `try...` operation of the format.
    void load(const std::string& placement, AdCallback cb);
    /// For that operation: the id to ask the network for now. With none the load is over.
    std::optional<std::string> takeRung(AdPlacementFull& adpl);
    /// The same for a network that picks the unit itself: whether to ask.
    bool takeAttempt(AdPlacementFull& adpl);

    /// 0, 1, or for interstitials and rewarded advertisements 2 from a rung of high priority.
    int readiness(const std::string& placement);
    /// False leaves everything as it was. A delayed show that the network then refuses ends as a failed one.
    bool show(const std::string& placement, float delay, AdCallback cb, ShowCall ask);
    /// Forgets an advertisement of low priority. True if the network should drop it too.
    bool clear(const std::string& placement);

    /// Follows a bridge's events for as long as the slot lives.
    void listen(FormatEvents& events);
    // The network's answers, for one that has no bridge.
    void onLoaded(const AdReport& report = {});
    void onLoadFail(const AdReport& report = {});
    void onShowed(const AdReport& report = {});
    void onFailedToShow(const AdReport& report = {});
    void onReward(const AdReport& report = {});
    void onDismissed(const AdReport& report = {});

private:
    struct Traits;

    AdPlacementFull* lookUp(const std::string& placement, bool is4Show);
    std::string nameIn(const AdReport& report) const;
    AdPlacementFull* recordOf(const AdReport& report) const;
    bool isRewarded() const { return format_ == FullScreenFormat::Rewarded; }
    const Traits& traits() const;
    void tryLoad(AdPlacementFull& adpl);
    void endShow(const AdReport& report, AdState ending, bool earnedReward);

    AdsBase& adapter_;
    const FullScreenFormat format_;
    const FullScreenPolicy policy_;
    Subscriptions subscriptions_;
};

/// A second after a ladder's last rung has failed: counts the pass and calls `retry`, unless that load is over by then.
void retryAfterLastRung(AdPlacementBase& adpl, std::function<void()> retry);

}  // namespace funfair
