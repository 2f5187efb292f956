#pragma once

#include "ads/ad_state.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "foundation/settings/shared_settings.h"
#include "games/party/cut_candy/candy.h"
#include "shell/util/sole_instance.h"

namespace funfair::cut_candy {

/// Wins without a second chance and without running out of time. Each takes a second off the limit, down to 30.
inline constexpr StoredInt winsWithoutHelp{"coun_win_dif", 0};

enum class GameState { Start = 0, Intro = 1, Choosing = 2, Cutting = 3, Lost = 4, Won = 6 };

/// The whole of cut candy: the start screen, the flight down to the boxes, the choice of a candy, the cut with its
/// needle, gauge, trail and cracks, the time limit, and the end of the level with its own second chance and retry.
class CutCandyManager : public Component {
public:
    /// The gauge is this wide, and these marks on it decide how the needle behaves.
    static constexpr float kGaugeWidth = 240;
    static constexpr float kMovingMark = 26;
    static constexpr float kWarningMark = 196;
    static constexpr float kBreakingMark = 206;

    /// A piece or a part of the core is whole down to this scale, and a crack leaves it at the next, lower down.
    static constexpr float kWhole = 0.95f;
    static constexpr float kCracked = 0.9f;
    static constexpr float kCrackDrop = 0.01f;
    static bool isWhole(const Object& piece) { return piece.localScale().x >= kWhole; }

    static inline SoleInstance<CutCandyManager> instance;

    // Wired by the template.

    Ref<Camera> camera;
    Ref<Object> restingNeedle;
    /// Its child 0 is the tip, and child 1 carries the crumbs that the cut throws up.
    Ref<Object> movingNeedle;
    Ref<Animator> needleAnimator;
    /// The first dot of the trail, and how to make more.
    Ref<Object> dotPoint;
    Template dotTemplate;
    Ref<AudioSource> shotSound;
    /// Loops while the needle moves, higher the faster it goes.
    Ref<AudioSource> scrapeSound;
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> recAdAudio;
    Ref<Object> blood;
    Ref<Object> startScreen;
    /// Child 0 asks for a box, child 1 for the first tap.
    Ref<Object> lessons;
    Ref<Object> inPlayScreen;
    Ref<Object> tooFastWarning;
    /// The gauge's pointer; its parent is the whole gauge.
    Ref<Object> gaugePointer;
    /// Covers the green of the gauge from its start up to the pace that would finish the cut in time.
    Ref<ui::Box> tooSlow;
    Ref<ui::Label> clockSeconds, clockTenths;
    /// How much of the outline is cut, beside where the clock says it should be by now: the mark moves at the steady
    /// pace that ends the cut as the clock runs out. The fill is green while it keeps ahead of the mark.
    Ref<ui::Image> cutProgress;
    Ref<ui::Box> clockMark;
    Colour aheadColour, lateColour;
    Ref<ui::Button> playButton;
    /// Offered while a loss is under way, before it is reported.
    Ref<Object> lossOffer;
    /// What ended the cut: the candy cracked under too much speed, or the clock ran out.
    Ref<ui::Label> lossVerdict;
    /// Drains while the offer stands, so that the player sees how long there is to choose.
    Ref<ui::Image> lossOfferTime;
    Ref<Animator> mainCharacter;
    float maxSpeed = 10;
    std::vector<Ref<Object>> otherContestants;
    std::vector<Ref<Candy>> candies;

    // The state of play, for the screens and the pilot to read.

    GameState gameState = GameState::Start;
    int stateStep = 0;
    float timeLeft = 0;
    /// 0 for a normal level; 2 once time has run out or a second chance has been taken.
    int overTime = 0;
    Ref<Candy> chosenCandy;
    Vec3 chosenAt{0};

    bool isHoldingNeedle = false;
    float needleSpeed = 0;
    float lengthCut = 0;
    int isWarningShown = 0;
    std::vector<Vec3> pathPoints;
    int pointIndex = 1;

    /// The share of the outline cut so far, 0 to 1.
    float cutShare() const;
    /// Where the cut should be by now, as a share of the outline, to end as the clock does at a steady pace from where
    /// the clock last started.
    float clockShare() const;

    /// Back to the start screen, from any state.
    void startGame();
    void startPlay();
    /// Buys the cut back with a rewarded advertisement: ten more seconds from where the candy broke.
    void onSecondChance();
    /// Plays the level again from the start screen, after an advertisement.
    void onTryAgain();
    void gameWin();
    void gameLose(bool isSecond);
    void showWin();

    void triggerEnter(Object& touched);
    void triggerExit(Object& touched);
    void closeDot();

    /// The speed at a mark of the gauge.
    float speedAt(float mark) const { return mark * maxSpeed / kGaugeWidth; }

private:
    /// How high the camera looks down on the chosen candy: low enough that the sweet, not the next box, fills the view.
    static constexpr float kCutEyeHeight = 2.6f;
    static inline const Vec3 kLookingDown{90, 0, 0};

    void onCreate() override;
    void onFirstFrame() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    void resetCandies();
    Routine introFlight();
    void chooseBox(Vec2 touch);
    Routine openBox(Ref<Object> box);
    void runTimer();
    void showTime();
    Routine crumble();
    Routine reportLoss();
    Routine reportWin();
    void revive(AdState state);
    void restartAfterAdvertisement(AdState state);
    void backToTheCut();

    // The cut itself.
    void setUpPath();
    void cutStep();
    void controlSpeed();
    /// How far the needle still has to go, and where on the gauge the pace that covers it in time lies.
    float lengthLeft() const;
    void showPaceNeeded();
    /// Starts the clock's mark from here, for `seconds` that the clock now has.
    void startClockMark(float seconds);
    void showProgress();
    void moveNeedle();
    void followSpeed();
    Vec3 layDots(Vec3 from, Vec3 heading, float stretch);
    void layDot(Vec3 pos);
    Object& takeDot();
    /// Whether the piece was whole, and so cracked now.
    bool crack(Object& touched);
    void setNeedleMoving(bool moving);
    void showWarning(bool shown);

    float speedUpTime = 0;
    float slowDown = 0.005f;
    float vibrateTime = 0;
    int isNeedleAnimating = 0;
    float pointerTarget = 0;
    Vec3 moveDirection{0};
    Vec3 pathStart{0};
    Vec3 lastDotAt{0};
    float sinceLastDot = 0;
    std::vector<Ref<Object>> dotsInUse, freeDots;
    float pathLength_ = 0;
    /// Where the cut stood, and how long the clock had, when the clock last started.
    float markFrom_ = 0;
    float markSeconds_ = 0;

    /// The running sequence: the flight, the opening of a box, or the end of the level.
    Task flow_;
    /// The steps of a loss that come after its first second.
    Task lossSteps_;
    /// An advertisement for a second chance or a retry is on its way, so the report of a loss waits for its answer.
    bool isAwaitingAdvertisement_ = false;
};

}  // namespace funfair::cut_candy
