#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::boxrace {

class GameManager;
class LevelManager;
class TimeOutPanel;
class BoosterOffer;
class StartBoosters;

/// One line of news, which fades in and goes after a moment.
class Notification : public Component {
public:
    static constexpr float kSeconds = 2.5f;

    Ref<ui::Label> label;
    Ref<Animator> animator;
    /// Round the words: the line is as wide as they are, and this, up to the width that it was made at. None keeps
    /// that width.
    std::optional<float> margin;

    void initialize(std::string text, float r, float g, float b, float a);
};

/// What the team is to do, for the pre-start panel: bring this many boxes to the green area.
std::string goalLine(int boxes);

/// The HUD: the countdown and the clock, the counts of players and boxes, the boxes carried, the news, and the timers
/// that open the in-play offer and the time-out panel.
class Hud : public Component {
public:
    static inline SoleInstance<Hud> instance;

    static constexpr float kCountdownSeconds = 10;

    /// The countdown's figures turn red from here on.
    static constexpr float kCountdownRed = 4;
    /// Under its figures the countdown tells one story, a line at a time: what is safe now, what hurts at 0, and where
    /// not to stand then. The opening said to keep out of the red patch, the countdown that it was safe, and a
    /// newcomer who walked over it unharmed, and whose friends carried boxes off meanwhile, no longer knew which
    /// held, nor that their own boxes counted yet. First: what starts at 0 is the hunt, and boxes may be taken
    /// already. Under "Game will start in", a line that said to take boxes now read as its contradiction, the game not
    /// having started: named, the start is the hunt's, as the last second's line says it starts now.
    static constexpr std::string_view kSafeNowLine = "AT 0 THE HUNT STARTS: TAKE BOXES ALREADY, NOTHING HURTS YET";
    /// As the countdown starts the news names the team's goal, the boxes and the time that the clock will give from 0:
    /// during the countdown neither the clock nor the count of boxes shows, and a newcomer could not tell how long the
    /// race was.
    static constexpr std::string_view kGoalLine = "🎯 {} BOXES TO THE GREEN AREA IN {}, ONCE THE HUNT STARTS AT 0";
    /// That line for this level.
    std::string goalNewsLine() const;
    bool isGoalTold = false;
    /// Until this many seconds are left.
    static constexpr float kSafeNowUntil = 7;
    /// Then, until the figures turn red: what being caught means, in the opening's words.
    static constexpr std::string_view kCaughtLosesLine = "AT 0 THE BOSS WAKES: IF IT CATCHES YOU, YOU LOSE";
    /// Its line from then on while the hunt is still more than a second off: where the boss will see.
    static constexpr std::string_view kMoveNowLine = "🏃 AT 0 ITS RED PATCH SEES YOU: KEEP OUT OF IT";
    /// Its line instead while the warning tells a player on the patch or at it to get off: under GET OFF THE RED!, a
    /// line that called the patch safe read as the other half of the screen saying the opposite.
    static constexpr std::string_view kOffTheRedLine = "🏃 MOVE NOW: AT 0 THE RED PATCH SEES YOU";
    /// Its line in the last second, while the figure already reads 0: with the old line under it, a newcomer took the
    /// 0 for the hunt's start and the line for one that had stayed on past it.
    static constexpr std::string_view kHuntNowLine = "⚠ THE HUNT STARTS NOW: THE RED PATCH SEES YOU!";
    /// In that second the figures' line, which reads 00:00 and seemed to stay on past the start, is drawn faint, as
    /// over, and the line under it stands out larger.
    static constexpr float kCountdownOverAlpha = 0.35f;
    static constexpr float kHuntNowSwell = 1.2f;
    /// How strongly the countdown's figures' line is drawn.
    float countdownTextAlpha() const;
    /// The last seconds of the countdown tick.
    static constexpr int kTickedSeconds = 3;
    /// Once the news has said what the red patch is, as the hunt starts, it says what the clock that showed then
    /// counts down to: a second 0 after the countdown's, a newcomer never learnt what it did.
    static constexpr std::string_view kClockLine = "⏱ BRING EVERY BOX IN BEFORE THE CLOCK READS 0";
    bool isClockExplained = false;
    static constexpr float kClockLineUntil = 15;
    /// A tap on LOOK turns nothing: the news says so.
    static constexpr std::string_view kLookTapLine = "DRAG ON LOOK TO TURN THE VIEW: A TAP TURNS NOTHING";
    /// The clock turns red, and the warning shows, from here on.
    static constexpr float kWarningSeconds = 10;
    /// Then the clock swells this much at each second, for this long.
    static constexpr float kLastSecondsSwell = 0.18f;
    static constexpr float kLastSecondsSwellSeconds = 0.35f;
    /// The news says how long is left, and how many boxes are still to go, as the clock passes each of these: the
    /// clock turns red only in the last ten seconds, too late to fetch another box, and a newcomer lost with 8 of 10
    /// in, not having seen the time run short.
    static constexpr float kTimeCalls[] = {60, 30};
    /// How many of those the news has said this level.
    std::size_t timeCallsMade = 0;
    /// The news shows one line at a time: a newer one takes the older's place, and stands its 2.5 s. Two lines, with
    /// the banner, the counts and the clock, stood over the rooms with too much to read at once.
    static constexpr int kNewsLines = 1;
    /// A line said while the word on how to turn the view, or a friend's first fall, stands, which waits for it to go;
    /// a later one takes its place.
    struct HeldNews {
        std::string text;
        float r, g, b, a;
    };
    std::optional<HeldNews> heldNews;
    /// The line of a friend's fall, or the word on what a fall means, which stands its time.
    Ref<Object> fallNews;
    /// The lines of falls still to be told, in order, each standing its time: held as any other line, a fall told
    /// while the word on the view stood was replaced by the word on what a fall means, and the team's count turned
    /// red with nothing said.
    std::deque<HeldNews> fallsToTell;
    /// A line that stands its time shows: the word on the view, or the line of a friend's fall.
    bool isNewsStanding() const;
    Ref<Object> newestNews() const;
    /// Shows the held line once the line that stands has gone.
    void showHeldNews();

