#pragma once

#include <string>
#include <string_view>

#include "engine/core/colour.h"
#include "prelude/prelude.h"

namespace engine::ui {
class Box;
}

// The two libraries that play audio advertisements. Both answer on the main thread, in a later frame. Results and
// reasons are the libraries' own names for them, and are only good for logging.
namespace funfair {

/// Plays an advertisement on request, with a companion picture.
class AudiomobClient {
public:
    Event<> requestStarted;
    Event<std::string_view> requestCompleted;
    /// Comes before the sound begins, and is always followed by `playbackCompleted`.
    Event<> playbackStarted;
    Event<std::string_view> playbackCompleted;
    Event<> skipButtonAvailable;

    virtual ~AudiomobClient() = default;

    virtual void getAdAvailability(Callback<bool> answer) = 0;
    /// Plays one as soon as it arrives, and draws its picture in `companion`.
    virtual void requestAndPlayAd(ui::Box& companion) = 0;
};

/// Plays advertisements through an icon, which says when it has one ready.
class OdeeoClient {
public:
    enum class Corner { TopLeft, TopRight };

    struct Impression {
        std::string sessionId, placementType, placementId, country, transactionId, customTag;
        double payableAmount = 0;
    };

    /// An icon is available after it is created, is not once it shows, and is again after it has closed.
    struct Listener {
        Callback<bool> availabilityChanged;
        Callback<> shown;
        /// The reason, and a description.
        Callback<std::string_view, std::string_view> showFailed;
        Callback<std::string_view> closed;
        Callback<const Impression&> impression;
    };

    Event<> initialised;
    Event<int, std::string_view> initialisationFailed;

    virtual ~OdeeoClient() = default;

    virtual void initialise(const std::string& appKey) = 0;
    virtual void setPrivacyString(const std::string& consent) = 0;
    virtual void onApplicationPause(bool paused) = 0;

    virtual void createAudioIconAd(const std::string& placement, Listener listener) = 0;
    /// Centres the icon in a box, as large as fits.
    virtual void linkIconToBox(const std::string& placement, ui::Box& box) = 0;
    /// From the centre of the screen.
    virtual void setIconPosition(const std::string& placement, int xOffset, int yOffset) = 0;
    virtual void setProgressBarColour(const std::string& placement, Colour colour) = 0;
    virtual void setIconActionButtonPosition(const std::string& placement, Corner corner) = 0;
    virtual void showAd(const std::string& placement) = 0;
    virtual void removeAd(const std::string& placement) = 0;
};

}  // namespace funfair
