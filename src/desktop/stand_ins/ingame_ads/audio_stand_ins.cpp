/*
 * Plays audio ads for two clients on top of a shared base, which asks the device for the network's
 * outcome and allows one jingle at a time per client. A request is journalled at once and acted on
 * in the next frame, by which time a box may be gone, so references are checked again there. The
 * jingle card reports its end back to the base, which turns it into the name of an ending. One
 * client plays inside a box lent for that ad, the other in an icon that it owns and can move or
 * link to a box.
 */
#include "desktop/stand_ins/ingame_ads/ingame_ads.h"
#include "desktop/stand_ins/ingame_ads/jingle_card.h"
#include "desktop/stand_ins/stand_in.h"
#include "engine/scene/scenes.h"
#include "engine/ui/build.h"
#include "kit/palette.h"
#include "platform/audio_ad_clients.h"
#include "platform/device.h"
#include "platform/registry.h"

namespace funfair::desktop {
namespace {

constexpr float kLargestIcon = 200;
/// Over a game's screen and the HUD, and under popups.
constexpr int kIconCanvasOrder = 5;

class AudioStandIn : public StandIn {
protected:
    using StandIn::StandIn;

    AdOutcome outcome() const { return Device::outcome(target(), AdFormat::Audio); }
    // True for outcomes under which an ad exists but can't be shown, which is how callers tell a
    // failure from a lack of ads.
    bool hasAd() const { return outcome() != AdOutcome::NoFill && outcome() != AdOutcome::Silent; }
    // Besides an outcome of Fill or Skip, this needs the previous jingle's object to be gone.
    bool canPlay() const { return !playing_ && (outcome() == AdOutcome::Fill || outcome() == AdOutcome::Skip); }

    /// Runs `action` in the next frame, unless the network never answers.
    void answer(std::function<void()> action) {
        // The outcome is tested at the time of the call, so a silent network drops the action
        // instead of queueing it.
        if (outcome() != AdOutcome::Silent) later(std::move(action));
    }

    /// `onEnded` gets the name of the ending, in the frame after it.
    void play(Object& box, JingleCardOptions options, std::function<void(std::string_view)> onEnded) {
        // Under the outcome Skip, the card ends itself as soon as it could be skipped.
        options.skipsItself = outcome() == AdOutcome::Skip;
        options.onEnded = {this, [this, onEnded = std::move(onEnded)](bool ranToEnd) {
                               // The card reports from within its own destruction. Waiting a frame
                               // lets that finish before the game's handler runs, which may well
                               // ask for the next ad.
                               later([=] { onEnded(ranToEnd ? "Finished" : "Skipped"); });
                           }};
        playing_ = playJingle(box, std::move(options));
    }

private:
    Ref<Object> playing_;
};

class AudiomobStandIn : public AudiomobClient, public AudioStandIn {
public:
    AudiomobStandIn() : AudioStandIn("audiomob") {}

    void getAdAvailability(Callback<bool> result) override {
        journalCall("getAdAvailability");
        answer([this, result] { result(hasAd()); });
    }

    void requestAndPlayAd(ui::Box& companion) override {
        journalCall("requestAndPlayAd");
        // The companion is held as a Ref, since its screen may close before the next frame.
        answer([this, companion = Ref(companion)] {
            requestStarted();
            // With an ad on offer, a busy player or a vanished box gives "Failed"; with none, the
            // result is "NoAdAvailable". This "Finished" below ends the request, while the ending
            // of the playback comes later through playbackCompleted.
            if (!canPlay() || !companion) return requestCompleted(hasAd() ? "Failed" : "NoAdAvailable");
            requestCompleted("Finished");
            playbackStarted();
            play(companion->object(),
                 {.progressColour = palette::sun, .onSkippable = {this, [this] { skipButtonAvailable(); }}},
                 [this](std::string_view ending) { playbackCompleted(ending); });
        });
    }
};

/// It has one icon, whatever the placement.
class OdeeoStandIn : public OdeeoClient, public AudioStandIn {
public:
    OdeeoStandIn() : AudioStandIn("odeeo") {}