    /// One for each look of a box, by its id.
    std::vector<Sprite> boxIcons;
    Ref<ui::Image> icon, secondIcon;
    /// The second slot, shown with the double-carry booster.
    Ref<Object> secondSlot;
    /// The word under the slots, and the view's pad with its LOOK caption, where a drag turns the view: what the tags
    /// of the world keep clear of, with the rest of the HUD.
    Ref<Object> carryingCaption, lookSign;
    /// Players alive, over those at the start; boxes delivered, over all.
    Ref<ui::Label> teamCounter, boxCounter;
    Ref<Object> boxGroup, clockGroup;
    Ref<ui::Label> minuteText, secondText, colonText;
    Ref<Object> warning;
    Ref<ui::Label> countdownText;
    /// The countdown's line on what happens at its end.
    Ref<ui::Label> countdownHint;
    /// The pre-start panel's first line, which says how many boxes the team is to bring.
    Ref<ui::Label> goalText;
    /// The countdown's line and what lies behind it.
    Ref<Object> countdownGroup;
    /// The one plate low at the start, behind the countdown's lines and the first lesson's over them.
    Ref<Object> bottomBlock;
    /// Marks the nearest box, for an advertisement.
    Ref<ui::Button> findBoxButton;
    /// Shown while the player is hidden, in a hiding place or under the box.
    Ref<Object> hiddenMark;
    /// The HIDE button's caption, which says how to come out while the player is under the box, and that it puts the
    /// box on as well while the player hides in a wardrobe.
    Ref<ui::Label> hideCaption;
    /// Over the HIDE button while the boss is near or after the player in the open, with the button swelling: there is
    /// time to hide before the boss comes within reach.
    Ref<Object> dangerMark;
    Ref<ui::Label> dangerText;
    /// What stands over the boss, and what no ring round the boss crosses: the minimap and what is carried. A boss
    /// under one of them is not in sight, and the arrow round the player points to it. The pieces along the top give
    /// way over it instead, and the warning steps off it.
    std::vector<Ref<ui::Box>> readOverTheBoss;
    /// Whether the boss is out of sight and pointed to, by the arrow round the player and on the warning: then the
    /// warning says so, where BOSS NEAR with nothing red on the screen read as a false alarm. Set with the guides.
    std::function<bool()> isBossOutOfSight;
    /// The HIDE button, which swells with the warning.
    Ref<Object> hideButton;
    /// Within this of the boss, a boss that a piece of the HUD covers is ringed.
    static constexpr float kRingedReach = 18;
    /// How long a person takes to act on a warning.
    static constexpr float kReactionSeconds = 0.5f;
    /// The warning follows the boss's red patch, where it sees, walls or none: the player is warned once the patch's
    /// edge is within this of them, whatever the boss does, and further off while the patch comes on, by the boss's
    /// walk or turn or the player's own, fast enough to be on them within the lead, a reaction's time and a HIDE's
    /// before it. A boss a corridor away that walks its own way, its patch well clear, is not near.
    static constexpr float kPatchNearGap = 3;
    static constexpr float kPatchLeadSeconds = 2.0f;
    /// The player is warned too while the boss stands within this beyond the reach of its patch's sweep: a turn on the
    /// spot, the boss's patch turning with it, would bring it over them before a person could act.
    static constexpr float kSweepMargin = 1;
    /// How long the patch's coming on is averaged over, so that a step or a frame's jitter does not set it off.
    static constexpr float kClosingSeconds = 0.2f;
    /// Within this a boss out of view is pointed at from the screen's edge.
    static constexpr float kPointedReach = 26;
    /// The boss has gone once its patch's edge is this much further off than the near gap, and does not come on: a
    /// patch at the edge of the gap does not come and go.
    static constexpr float kGoneMargin = 2;
    /// The red patch has been explained, as the hunt started; the boss is near now, or has not yet gone off.
    bool isPatchExplained = false;
    /// A friend's fall ends nothing, where being caught ends the level at once: the news says so beside the first fall
    /// of a level, once.
    bool isFallExplained = false;
    /// Tells of a friend's fall, in `line`, in red, after any fall still being told, and, the first time in a level,
    /// that the race goes on.
    void tellOfAFall(std::string line);
    /// The view looks the way that it is turned to, and a walk towards the camera shows little ahead: after this long
    /// of one, the news says how to turn it, once a level. A few steps: waiting for a longer walk, the word came to a
    /// newcomer only on their third trip to the green area of the first level.
    static constexpr float kLookHintSeconds = 0.6f;
    bool isLookExplained = false;
    /// That word, which no later line of news takes away before its time.
    Ref<Object> lookNews;
    float walkedTowardsView = 0;
    /// The stick walks the way that the view looks: once the view has first been turned this far from where it looked
    /// at the start, the news says so, once a level, as up on the stick or the arrow keys then walk another way.
    static constexpr float kTurnToTell = 30;
    bool isTurnExplained = false;
    std::optional<float> headingAtStart;
    bool isBossNear = false;
    /// HIDE, or COME OUT, is what the player wants now: the boss is within the reach where it is ringed, the warning
    /// stands, or the player hides. The button then only dims over what it gives way to, and never vanishes.
    bool isHideNeeded() const;
    /// The warning stands: from when the boss comes near while its patch stays at hand, comes on, could sweep over the
    /// player with a turn on the spot, or the boss hunts them. A boss that had come near and then lingered a room or
    /// more off, its patch well clear, kept BOSS NEAR up until the news could say that it had gone, and a newcomer
    /// stopped trusting the warning; the news still waits for that, the warning does not.
    bool isWarned = false;
    /// How long the boss has been no longer near, while the warning still stands: a patch at the edge of the margin
    /// does not flash the warning on and off.
    float looseFor = 0;
    /// The boss must stay gone this long before the news says so, the warning going with it: one that turned back at
    /// the edge of the reach had the news say that it was safe, and then that it was near, within half a second.
    static constexpr float kGoneHoldSeconds = 1.5f;
    /// The warning goes once the boss has no longer been near for this long: long enough that a patch at the edge of
    /// the margin does not flash it on and off, short enough that it does not stand on after the danger has passed.
    /// Held as long as the news is, it stood on a second and a half after every swing of the patch, and showed for a
    /// third of the time, so that it stopped meaning anything.
    static constexpr float kWarningHoldSeconds = 0.5f;
    /// How long the boss has been gone, while the news has not yet said so.
    float goneFor = 0;
    /// The minimap's key stands through the countdown and this long into the hunt, or until the first box carried,
    /// and then leaves the corner to the
    /// rooms: its marks are learnt by then, and it covered a quarter of the top right.
    static constexpr float kKeySeconds = 8;
    /// The player has carried a box this level: the key has taught its marks by then, and leaves at once.
    bool hasCarried = false;
    /// Seconds since the hunt began.
    float secondsHunting = 0;
    /// The news line that said the boss had gone, taken back if it comes near again.
    Ref<Object> goneNews;
    /// The news of the time left and the boxes still to go, withdrawn once a box comes in and the count is stale.
    Ref<Object> timeNews;
    /// How far the edge of the boss's patch was from the player on the frame before, and how fast it comes on at them,
    /// in units a second, averaged.
    std::optional<float> lastPatchGap;
    float patchClosing = 0;
    /// The boss's walk to the player, round the walls, on the frame before, and how fast it shortens, averaged: what
    /// tells a boss coming the player's way from one that turns, or walks off.
    std::optional<float> lastBossWalk;
    float walkClosing = 0;
    /// The boss walks off from the player, its walk back to them lengthening, and hunts nobody.
    bool isBossLeaving = false;
    /// The boss comes the player's way, or goes off, while its walk to them changes by this share of its patrol pace at
    /// least.
    static constexpr float kComingShare = 1.0f / 3;
    /// How far the edge of the boss's red patch stands from the player's side, along the floor: 0 or less once the
    /// boss sees them. Infinite without a boss.
    float patchGap() const;
    /// Within the lead, the patch comes on fast enough to be on the player, and the boss's own walk to them, round the
    /// walls and through the doorways, is short: a boss across the map whose patch swept or closed on the player
    /// through the walls between read as a false alarm, and the one that truly came then could not be told from it.
    bool isPatchComing() const;
    /// The boss is near by its walk once it would bring its patch onto the player within this long at its patrol pace.
    static constexpr float kNearWalkSeconds = 3;
    /// How far the boss walks to the player, round the walls; straight across where it stands off the walkable floor.
    float bossWalk() const;
    /// The same from another point of the floor, such as where the boss walks to.
    float walkToThePlayer(Vec3 from) const;
    /// The news says that the boss has gone only once its walk back would take longer than this to bring its patch
    /// onto the player, from where it stands and from the waypoint that it walks to: one that said so as the boss
    /// walked back to a room beside the player was followed at once by BOSS NEAR.
    static constexpr float kGoneWalkSeconds = kNearWalkSeconds;
    /// In the countdown's last seconds the patch's edge stands bright, and the player on it or at it is told to get
    /// off: the patch sees from the countdown's 0, and a newcomer stood at its edge was caught in the hunt's first
    /// step.
    static constexpr float kWakingSeconds = 3;
    /// The boss stands still for a second at least once the hunt starts, and its patch with it: what that second
    /// reaches is the patch itself and this much of a step into it. A player nearer its edge than the near gap yet
    /// off it is told to step away from it, not to get off the red: told that at three steps off, a newcomer who
    /// stood on the floor beside the ring did not believe it.
    static constexpr float kOnRedGap = 0.5f;
    /// Only this near is the player at the patch's edge and told anything at all: told to step away with the ring
    /// plainly a few steps off, a newcomer stopped believing the warning.
    static constexpr float kAtTheRedEdge = 1.0f;
    /// The countdown is in its last seconds, and a boss's patch is about to see.
    bool isPatchWaking() const;
    /// The player stands in the open on the patch or at its edge while it is about to see.
    bool isOnTheWakingPatch() const;
    /// The booster groups of the pre-start panel.
    Ref<Object> speedGroup, doubleCarryGroup, moreTimeGroup;
    Ref<BoosterOffer> boosterOffer;
    Ref<StartBoosters> startBoosters;
    Ref<TimeOutPanel> timeOutPanel;
    /// A template carrying a Notification, made below `notificationColumn`.
    Template notificationTemplate;
    Ref<Object> notificationColumn;

