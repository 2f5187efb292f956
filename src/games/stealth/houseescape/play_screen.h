#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/stealth/houseescape/held_side.h"
#include "games/stealth/houseescape/narrator.h"
#include "games/stealth/houseescape/player.h"
#include "games/stealth/houseescape/screen.h"
#include "games/stealth/houseescape/side.h"
#include "games/stealth/houseescape/steady_line.h"

namespace funfair::houseescape {

class Stalker;
class Door;

/// What a chase says now: one voice at a time, chosen in one place by `PlayScreen::chaseVoice`.
enum class ChaseVoice {
    /// No chase.
    None,
    /// Its look counts on the player's face: IT SEES YOU.
    Seen,
    /// Its look does not count: where it is, and with the back turned to it, its leaving.
    Where,
};

class PlayScreen : public Screen {
public:
    static constexpr float kTutorialSeconds = 10;
    /// The stalker is foretold this long before it shows up, by a heartbeat and a red edge.
    static constexpr float kWarnSeconds = 6;
    static constexpr float kBeatSeconds = 0.8f;
    /// Nearer than this, a key that the eye misses is pointed out.
    static constexpr float kKeyNear = PlayerManager::kItemReach;
    /// How far at most the buttons rise over the key lying under their place.
    static constexpr float kMostRiseOverKey = 385;
    /// Where DROP stands from the top right corner, and how small: right under the key's place, clear of the card
    /// beside it, and far over the action's place wherever the dot is, so that no thumb that reaches for OPEN, PICK UP
    /// or HIDE, or an action's button that goes as the dot leaves its door or wardrobe, leaves DROP under the finger.
    static constexpr Vec2 kDropAt{-120, -420};
    static constexpr float kDropScale = 0.7f;
    /// Under DROP's word, the first time the key is held in a play, what a press does: the word alone was pressed by
    /// one who did not know that it let the key go.
    Ref<ui::Label> dropNote;
    static constexpr float kDropNoteSeconds = 5;
    static constexpr float kShownUpSeconds = 4;
    /// How long the stalker's going is told to one who was not hidden from it.
    static constexpr float kGoneToldSeconds = 4;
    static constexpr float kStalkerNear = 20;
    /// Pointed out to one hidden from it, the stalker stays pointed out once they step out until it vanishes or
    /// stands further off than this, clear across the house.
    static constexpr float kStalkerFar = 30;
    /// Once said, the stalker's line outside a chase stands at least this long, unless a greater danger takes over.
    static constexpr float kLineHoldSeconds = SteadyLine::kHoldSeconds;
    static constexpr float kRoundTitleSeconds = 1.6f;
    static constexpr float kRoundTitleFade = 0.5f;
    /// How far the round's number and the key's room move down, to stand under the dot, while over the dot they would
    /// stand over a door's plaque as seen.
    static constexpr float kRoundTitleBelowDot = -350;
    /// And how far aside, along either row, where both rows have a plaque just there.
    static constexpr float kRoundTitleAside = 200;