    // The journal is no place for the key.
    void initialise(const std::string&) override {
        journalCall("initialise");
        answer([this] { initialised(); });
    }
    void setPrivacyString(const std::string& consent) override { journalCall("setPrivacyString", {consent}); }
    void onApplicationPause(bool paused) override { journalCall("onApplicationPause", {paused}); }

    void createAudioIconAd(const std::string& placement, Listener listener) override {
        journalCall("createAudioIconAd", {placement});
        listener_ = std::move(listener);
        // The icon gets a canvas of its own that is kept by the scenes, so it doesn't belong to
        // the screen that asked for it.
        Object& root = Object::create("AudioIcon");
        scenes::keep(root);
        icon_ = ui::box(ui::canvas(root, "Canvas", {.order = kIconCanvasOrder}), "Icon");
        root_ = root;
        answer([this] { listener_.availabilityChanged(hasAd()); });
    }

    void linkIconToBox(const std::string& placement, ui::Box& box) override {
        journalCall("linkIconToBox", {placement, box.object().name});
        link_ = box;
        followLink();
    }

    void setIconPosition(const std::string& placement, int xOffset, int yOffset) override {
        journalCall("setIconPosition", {placement, xOffset, yOffset});
        // Dropping the link makes the position stick; otherwise the followLink() in showAd() would
        // move the icon back to the box.
        link_ = {};
        icon_->setPlace(ui::centre({xOffset, yOffset}, Vec2(kLargestIcon)));
    }

    void setProgressBarColour(const std::string& placement, Colour colour) override {
        journalCall("setProgressBarColour", {placement});
        look_.progressColour = colour;
    }

    void setIconActionButtonPosition(const std::string& placement, Corner corner) override {
        journalCall("setIconActionButtonPosition", {placement, static_cast<int>(corner)});
        // Only the top left puts the button on the left; any other corner means the right.
        look_.skipButtonOnLeft = corner == Corner::TopLeft;
    }

    void showAd(const std::string& placement) override {
        journalCall("showAd", {placement});
        answer([this, placement] {
            if (!icon_) return;
            // The icon counts as unavailable from here until the ad ends or is refused. Both of
            // those paths announce the availability anew, so a new way out of this function must
            // do so too.
            listener_.availabilityChanged(false);
            if (!canPlay()) {
                listener_.showFailed("UnableToShow", "the device's description says so");
                return listener_.availabilityChanged(hasAd());
            }
            // The caller's screen may have been laid out, or turned, since it was linked.
            followLink();
            // The ending is reported a frame late at the earliest, so shown() and impression()
            // below always come before closed(). The look is copied, so later changes to it affect
            // the next ad only.
            play(icon_->object(), look_, [this](std::string_view ending) {
                listener_.closed(ending);
                if (icon_) listener_.availabilityChanged(hasAd());
            });
            listener_.shown();
            listener_.impression(
                {.placementType = "AudioIconAd", .placementId = placement, .country = Device::description().country});
        });
    }

    void removeAd(const std::string& placement) override {
        journalCall("removeAd", {placement});
        if (root_) root_->destroy();
        // Cleared at once, so a showAd() that is still waiting for its frame finds no icon and
        // stops.
        icon_ = {};
    }

private:
    void followLink() {
        if (!link_) return;
        const Rect area = link_->screenRect();
        // The icon is a square that fits the box and is no larger than 200: an area of 300 by 120
        // gives 120, and one of 500 by 400 gives 200. It is placed from the bottom left because
        // the area is in screen coordinates.
        const float side = std::min({area.size().x, area.size().y, kLargestIcon});
        icon_->setPlace(ui::bottomLeft(area.centre(), Vec2(side)));
    }

    Listener listener_;
    JingleCardOptions look_{.isIcon = true};
    Ref<Object> root_;
    Ref<ui::Box> icon_;
    Ref<ui::Box> link_;
};

}  // namespace

void installAudioAdClients() {
    platform::provide<AudiomobClient, AudiomobStandIn>();
    platform::provide<OdeeoClient, OdeeoStandIn>();
}

}  // namespace funfair::desktop
