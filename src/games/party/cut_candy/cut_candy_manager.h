#pragma once

#include "ads/ad_state.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "foundation/settings/shared_settings.h"
#include "games/party/cut_candy/candy_origin.h"
#include "shell/util/sole_instance.h"

namespace funfair::CutCandy {

/// Wins without a second chance and without running out of time. Each takes a second off the limit, down to 30.
inline constexpr StoredInt counWinDif{"coun_win_dif", 0};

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
    Ref<Object> needleOb;
    /// Its child 0 is the tip, and child 1 carries the crumbs that the cut throws up.
    Ref<Object> needleObMove;
    Ref<Animator> NeedleAnimator;
    /// The first dot of the trail, and how to make more.
    Ref<Object> dotPoint;
    Template dotTemplate;
    Ref<AudioSource> gunSound;
    /// Loops while the needle moves, higher the faster it goes.
    Ref<AudioSource> scrapeSound;
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> recAdAudio;
    Ref<Object> blood;
    Ref<Object> UIMenu;
    /// Child 0 asks for a box, child 1 for the first tap.
    Ref<Object> UITut;
    Ref<Object> UIIngame;
    Ref<Object> UIWarning;
    /// The gauge's pointer; its parent is the whole gauge.
    Ref<Object> RowSpeed;
    /// Covers the green of the gauge from its start up to the pace that would finish the cut in time.
    Ref<ui::Box> tooSlow;
    Ref<ui::Label> txtTimePlay1, txtTimePlay2;
    Ref<ui::Button> btnPlay;
    /// Offered while a loss is under way, before it is reported.
    Ref<Object> lossOffer;
    /// Drains while the offer stands, so that the player sees how long there is to choose.
    Ref<ui::Image> lossOfferTime;
    Ref<Animator> mainCharacter;
    float MaxSpeedMove = 10;
    std::vector<Ref<Object>> othersChar;
    std::vector<Ref<CandyOrigin>> listCandy;

    // The state of play, for the screens and the pilot to read.

    GameState stateGame = GameState::Start;
    int stateSub = 0;
    float timePlay = 0;
    /// 0 for a normal level; 2 once time has run out or a second chance has been taken.
    int isOverTime = 0;
    Ref<CandyOrigin> currCandyCut;
    Vec3 posChoise{0};

    bool isHoldNeedle = false;
    float speedMove = 0;
    float lentMove = 0;
    int isWarningHoldNeedle = 0;
    std::vector<Vec3> listPointMove;
    int idxPoint = 1;

    /// Back to the start screen, from any state.
    void startGame();
    void StartPlay();
    /// Buys the cut back with a rewarded advertisement: ten more seconds from where the candy broke.
    void onclickSecond();
    /// Plays the level again from the start screen, after an advertisement.
    void onClikcTry();
    void gameWin();
    void gameLose(bool isSecond);
    void ShowWin();

    void triggerEnter(Object& pice);
    void triggerExit(Object& pice);
    void closeDot();

    /// The speed at a mark of the gauge.
    float speedAt(float mark) const { return mark * MaxSpeedMove / kGaugeWidth; }

private:
    /// How high the camera looks down on the chosen candy.
    static constexpr float kCutEyeHeight = 3;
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
    void MoveNeedle();
    void followSpeed();
    Vec3 genDotMove(Vec3 from, Vec3 dirm, float len1);
    void gen1Dot(Vec3 pos);
    Object& takeDot();
    /// Whether the piece was whole, and so cracked now.
    bool crack(Object& pice);
    void setNeedleMoving(bool moving);
    void showWarning(bool shown);

    float tIncreaseSpeed = 0;
    float subSpeed = 0.005f;
    float timeVibrateHodlNeedle = 0;
    int statePlayAniNeedle = 0;
    float xNeedleMove = 0;
    Vec3 dirMove{0};
    Vec3 posBegin{0};
    Vec3 posCurrDot{0};
    float total4Dotpoint = 0;
    std::vector<Ref<Object>> listDotUse, listDotFree;

    /// The running sequence: the flight, the opening of a box, or the end of the level.
    Task flow_;
    /// The steps of a loss that come after its first second.
    Task lossSteps_;
    /// An advertisement for a second chance or a retry is on its way, so the report of a loss waits for its answer.
    bool isAwaitingAdvertisement_ = false;
};

}  // namespace funfair::CutCandy