    Ref<TouchPad> touchPad;
    Ref<Joystick> joystick;
    Ref<CaptionedButton> interactButton;
    Ref<CaptionedButton> hideButton;
    Ref<CaptionedButton> pickUpButton;
    /// Shows while the key is in hand.
    Ref<ui::Image> key;
    /// Where the key in the hand is drawn on the screen, while it is held: no sign at the edge stands over it.
    Ref<ui::Box> heldKeyPlace;
    /// The key's place, empty, while it is still to be found.
    Ref<Object> keyWanted;
    /// The key's place, held or wanted: it gives way while it stands over a door's plaque, as the route card does.
    Ref<ui::Group> keyPlaceFade;
    Ref<ui::Image> vignette;
    Ref<Narrator> narrator;
    /// The stalker's face and name beside the guide box's lesson on it, from its first word: the lesson speaks of "it"
    /// before it has been seen, and a player who does not know it on sight takes a sleeping pet for it.
    Ref<Object> stalkerFace;
    Ref<Object> hud;
    /// The dot in the middle, where the eye's ray goes; only while the player steers the view.
    Ref<ui::Image> dot;
    /// The dot's ring inside its dark edge, which takes the dot's colour: drawn round the dot's place, past it by
    /// `kDotRingReach` either way, inside what the lines keep clear of round it.
    Ref<ui::Image> dotRing;
    /// A gold frame round the door that OPEN (or SHUT, or LOCKED) answers for, while its button shows: the button
    /// comes with the dot beside a door too, and the frame says which door it is.
    Ref<ui::Box> doorOutline;
    static constexpr float kDoorOutlineGap = 10;
    /// Seen over more of the screen than this share, a door is framed by the screen itself: no frame shows.
    static constexpr float kDoorOutlineMostOfTheView = 0.5f;
    /// Nearer a doorway's face than this, one stands in its mouth about to step through: the door is all round, and
    /// neither its frame nor its name shown again says anything.
    static constexpr float kInTheDoorway = 0.6f;
    /// Where a door is seen on the screen, as the frame round it outlines it: the leaf as it stands, or the doorway
    /// once open, as much of it as the wall beside lets through; none while the door is out of the picture or behind a
    /// wall.
    std::optional<Rect> doorSeenAt(const Door& door) const;
    Ref<Object> tutorial;
    /// The first play's two hands, shown one at a time: the stick's for a while, then the look's.
    Ref<Object> walkHand;
    Ref<Object> lookHand;
    Ref<ui::Box> lookHandRoom;
    static constexpr float kWalkHandSeconds = 2;
    /// How high the first play's hint stands over the bottom edge: under the stick's ring at rest, between it and the
    /// buttons, out of the middle of the view.
    static constexpr float kHintRow = 95;
    /// Under the dot, on the first play, once the lesson on the thumbs and then the round's number have gone: what
    /// the dot is for, alone.
    Ref<Object> dotLesson;
    static constexpr float kDotLessonSeconds = 3.5f;
    /// Whether what the dot's lesson teaches is done: the key in hand, or a door opened. It goes then, or never comes.
    bool isDotLessonDone() const;
    /// Whether the lesson on the thumbs shows now: the round's number waits for it.
    bool isThumbsLessonShown() const { return tutorial && tutorial->isActiveInTree(); }
    /// Whether the round is still opening: on the first play the lesson on the thumbs, then the round's number with
    /// the key's room, then on the first play what the dot is for, each alone. Until it is over the way's sign, the
    /// route card and the lines that point out the key or a door wait, so that the start says one thing at a time; what
    /// threatens never waits.
    bool isRoundOpening() const { return isOpening_; }
    /// A red edge round the view, strong while the stalker is near or about to come.
    Ref<ui::Group> danger;
    /// One line on what threatens, or what is within reach, and its strip.
    Ref<ui::Label> warning;
    Ref<Object> warningStrip;
    /// Along the line's foot while it tells the turn away from the stalker's look: how much of that turn is done,
    /// full as the look stops counting.
    Ref<ui::Image> turnGauge;
    /// Which round it is, shown for a moment as each round's play begins.
    Ref<ui::Group> roundTitle;
    Ref<ui::Label> roundLine;
    /// Beside the round's number, the room that the key lies in, THE KEY IS IN THE KITCHEN, or IN THIS ROOM in the one
    /// the round begins in.
    Ref<ui::Label> keyRoomLine;
    /// Under the key's place, for as long as the key or the way out is still to be reached: the room it lies in, and
    /// the room to go to next, by the name on the plaque over the door to it, KEY IN THE KITCHEN, THROUGH THE HALL. It
    /// says the way whatever the eye faces, where the sign at the edge stands down as the way comes into view.
    Ref<ui::Label> goalRoomLine;
    Ref<ui::Label> nextRoomLine;
    Ref<Object> route;
    /// The plaque over a door, the way's first or the only one in sight, drawn again over the middle of the door as
    /// seen while a corner piece, the home button or a button covers it, or the top edge cuts it: hung over the
    /// doorway, a plaque goes up under the corners as the door comes near. Its paper takes the plaque's colour, its
    /// words the plaque's name.
    Ref<ui::Box> wayPlaque;
    Ref<ui::Image> wayPlaquePaper;
    Ref<ui::Label> wayPlaqueName;
    static constexpr float kWayPlaqueGap = 14;
    /// Where the card stands from the top right corner: under the key's place, or, while an item is held and DROP
    /// stands raised under that place, beside it towards the middle, clear of DROP.
    Vec2 routeAt, routeBesideKeyAt;
    /// Where the card's first line stands in it: at its top over the second, or in its middle alone.
    Vec2 goalLineAt, goalLineAloneAt;
    /// The two lines' words, empty while nothing is to be reached. Asked once a frame: while the stalker is about, the
    /// room to go through, once said, holds until another has been the way for `kNextRoomHoldSeconds`, while the goal
    /// and the room stood in stay the same and the player within `kNextRoomHoldReach` of where it was said, so that a
    /// way that swings round the stalker and back, as one waits or dodges it, does not flip the line between two
    /// rooms. With the house quiet, or once the room said is no longer one that the way goes into, the card follows
    /// the way at once.
    std::pair<std::string, std::string> routeWords();
    /// Says the route card's words, where it stands and how solid, for this frame.
    void showRouteCard(const PlayerManager& player);
    static constexpr float kNextRoomHoldSeconds = 1.5f;
    static constexpr float kNextRoomHoldReach = 2;
    /// Whether a door's plaque, as read from where the eye stands, shows within this part of the screen.
    bool isOverAPlaque(const Rect& area) const;
    /// Whether the EXIT sign over the way out, as seen, shows within this part of the screen.
    bool isOverTheExitSign(const Rect& area) const;
    /// Where the EXIT sign over the way out is drawn, seen from before it, on the side its letters face.
    std::optional<Rect> exitSignSeen() const;
    /// Where the doors' signs read from where the eye stands are drawn: the plaques and the EXIT board.
    std::vector<Rect> signsInSight() const;
    /// Where the plaques read from where the eye stands are drawn. The HUD asks after them a dozen times a frame, so
    /// they are found once for a frame and a view.
    const std::vector<Rect>& plaquesInSight() const;
    /// The name of the room that a point on the floor lies in, if any, as the house is laid out.
    std::function<std::optional<std::string>(Vec3)> roomNameAt;
    /// The room that one standing at a point is in to their own eyes: in the mouth of a doorway, the room it opens
    /// into; none in the doorway itself.
    std::function<std::optional<std::string>(Vec3)> roomStoodInAt;
    /// The round's number, small in a corner, for as long as the round is played.
    Ref<ui::Label> roundCorner;
    /// Beside the home button, while the stalker keeps out of sight and long before its coming, the guide box quiet
    /// and no door's name under it: that it is in the house all the same, and will come, so that one who gets out
    /// before it ever shows knows what they were kept from.
    Ref<Object> stalkerAbout;
    /// Whether the stalker keeps out of sight in the house with its coming not yet foretold, play going on.
    bool isStalkerLurking() const;
    /// Shows `stalkerAbout` while the stalker lurks, the guide box is quiet and no sign of the house stands under it.
    void showStalkerAbout();
    /// Over the dot, while the stalker is after the player: how much of the look that takes them is spent, as a red
    /// ring that fills round an eye, bright while a look counts and dim while it waits; and beside it how much of the
    /// time faced away that sends it off, bright while that counts. Each is bright just as the stalker counts it,
    /// and the one line says which way to turn.
    Ref<ui::Group> lookMeter;
    /// How far each ring stands to its side of the middle when both are drawn: one alone stands in the middle.
    static constexpr float kRingsApart = 150;
    Ref<ui::Image> lookFill;
    Ref<ui::Group> awayMeter;
    Ref<ui::Image> awayFill;
    /// In the rings' place, while the player hides with the stalker near and is bid to stay: how far off it has
    /// walked, a ring that fills as it goes, full as the line bids them out. What they wait for is seen, as the ring
    /// of its leaving shows it in a chase.
    Ref<ui::Group> offMeter;
    Ref<ui::Image> offFill;
    /// How full that ring stands now, while the line is that of the stalker near the hidden player.
    std::optional<float> offShare() const { return offShare_; }
    /// Where the arrow at the edge that points to the stalker out of sight stands on the screen, while it shows.
    std::function<std::optional<Rect>()> stalkerArrowAt;
    /// Where that arrow and its words are drawn, while they show.
    std::function<std::vector<Rect>()> stalkerArrowDrawn;
    /// How far apart the line and the stalker's arrow with its words keep, in virtual pixels, so that they read as two.
    static constexpr float kLineRoomFromArrow = 48;
    /// The slats of the wardrobe's doors, over the view while hiding.
    Ref<Object> peek;
    AudioClipPtr heartbeat;