    Ref<LevelManager> levelManager;
    Ref<GameManager> gameManager;
    int botsAtStart = 0;
    int boxesAtStart = 0;
    std::string countdownColour = "yellow";
    float countdownLeft = 0;
    /// Seconds left.
    float secondsLeft = 0;
    int seconds = 0, minute = 0;
    /// The second of the red clock that it last swelled at; -1 before it is red.
    int lastSwellSecond = -1;
    /// Seconds since the last booster offer.
    float secondsSinceOffer = 0;
    /// The boosters that the in-play offer may still give; 3, two more bots, stays last.
    std::vector<int> boostersOffered;
    /// The time-out offer has been used.
    bool isTimeOutUsed = false;

    void initialize(GameManager& game, LevelManager& level);
    void startGame(int countAmong);
    void showCarried(int id);
    void clearCarried();
    void addBox();
    void countDeath();
    void addBots(int countBot);
    /// The line shown.
    Ref<Object> showNotification(std::string text, float r, float g, float b, float a);
    void findBox();
    /// The news says that the boss stands by the way to the box just marked.
    void tellOfTheBossOnTheWay();
    /// Closes the booster panels, the time-out panel, the box marker's button and the hint, once the level is over.
    void closePanels();

private:
    void onCreate() override { instance.set(*this); }
    void onFrame() override;
    /// The well of the first box carried, and its caption, stand only while the player carries one, or may carry two:
    /// empty, they stood over the rooms for nothing.
    void showCarriedWell();
    void showKey();
    /// Whether the player is hidden, and how to come out from under the box.
    void showHiding();
    /// The warning over HIDE, from the hunt's start, and in the countdown's last seconds for a player on the patch.
    void showDanger(bool isPlaying, bool isHunting);
    /// Whether the boss stands near enough that its patch could come over the player by its turning alone, or that it
    /// is pointed to, the screen reddening on its side.
    bool isBossInReach() const;
    /// The boss's walk back to the player, round the walls, is long by `kGoneWalkSeconds`, from where it stands and,
    /// on patrol, from where it walks to.
    bool isWalkBackLong() const;
    /// A wall stands between the player and the boss.
    bool isBossBehindAWall() const;
    /// A HIDE pressed a reaction's time from now would come before the boss could be upon the player.
    bool isHideInTime() const;
    /// The boss stands by the hidden player, near enough that a turn on the spot would bring its patch over them.
    bool isBossByTheHiddenPlayer() const;
    /// The news says that the boss has gone, safe again, once it has.
    void tellOfTheBoss();
    /// The news says how to turn the view, the first time the player walks a while towards the camera.
    void tellOfTheLook();
    void tellOfTheTurn();
    void countDown();
    void runClock();
    /// The news of the time left, once at each of `kTimeCalls`, while boxes are still to go.
    void callTime();
    void setClock();
    /// Whether the in-play offer may open now.
    bool isOfferDue() const;
    void showPlayers(std::string_view colour);
};

}  // namespace funfair::boxrace
