#pragma once

#include <functional>
#include <optional>

#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/stealth/prophide/item_map.h"
#include "games/stealth/prophide/ui_controller.h"
#include "shell/controls/joystick.h"

namespace funfair::prophide {

/// The hide's countdown and stick, and the buttons that switch the view during the seek.
class InGameScreen : public ScreenPanel {
public:
    static constexpr float kHideSeconds = 30;
    /// The seek's count goes down one at a time, each number held at least this long: bodies that stand close
    /// together are checked in the same moment, and each of them should still be seen to go.
    static constexpr float kSeekStepSeconds = 0.5f;

    Ref<Joystick> joystick;
    Ref<ui::Button> endHideButton;
    /// Beside the end-hide button on the one level that brings it, the second lesson's, since the first ended the hide
    /// where the player let go in the pool: here a player who lets go is still hiding until the tap.
    Ref<Object> newMark;
    /// On that level too, the first times the button comes up after the player has walked and let go, for a few
    /// seconds in all: what the tap is for, in the hint's own words and with its hand on the button. The button came
    /// up new, and its small line under the reminder went unread.
    Ref<Object> endHideHint;
    /// Its line, which keeps off YOU, the player's toy and the line of where to hide.
    Ref<ui::Box> endHideLine;
    static constexpr float kEndHideHintSeconds = 5;
    Ref<ui::Button> showPlayerButton, showBossButton;
    /// Under SEE ME the first time it comes up in each of a newcomer's first levels, for a few seconds or until it is
    /// tapped, while the view is away from the player's toy: what the button does, which its two words left unsaid.
    Ref<Object> seeMeHint;
    static constexpr float kSeeMeHintSeconds = 4;
    /// The levels won before which the hint still shows.
    static constexpr int kSeeMeHintLevels = 3;
    Ref<Object> timeGroup;
    Ref<ui::Image> fill;
    Ref<ui::Label> timeText;
    /// The clock's face. In its last seconds the clock turns from calm to urgent and beats once a second, where the
    /// emptying ring left only the dark face.
    Ref<ui::Image> clockFace;
    /// From 5S down.
    static constexpr float kUrgentSeconds = 6;
    struct ClockLook {
        Colour ring, face;
    };
    ClockLook calmClock, urgentClock;
    float hideSecondsLeft = kHideSeconds;
    Ref<Object> recording;
    /// A ring that swells out from the player's toy when the view comes back to it, twice, so that the press is
    /// answered where the player is, however small the picture: the camera's glide alone was missed.
    Ref<ui::Group> playerPing;
    static constexpr float kPingSeconds = 0.7f;
    static constexpr int kPings = 2;
    /// FOUND! on a ring that flashes where a badly hidden toy stood, from when the dino sees it until it has thrown
    /// it away: the toy goes from its place to the dino's hand in a moment, and a newcomer saw it only vanish.
    Ref<ui::Group> foundMark;
    /// Its ring, which swells out from the toy and fades, once, as FOUND! comes up; and FOUND! on its plate, over the
    /// toy, or beside or under it where the player's own toy or YOU stands near. Smaller than YOU, so that it reads as
    /// another toy's result.
    Ref<ui::Image> foundFlash;
    Ref<ui::Box> foundPlate;
    /// On the plate: FOUND! for a toy the dino takes, or the word for one it passes, hidden where it belongs, so that
    /// each body it checks is seen to be settled one way or the other, and why.
    Ref<Object> foundWord, passedWord;
    Colour foundColour, passedColour;
    static constexpr float kFoundMarkSeconds = 2.4f;
    /// The middle of a toy over its feet, in world units, and how far from it FOUND! stands, in virtual pixels.
    static constexpr float kFoundMarkHeight = 0.5f, kFoundPlateOff = 100;
    /// How far the plate keeps from the player's toy, its YOU and its badge, in virtual pixels.
    static constexpr float kFoundPlateClear = 40;
    /// How far from the player's toy, in virtual pixels, a plate is read as another's wherever it stands.
    static constexpr float kFoundPlateFarFromPlayer = 360;
    /// A small point under the plate, on its side towards the toy, in the plate's colour.
    Ref<ui::Image> foundTail;
    /// A dot on the spot of the toy the plate speaks of, and a leader from the dot to the plate, while it shows, so
    /// that the plate reads as that toy's wherever it stands, the toy gone or not.
    Ref<ui::Image> foundSpot, foundLeader;
    static constexpr float kFoundLeaderWidth = 10;
    /// Hints: the boss's laugh, the tap to end the hide, and its backdrop.
    Ref<Object> caughtNotice, tapHand, lessonDimmer;
    /// The first hint to walk, and a hand that drags from the player towards the place to hide while it shows,
    /// where the hint's own hand would roam about the room.
    Ref<Object> walkHint, pathHand;
    static constexpr float kDragSeconds = 1.8f;
    /// Where the player's toy belongs, and whether it stands there: through the whole hide.
    Ref<Object> reminder;
    /// Holds the arrows at the screen's edge that point the way to the hiding place while the view does not show it.
    Ref<Object> wayToHidingPlace;
    /// Says that the boss is looking, from the end of the hide until it leaves or comes for the player.
    Ref<Object> seekingNotice;
    /// Says why the level is lost, from when the boss grabs the player to the lose panel: the place the toy
    /// belonged in, as the reminder under the player said during the hide.
    Ref<ui::Label> lostText;
    std::function<std::string(ZoneState)> zoneName;
    /// Says why the level is won, from when the boss turns away from the well hidden player to the end.
    Ref<Object> passedNotice;
    /// Under it: how many bodies the boss will still check before it comes to the player, so that the player sees
    /// how long the seek has to go.
    Ref<ui::Label> seekingLeftText;
    /// The seeking notice's heading: for a moment after the clock runs out it says so, as the player turns into its
    /// toy where it stands, rather than cut to the seek with nothing said of the time.
    Ref<ui::Label> seekingHeading;
    static constexpr float kTimeUpSeconds = 1.5f;
    bool isActive = false;