    void initialize(UIManager& manager) override;
    void appear() override;
    void setHudShown(bool status);
    /// Whether the player is told to walk up to a wardrobe now, while none is within reach: the line says so, and the
    /// wardrobe's sign at the edge is then the one arrow.
    bool isSendingToWardrobe() const { return isSendingToWardrobe_; }
    /// The wardrobe nearest the player along the walk, while they are told to walk up to one; its sign at the edge
    /// points there, and the way on gives way to it.
    Ref<Object> wardrobeToWalkTo() const;
    /// Whether the key is in hand and the way out lies along the walk at least `by` nearer than the nearest wardrobe
    /// (less than nothing: no further than it, give or take): then the lines of danger send the player out, not into
    /// hiding. Bid neither yet, the way out no further than the wardrobe and `kExitOverWardrobe` sends them out; bid
    /// hide, they are sent out only once it is `kExitPlainlyNearer` nearer, come on towards it: a step's change does
    /// not turn the bidding, but told to hide a few steps from the exit door, key in hand, they stood at it told to go
    /// back.
    bool isExitNearerThanAWardrobe(float by) const;
    static constexpr float kExitOverWardrobe = 1.5f;
    static constexpr float kExitPlainlyNearer = 4;
    /// Whether the walk to the way out passes `place`, where the stalker stands or will show: it comes within
    /// `kWayPastStalker` of it, or sets off towards it. Then running out is running into it, and the player is sent to
    /// hide instead.
    bool isWayOutPast(Vec3 place) const;
    /// Whether the walk to the way on is shorter than `length`.
    bool isWayOutWithin(float length) const;
    static constexpr float kWayPastStalker = 3;
    /// Within this of the way to where the stalker will show, the walk to a wardrobe leads towards it.
    static constexpr float kStalkersWayDegrees = 60;
    /// The wardrobe nearest the player along the walk, if any; the one they were sent to counts this much nearer.
    Ref<Object> nearestWardrobe() const;
    static constexpr float kOrderedWardrobeLead = 2;
    /// Where the stalker's arrow at the edge points, while it has one: from the moment it shows up, wherever it
    /// stands, for `kShownUpSeconds`; then while it is after the player, behind their back too, or on its rounds
    /// within `kStalkerNear`, or while the player hides from it and after they step out, until it vanishes or is
    /// beyond `kStalkerFar`. A player who waits still sees where it is before it is at them.
    std::optional<Vec3> stalkerToPointOut() const;
    /// Where the way's sign points to the side that the stalker's arrow names, the words that say whether the walk on
    /// passes it or keeps clear of it; else none.
    std::string_view wayBesideStalkerWords(Side waySide) const;
    /// Where the stalker's arrow, or the ring in the picture, shows it: where it is pointed out, and besides wherever
    /// it walks its rounds in the house, however far off, so that from its coming it is never about unseen. Shown
    /// only so, far off, it is no warning: the way's sign and the calm lines go on beside it.
    std::optional<Vec3> stalkerToShow() const;
    /// What the stalker's arrow says of it besides its side, outside a chase: that it comes there; which way it faces,
    /// FACING AWAY or FACING YOU, while a line speaks of its back or its facing; else how near it is, FAR OFF or NEAR;
    /// else nothing.
    std::string stalkerArrowAside() const;
    /// Whether the player sees the stalker now, as its look counts only then: a good part of it in the picture, with
    /// no wall or door between its middle and the eye. Only then may its arrow stand down; in the picture behind a
    /// wall it is pointed out all the same.
    bool isStalkerInSight() const;
    /// Points up the stalker's body while it is to be seen, through the wardrobe's slats or in sight in the open: the
    /// buttons, the key in the hand and the corner pieces give way where it shows under them.
    std::vector<Vec3> stalkerSeenThrough() const;
    /// Where the stalker, so seen, shows on the screen, from side to side and from its feet to its head.
    std::optional<Rect> stalkerBodyShown() const;
    /// Whether the stalker, so seen, shows under this part of the screen.
    bool isOverTheStalker(const Rect& area) const;
    /// Whether the player, hidden, sees the stalker through the slats: the line keeps off it then.
    bool isWatchingFromHiding() const;
    /// Whether the line bids the player go on past the stalker now, out of a wardrobe or away from it: the button
    /// that lets them out then never gives way, so that what the line asks for is plainly there to press.
    bool isBiddingToGo() const;
    /// Whether the way's sign stands down for the stalker's warnings: while it is warned of, but for a line that bids
    /// the player sneak out or away, who need to know where to.
    bool isWayHeldBack() const { return isWarning() && !isBiddingToGo(); }
    /// How solid a corner piece over `area` is drawn now: faint over the stalker in sight, whole elsewhere, a door's
    /// plaque under it included.
    float cornerAlphaOver(const Rect& area) const;
    /// Of the way between whole and faded, each second, that a corner piece goes: quick, and never wholly away, so
    /// that it reads as stepping back rather than vanishing.
    static constexpr float kGiveWayRate = 10;
    /// Moves a corner piece's fade towards `wanted` at that rate, landing on it.
    static void easeFade(float& alpha, float wanted);
    /// The key's place, the round's number and the home button give way over the stalker in sight.
    void fadeCorners();
    /// Whether the key in the hand gives way to the stalker, seen through the slats under it.
    bool isHeldKeyGivingWay() const { return static_cast<bool>(heldGivenWay_); }
    /// Whether the stalker, after the player, counts its look on their face now, in the picture or not.
    bool isFaceSeen() const;
    /// Where on the screen the stalker stands while it is pointed out and in the picture but hidden from the eye, as
    /// behind a sofa or a wall: a red ring marks it there, through what stands before it, and its arrow at the edge
    /// gives way to the ring.
    std::optional<Vec2> stalkerMarkAt() const;
    /// Whether the first thing drawn at this point of the screen, before the stalker, where its ring would stand, is
    /// what truly hides it: a wall, or big furniture, no narrower across than `kLeastHider`. A plant or a lamp before
    /// a wall is not what it is behind, and IT'S BEHIND THIS on it said so; its arrow at the edge points to it
    /// instead.
    bool isHiddenByWhatIsDrawnAt(Vec2 at) const;
    static constexpr float kLeastHider = 1.2f;
    /// What the ring over the hidden stalker at this point of the screen says it is behind: the wall or the door by
    /// name, and furniture as THIS.
    std::string hiderWordsAt(Vec2 at) const;
    /// The ring over the hidden stalker, with its word under it, which says too where it is about to come.
    Ref<ui::Box> stalkerMark;
    Ref<ui::Label> stalkerMarkWords;
    /// Before it comes, the ring stands beside the place where it will show, on the side of the screen's middle, and
    /// this arrow on the ring's rim points to the place: read, the ring does not draw the view onto the very spot
    /// where the stalker is about to be faced.
    Ref<ui::Box> stalkerMarkPointer;
    /// How far aside from the place it foretells the ring stands, in virtual pixels, between their middles.
    static constexpr float kForetoldAside = 240;
    /// Where on the screen the place where it will show stands, while it is foretold and in the picture.
    std::optional<Vec2> foretoldOnScreen() const;
    /// Sets the arrow on the ring to point at the place foretold, while the ring stands beside it at `markAt`.
    void pointToForetoldPlace(std::optional<Vec2> markAt);
    /// In the last seconds before the stalker comes, where it will show: the waypoint nearest the player, pointed out
    /// by its arrow and, in the picture, by the ring, so that its coming is not a surprise at one's elbow. As long as
    /// the line warns of its coming: told it comes, the player is shown where, from the first word.
    static constexpr float kForetellSeconds = kWarnSeconds;
    std::optional<Vec3> foretoldPlace() const;
    /// Whether where it will show lies within its look's reach of the player: its arrow then says it comes near.
    bool isForetoldNear() const;
    /// The side that a chase tells the player to turn to, while it tells a turn to one side: the line, and the
    /// stalker's arrow, which then points that way rather than at it, both say it.
    std::optional<Side> chaseTurn() const { return chaseTurn_; }
    /// The side that the stalker after the player stands on, as the line names it and its arrow points: behind while
    /// it is faced away from.
    std::optional<Side> chaseSide() const { return chaseSide_; }
    /// Whether the wardrobe's sign would say that a place is behind: the line never sends one whose back must stay to
    /// the stalker to a wardrobe signed behind.
    std::function<bool(Vec3)> isSignedBehind;
    /// Where the walk to a place first turns, from the player: the way there, which is what a sign points along.
    static Vec3 firstTurnTowards(Vec3 place);
    /// Under the chase's two rings, through the first chase, what they mean, in a few words.
    Ref<ui::Label> ringsLesson;
    static constexpr float kRingsLessonSeconds = 5;
    /// How far from its middle the ring and its word reach, either way.
    static constexpr Vec2 kMarkReach{170, 150};
    /// Whether nothing stands between the eye and the stalker's middle, in the picture or not.
    bool hasSightOfStalker() const;
    /// The side the stalker stands on, from the way to it across the view and along it, as its arrow and its line
    /// name it: the side said holds until it clearly moves across, so that one pacing by a line does not flip them.
    /// Out of a chase, once said, a side also stands at least `kSideHoldSeconds` against the stalker's own pacing,
    /// while it stays out of sight, has not come out anew and no greater danger comes, and while it stands within
    /// `kSideHoldReach` degrees of where it stood as the side was said: an arrow through the wardrobe's slats that
    /// named three sides in a second and a half, with nothing seen, said none. What is held is that place in the house,
    /// seen from the view as it is, so that the player's own turn is followed at once.
    Side stalkerSideOf(Vec2 way) const;
    static constexpr float kSideHoldSeconds = HeldSide::kHoldSeconds;
    static constexpr float kSideHoldReach = HeldSide::kHoldReach;
    /// What stops the eye's sight of the stalker: walls and doors, not the key in the hand.
    LayerMask sightLayers;
    /// The chase's voice now, most urgent first. What each voice shows, and what waits:
    /// - `Seen`, while its look counts, which is only while the stalker is in sight: the line tells the turn away, and
    ///   the look's eye fills over the dot. The ring of its leaving waits.
    /// - `Where`, while it is after the player and its look does not count: its arrow and word say where it is, and the
    ///   line what keeps them safe; the ring of its leaving fills over the dot only with their back to it, as the
    ///   danger is over for as long as they keep it so. The look's eye waits.
    /// Under either, the task line waits: at the way out with the key, OPEN THE EXIT goes to the card in the corner.
    /// And while the dot is on a door, the key or a wardrobe, neither ring nor the eye stands over what it aims at.
    ChaseVoice chaseVoice() const;
    /// Where the thing under the dot is drawn on the screen, while it is on one.
    std::optional<Rect> aimedRect() const;
    /// Whether the stalker's warning shows now, by its arrow or by a line on it. While it does, no sign of the way on
    /// shows: one voice at a time, and it is danger's.
    bool isWarning() const;
    /// Whether the exit's button shows with the key in hand: one press escapes.
    bool isEscapeOnOffer() const;
    /// Whether the dot is on the way on: on a door that the walk to the goal goes through, or the goal itself. The
    /// way's sign at the edge then stands down, as the view says the way.
    bool isDotOnTheWay() const;
    /// Whether `wardrobe` is seen: a good part of it in the view with no wall before it. Its sign at the edge shows
    /// only while it is not, the mark over its doors only while it is.
    bool isWardrobeInSight(const Object& wardrobe) const;
    /// The dot's size, and its size while it is on something that a button answers.
    static constexpr float kDot = 16;
    static constexpr float kDotRingReach = 8;
    /// Within this the wardrobe's mark reads at its size as built; further off it grows, up to this many times.
    static constexpr float kMarkFullReach = 5;
    static constexpr float kMarkMostGrowth = 3;
    static constexpr float kDotOnUsable = 30;
    Colour dotIdle = colours::white;
    Colour dotOnUsable = colours::white;
    /// Hidden, the stalker counts as gone further off only once it has stood beyond `kStalkerNear`, where it is no
    /// longer pointed out, for this long: the word is not taken back as it turns, nor followed by IT'S HERE as the
    /// player steps out.
    static constexpr float kFartherSeconds = 3;
    /// Full, the ring over the dot stays this long beside the line that bids the player out, so that its filling is
    /// seen to be what the line says, before it goes.
    static constexpr float kFullRingSeconds = 1.5f;
    /// Hidden with the stalker on its rounds near by this long, the player is told that it will not leave of itself.
    static constexpr float kWaitToldSeconds = 10;
    /// Come back nearer by this share of the ring than the furthest it got, the stalker is pacing near, not walking
    /// off: a couple of steps.
    static constexpr float kTurnedBackShare = 0.12f;
    void announceRound(int round);
    /// The round's number and the key's room, over the dot or else under it, where they stand over no door's plaque.
    void placeRoundTitle();
    /// What the dot is for, low in the view or else a row or two higher, where it stands over neither the key nor a
    /// plaque.
    void placeDotLesson();
    /// Puts the line low in the view, in the one place where every line is looked for, unless that would cover what
    /// matters more there: then at the nearest place clear of it, whole on the screen.
    void placeLine();
    /// What the line keeps off, on the screen: first what it never covers and the thumbs' controls, as many as the
    /// second of the pair, then what it keeps off where it can.
    std::pair<std::vector<Rect>, std::size_t> whatTheLineKeepsOff() const;

private:
    void onFrame() override;
    void onLateFrame() override;
    /// What the line should say now, if anything, and how strong the red edge is; and whether it sends the player
    /// to a wardrobe.
    std::pair<std::string_view, float> threat();
    /// What the player was last bid do as the stalker comes, or about it near: hide, or run for the way out. It is
    /// kept while it can still be followed, and changed only once it cannot (the walk out passing where it stands or
    /// will show, the wardrobe its way), so that the bidding does not swap as the nearer of a wardrobe and the way
    /// out changes by a step.
    enum class Order { None, Hide, Run };
    /// Forgets the order and the wardrobe it sent the player to: the stalker has gone, chases, or the player hides or
    /// is set down somewhere new.
    void forgetOrder();
    /// The line to one hidden in a wardrobe, by where the stalker is and what it does: the ring of its walk off fills
    /// meanwhile.
    std::pair<std::string_view, float> hiddenLine(const Stalker& stalker, bool isAway, bool isNear, bool isComing);
    /// With the stalker no danger now, the line that points out the key, a door on the way or the way out, if any.
    std::pair<std::string_view, float> pointingOutLine() const;
    /// The line in a chase, by where the stalker stands and whether its look counts.
    std::pair<std::string_view, float> chaseLine(const Stalker& stalker);
    /// The line as said, or the one that `SteadyLine` holds in its place, with whether it sends to a wardrobe.
    std::pair<std::string_view, float> steadied(std::pair<std::string_view, float> said);
    /// Whether the walk to the nearest wardrobe keeps the player's back to the stalker after them, and its sign says
    /// no turn round: only then is one who must not turn round sent there.
    bool isWardrobeSafeToWalkTo(const Stalker& stalker) const;
    /// Whether the walk to the nearest wardrobe sets off towards where the stalker is about to show: then it is not
    /// pointed to, for the player would walk to meet it.
    bool isWardrobeTheStalkersWay() const;
    void beat(bool isComing);
    /// Says what a wardrobe is for, once, as the first comes within reach.
    void tellHiding(std::string_view line);
    /// Says what the stalker does and the two ways out of it, once a play, as it is first told to be coming.
    void tellStalker(std::string_view line);
    /// Whether the guide box speaks that lesson now.
    bool isStalkerLessonSpoken() const;
    /// Whether it speaks that lesson or the one on hiding, while which the line waits.
    bool isLessonSpoken() const;
    /// The chase's two rings, and through the first chase what they mean, in place of `line` where it says the same.
    void showLook(std::string_view line);
    /// The chase's rings along their row, clear of the stalker as drawn.
    void placeRings(const Stalker& stalker);
    /// Where the badges in the top corners and the home button stand on the screen, with the route card if asked.
    std::vector<Rect> cornersShown(bool withRouteCard) const;
    void placeWayPlaque();
    void placeDoorOutline();
    /// The gauge of the turn away from the stalker's look, under the line that tells it, once that turn has begun.
    void showTurnLeft(std::string_view line);
    /// Marks the wardrobe that the player is sent to, over it, and no other.
    void markWardrobe();
    /// Sizes and places the mark over `wardrobe`, growing with the distance, slid clear of the corners' badges, the
    /// buttons and the chase's rings; whether it stands clear of them all, and may show.
    bool placeWardrobeMark(const HidingPlace& wardrobe, const Camera& eye) const;
    /// Which side of the player the stalker stands.
    Side stalkerSide() const;
    void placeHeldKey();
    /// Shows DROP's note over the first seconds that the key is held in this play, and only while DROP shows.
    void showDropNote(const PlayerManager& player);
    float dropNoteFor_ = 0;
    /// Places the line and moves it there, or has it give way where it would stand over the ring on the hidden
    /// stalker.
    void moveLine();
    /// Whether `area` of the screen reaches over the ring on the hidden stalker or its words, while it shows.
    bool isOverTheRing(const Rect& area) const;
    /// One place for every action, under the thumb; dropping what is held moves up out of its way while another
    /// action shows there.
    void placeButtons();
    /// How far the actions' buttons rise over the key lying on the floor where they stand, so that it stays in view
    /// beside the button that takes it; 0 while it lies elsewhere, or is held.
    float riseOverLyingKey();

    Routine showRoundTitle();
    /// The words that say which room the key lies in, as the round begins.
    std::string keyRoomWords() const;

    RoutineSlot announcing_;
    bool isOpening_ = false;
    /// The plaques that `plaquesInSight` found, and for which frame and view.
    struct PlaquesSeen {
        std::int64_t frame = -1;
        Vec3 from{0};
        Quat turn{};
        Vec2 screen{0};
        std::vector<Rect> drawn;
    };
    mutable PlaquesSeen plaquesSeen_;
    /// The doors' plaques that the HUD covers, faded away meanwhile, one of whose names `wayPlaque` may show again.
    std::vector<Ref<ui::Group>> plaquesFaded_;
    /// What in the house is narrower across than `kLeastHider`, found once, for `isHiddenByWhatIsDrawnAt`.
    mutable std::vector<Ref<Collider>> smallThings_;
    /// How long the lesson on the thumbs has been in view, and whether the dot's lesson is still to follow it.
    float thumbsLessonFor_ = 0;
    bool isDotLessonDue_ = false;
    /// Where the dot's lesson stands as built, under the dot.
    std::optional<Vec2> dotLessonAt_;
    /// The room the player last stood in: in a doorway, between two, the way is told from the one they came from.
    std::optional<std::string> standingIn_;
    float sinceBeat_ = 0;
    Vec2 lineLow_{0};
    /// Where the line stands now, on its way to its place, and whether it showed in the last frame.
    Vec2 lineAt_{0};
    bool isLineShown_ = false;
    /// How far the chase's rings stand moved along their row off the stalker, in screen pixels.
    float ringsShift_ = 0;
    /// The least of the turn away seen while the line tells it, and whether the player has since begun it.
    float turnLeast_ = 1;
    bool isTurnBegun_ = false;
    bool isRisenOverKey_ = false;
    /// Where the line was last placed, from its own place, in pixels.
    Vec2 lineSlot_{0};
    bool isSendingToWardrobe_ = false;
    Order order_ = Order::None;
    /// Whether the order to run was given and the way out has since been cut by where the stalker stands or will
    /// show: the line that bids the player hide says why.
    bool isWayOutCut_ = false;
    /// Whether the order to hide was given and the wardrobe has since come to lie the stalker's way, so that the
    /// player was sent out instead: the line that bids them run says why.
    bool isWardrobeCut_ = false;
    /// The wardrobe the order to hide sent the player to, kept as theirs while it is not plainly further than another.
    Ref<Object> orderedWardrobe_;
    /// Where the player stood last frame, to tell a walk from being set down elsewhere.
    Vec3 orderedFrom_{0};
    /// Which way the line tells one who faces the stalker to turn, kept while it stands near straight ahead.
    bool isTurnRightTold_ = true;
    std::optional<Side> chaseTurn_;
    std::optional<Side> chaseSide_;
    /// How long the rings' meaning has been shown, through the chases of this play.
    float ringsToldFor_ = 0;
    /// The key in the hand while it gives way to the stalker seen through the slats.
    Ref<Item> heldGivenWay_;
    /// Whether the player has been told what a wardrobe is for, as one first came within reach.
    bool isHidingTold_ = false;
    /// Whether the line, said or waiting, or the stalker's arrow speaks of the stalker in this frame.
    bool isStalkerSpokenOf_ = false;
    /// Whether the player has been told what the stalker does, as it first came.
    bool isStalkerTold_ = false;
    Vec2 actionAt_{0};
    /// Where the stalker's face stands under the guide box, which it follows down as the box grows for a long line.
    Vec2 stalkerFaceAt_{0};
    /// Whether the stalker has come near since the player hid, so that its going is told.
    bool wasNearWhileHidden_ = false;
    /// How long, hidden, the stalker has stood further off than it spots from.
    float fartherFor_ = 0;
    /// The nearest the stalker has come to the hidden player since it came near: the ring counts its walk off from
    /// there, so that each step it takes away shows.
    float nearestWhileHidden_ = kStalkerNear;
    std::optional<float> offShare_;
    /// The furthest the ring has got in this hide: it shows no less.
    float offHeldShare_ = 0;
    /// How long, hidden, the player has been told that the stalker is near: on its rounds it never leaves of itself,
    /// and after a while they are told so rather than to wait.
    float nearWhileHiddenFor_ = 0;
    /// The line last said of the stalker, held against the opposite bidding for a while.
    SteadyLine steadyLine_;
    /// The side the stalker was last said to stand on, while it is about, and how it holds.
    mutable HeldSide sideHeld_;
    /// Whether the stalker was pointed out to the player hidden from it, and has neither vanished nor gone far since.
    mutable bool isPointedOutSinceHidden_ = false;
    /// The view's right and ahead along the floor, across which a way on the screen is measured.
    static std::pair<Vec3, Vec3> viewAxes();
    /// Says the stalker's side, from now on.
    void sayStalkerSide(Side side, int danger) const;
    /// The way over the floor from the player to the stalker, while both are.
    static std::optional<Vec3> stalkerWay();
    /// How great a danger the stalker is now, as the side held counts it.
    int stalkerDanger() const;
    /// How long the lamps' dimming has been told since they were last lit.
    float dimmingToldFor_ = 0;
    /// How long since the stalker last vanished from a player in the open, while its going is told: below 0 while
    /// it is about, and kGoneToldSeconds once told, or with nothing to tell.
    float sinceGone_ = kGoneToldSeconds;
    /// How solid the home button is drawn, as it gives way.
    float homeAlpha_ = 1;
    /// The room to go through as the card says it, for which goal and room stood in; and the one the way now goes
    /// through instead, if any, and for how long.
    std::pair<std::string, std::string> routeNow();
    /// The route card's line under KEY IN THIS ROOM: LOOK ROUND, or that the key is in sight or offered.
    std::string_view keyInRoomWords() const;
    std::string nextSaid_;
    /// The card's second line for each room that the walk goes into beyond the one stood in, in order, as last asked.
    std::vector<std::string> roomsOnTheWay_;
    std::string nextSaidFor_;
    Vec3 nextSaidAt_{0};
    std::string nextComing_;
    float nextComingFor_ = 0;
};

}  // namespace funfair::houseescape