    void initialize(UIController& owner) override;
    void activate() override;
    /// The hide ends at once.
    void finishHide();
    void stopTime();
    void viewBoss();
    void viewPlayer();
    /// The ring swells out from the player's toy, twice: where the player hid, in a view that shows the whole room.
    void pingPlayer();
    /// How many bodies the boss will still check before the player's turn: told as it sets off for one, the one it
    /// walks to among them, and again once it has let one pass or grabbed it. The strip counts down to it one step at
    /// a time.
    void showSeekProgress(int bodiesBeforePlayer);
    /// A ? over the dino's head, bobbing, while it stands and looks about the room between its walks, so that a
    /// dino standing still reads as searching rather than stuck.
    Ref<ui::Group> lookingMark;
    /// Over the dino's feet, in world units: above its head.
    static constexpr float kLookingMarkHeight = 4.2f;
    void showDinoLooking(bool isLooking);
    /// The dino has seen a badly hidden toy that stands at `at`: FOUND! flashes there.
    void markFound(Vec3 at) { markChecked(at, true); }
    /// The dino has come to a toy hidden where it belongs, at `at`, and passes it: the plate says so there.
    void markPassed(Vec3 at) { markChecked(at, false); }
    /// Whether the plate last shown said FOUND!.
    bool wasLastFound() const { return isFound_; }
    /// Where the last toy found stood; none before the first.
    std::optional<Vec3> foundAt() const { return foundAt_; }
    /// The seek is over: once the strip has counted down to the player, the seeking notice gives way to `next`, if any.
    /// Bodies checked in the moment before the player's turn are thus each seen to go, where the notice went with the
    /// count still standing at them.
    void endSeek(Ref<Object> next);
    /// Why the boss took the player: it stood in a place of another kind, or in none, the clock having run out first or
    /// the hide having been ended out in the open; and where the toy belonged.
    void showWhyCaught(ZoneState belongsIn, bool wasInAPlace, bool didTimeRunOut);
    /// Shows the hint to end the hide.
    void showEndHideLesson();
    /// The nearest place where the player's item belongs, or the end of the first lesson's line while it shows.
    std::optional<Vec3> hidingPlace() const;

private:
    void onFrame() override;
    void onLateFrame() override;
    void stopCountdown();
    void stepSeekCount();
    /// On the screen, from the player towards the hiding place, the finger down for most of each stroke.
    void dragTowardsHidingPlace();
    void showSeekCount(int bodiesBeforePlayer);
    /// Grows and fades the ring at the player's toy while it runs.
    void stepPlayerPing();
    /// Keeps FOUND! over the place where the toy stood, swells it in and fades it out.
    void stepFoundMark();
    void markChecked(Vec3 at, bool isFound);
    void stepLookingMark();

    /// The count the strip shows, and the one it steps towards; none before the seek.
    int shownBodiesLeft_ = -1, bodiesLeft_ = -1;
    float seekStepWait_ = 0;
    bool isSeekEnding_ = false;
    Ref<Object> afterSeek_;
    float dragSeconds_ = 0;
    float pingSeconds_ = 0;
    std::optional<Vec3> foundAt_;
    float foundSeconds_ = 0;
    /// Which side of the toy the plate stands on: over it, under it, to its right or to its left.
    int plateSide_ = 0;
    bool isFound_ = true;
    float lookingSeconds_ = 0;
    bool hasHintedSeeMe_ = false;
    /// Until it has shown its time, or SEE ME has been tapped.
    bool isSeeMeHintDue_ = false;
    float seeMeHintSeconds_ = 0;
    void stepSeeMeHint();
    float endHideHintSeconds_ = 0;
    /// How long the heading still says the time is up.
    float timeUpSeconds_ = 0;
    std::optional<Vec2> endHideLineRest_;
    void placeEndHideLine();
    void stepEndHideHint();
    /// Whether the middle of the player's toy is in the picture.
    bool isPlayersToyInView() const;
};

}  // namespace funfair::prophide
