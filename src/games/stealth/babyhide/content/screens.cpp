#include "engine/core/screen.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "games/stealth/babyhide/content/parts.h"
#include "kit/widgets/edge_markers.h"
#include "kit/widgets/gives_way.h"
#include "kit/widgets/keep_clear.h"
#include "kit/widgets/motion.h"
#include "kit/widgets/screen_tag.h"
#include "kit/widgets/widgets.h"
#include "shell/content/controls.h"
#include "shell/level/level_life.h"
#include "shell/root/in_game_ui.h"
#include "shell/shell.h"

namespace funfair::babyhide {
namespace {

constexpr float kSkullSide = 100;
constexpr float kSkullGap = 10;
constexpr float kTickSide = 48;
constexpr float kTutorialFaceSide = 150;
constexpr int kMostRunners = 8;
/// The stick rests low in the corner and takes touches only in the lower left, so that its ring and knob keep off the
/// floor just ahead, where a toy near the baby's left stands; its ring's foot is just clear of the banner's strip, and
/// its top low enough that two turn signs stand on the left edge between it and the way home.
constexpr Vec2 kStickRest{250, 300};
constexpr float kStickDiameter = 260;
/// A toy that runs close by on the left, as the baby chases it, still passes under the stick: it shows through.
constexpr float kStickOpacity = 0.6f;
/// The stick takes every touch on the left half of the view, where the opening hint tells the left thumb to walk, short
/// of the very middle, where a right thumb may start a drag: a thumb pressed to walk higher up, or nearer the middle,
/// had the view turn under it instead. A thumb pressed high gets the
/// ring no higher than `kHighestRing`, low enough that it never stands over the band halfway up where the toys being
/// chased run.
constexpr Vec2 kStickReach{0.49f, 1};
constexpr float kHighestRing = 340;
/// Once this few toys are left, an arrow at the edge of the view points the way to each that is out of sight: the last
/// ones are the hardest to find, hidden in a corner of the map behind the baby. With more left, only a baby that has
/// seen none for a while gets one, to the nearest.
constexpr int kPointedOutWhenLeft = 2;
/// Larger than the kit's, to be seen at a glance over a busy fair while the baby hunts.
constexpr float kToyArrowSide = 190;
/// Its head, larger than the kit's on its ground, so that the way reads from the corner of the eye.
constexpr float kToyArrowHead = 1.3f;
/// How far from its middle a toy's sides surely stand as drawn, at the height of its middle and of its head.
constexpr float kToyDrawnSide = 0.2f;
/// A toy as drawn, across and tall, about its middle: no turn sign covers it.
constexpr Vec2 kToyFigure{1.3f, 1.8f};
/// The baby's hands at the bottom of the view, as shares of the screen.
constexpr Vec2 kLeftHandFrom{0.04f, 0}, kLeftHandTo{0.37f, 0.22f};
constexpr Vec2 kRightHandFrom{0.6f, 0}, kRightHandTo{0.92f, 0.25f};
/// A toy behind the baby keeps its turn sign on the side it stood on until it comes this far round past straight
/// behind.
constexpr float kBehindSideHold = 35;
/// A toy once said to be behind stays so in its sign's words until it comes this far inside the line of behind.
constexpr float kBehindWordsHold = 15;
/// Where a toy's arrow points: at its middle.
constexpr float kToyMiddle = 0.8f;
/// Over a toy's feet, from its feet to the tips of its ears, and across it from arm to arm: while any of them shows
/// under the clock or a sign, that gives way, faded, so that a toy high at the side of the view is not hidden under it.
/// Only over its body and head, a toy half out of the view at the edge, its arm or ears showing, stood under a whole
/// sign.
constexpr std::array kToyShows{0.1f, 0.35f, 0.6f, kToyMiddle, 1.05f, 1.3f, 1.55f, 1.8f, 2.0f};
constexpr std::array kToyShowsAcross{-0.8f, -0.55f, -0.3f, 0.0f, 0.3f, 0.55f, 0.8f};
constexpr float kGivenWayAlpha = 0.2f;

/// A last toy that stands in the view but behind a wall, a hedge or cover gets a badge over its place instead of an
/// arrow, which it would not get, being in view: it marks where the toy is without sitting on the toy itself.
constexpr float kHiddenMarkSide = 120;
constexpr float kHiddenMarkAbove = 0.9f;
constexpr float kHiddenMarkBeat = 0.1f;
/// Above a toy's middle, its head, and the top of its head, well inside it: the head seen over a low hedge or a bale,
/// the toy is seen.
constexpr float kToyHead = 0.65f;
constexpr float kToyHeadTop = 0.95f;
/// The head's middle and top, and its ears' tips, which show over a hedge before the head does.
constexpr std::array kHeadHeights{kToyHead, kToyHeadTop, 1.15f};
/// How tall on the screen, in virtual pixels, a toy has to stand to be plainly seen: a speck far off among the hedges
/// is not, and keeps its sign.
constexpr float kLeastSeenHeight = 90;
/// Where the head does not show, the share of the points over a toy's figure that must show for it to be plainly
/// seen: a toy mostly behind a hedge or a bale keeps its sign.
constexpr float kMostlyShown = 0.5f;
/// A toy this tall on the screen stands close by: a third of its figure showing, as when it is half out of the view at
/// the edge, is plainly seen, and a sign for it would stand on it.
constexpr float kCloseHeight = 300;
constexpr float kCloseShown = 0.3f;
/// The points over a toy's figure, from its middle: across it, and up from its legs to its head.
constexpr std::array kFigureAcross{-0.3f, 0.0f, 0.3f};
constexpr std::array kFigureUp{-0.6f, -0.2f, 0.2f, kToyHead};
/// A point this far inside the screen's edge is in the picture.
constexpr float kPictureMargin = 40;
/// How far a hedge's leafy crown, as drawn, stands over the top of what stops the baby, at most.
constexpr float kCrownRise = 0.3f;
constexpr float kSightStill = 1e-4f;
/// With more toys left than get signs, a baby that has had none in plain sight for this long, lost among hedges or
/// walls, gets the sign to the nearest one.
constexpr float kGuideAfterSeconds = 3;
/// A toy out of sight this near by the walk, beside or behind the baby, gets the sign at once however many are left:
/// one that ran past the baby's side went out of the view and was lost, its sign coming seconds later.
constexpr float kCloseBySign = 4;
/// A toy seen with something before its middle is one to walk at while it is this near and the way to it is at most
/// this much longer than the straight line, give or take this: round a bale or a toy box, but not round a hedge or a
/// wall, nor through a gap in a hedge that a baby who sees only the head over it does not know of.
constexpr float kStraightWalkReach = 6;
constexpr float kStraightWalk = 1.4f;
constexpr float kStraightWalkSlack = 1.5f;
/// A way whose first turn is this near the toy runs straight to it.
constexpr float kSameWay = 0.05f;

/// The mark for a toy caught out of the view: its round, the tick on it and the word under it.
constexpr float kCaughtAsideSide = 130;
constexpr float kCaughtAsideTick = 56;
constexpr Vec2 kCaughtAsideWords{250, 60};
/// How far it keeps from the controls and the signs.
constexpr float kCaughtAsideClearance = 12;

/// For the first seconds that the signs show in a level, each that is not said to be behind says what it means.
constexpr float kSignExplainedSeconds = 5;
/// Wide enough for that line at the size of the others.
constexpr Vec2 kSignWordsBox{440, 60};

bool isInPlainSight(const Camera& eye, Vec3 middle);
bool isInTheOpen(const Camera& eye, Vec3 middle);
bool isWalledOff(Vec3 baby, Vec3 toy);
bool isTrulyWalledOff(const Camera& eye, Vec3 middle);
bool showsInView(const Camera& eye, Vec3 middle);
float walkTo(Vec3 baby, Vec3 toy);
bool isInPicture(const Camera& eye, Vec3 point);
bool isInSight(const Camera& eye, Vec3 point);
bool isHeadInSight(const Camera& eye, Vec3 middle);

/// A sign keeps its words this long before it may change them: a sign that swapped its words within a second was not
/// trusted.
constexpr float kSignHoldSeconds = 1;
/// A toy nearly straight ahead but walled off keeps its sign on its side until it comes this far round past ahead.
constexpr float kAheadSideHold = 20;
/// A way round that lies within this of straight ahead has its sign point straight on: one that still said to turn
/// once the baby had turned to the way sent it on round past the way, and then back, the sign swinging from side to
/// side at each step.
constexpr float kStraightOnDegrees = 15;
/// Where a sign that points straight on stands, as shares of the screen: its arrow and the face beside it centred
/// across, and its words under it clear over the hands.
constexpr Vec2 kStraightOnAt{0.47f, 0.38f};
/// A sign that has come to another edge, to point straight on, or to say behind, reads so at least this long: one that
/// went from right to left and to straight on within two seconds as the view swayed, or from ahead to behind in a
/// third of a second, could not be followed.
constexpr float kSignReadingHoldSeconds = 1.0f;
/// A sign gone for less than this, as its toy showed for a moment or the way round it turned, comes back with its
/// words and its side as they were: one that came back on the other edge, or saying another thing, at once, went from
/// right to ahead to behind on the left within two seconds of a walk round the hedges.
constexpr float kSignRememberedSeconds = 1.5f;
/// The toy that has the sign keeps it until another is this much nearer by the walk, looked at this often.
constexpr float kNearerByWalk = 3;
constexpr float kChooseEverySeconds = 0.5f;

/// From this many seconds left, the clock's rim turns red and the clock swells at each second, so that ten seconds
/// left do not look like a minute, and its dark ground turns red all over, which a thin red rim on it did not do enough
/// to be seen from the corner of the eye; in the last five, when its digits turn red and blink, the ground turns light,
/// so that red digits stand out on it, and flashes red as they blink light.
constexpr int kUrgentSeconds = 10;
constexpr int kLastSeconds = 5;
constexpr float kUrgentRim = 8;
constexpr float kUrgentSwell = 0.18f;
constexpr float kUrgentSwellSeconds = 0.35f;
/// Under the light digits of the half second that blinks, a deeper red than the rim, so that they stand out on it.
constexpr Colour kBlinkedGround = Colour::hex(0xd92626);

/// The sign for a toy behind: a U-turn, up the right, over and back down the left to its head, as the way round by
/// the left is seen from above; mirrored on the right edge. In the red of the arrows to the side, on a white rim, so
/// that it reads on the sign's light round as "turn round", where a hooked arrow on a blue tile was not understood.
Sprite uTurn() {
    constexpr int kPixels = 192;
    const auto isIn = [](Vec2 p, float grow) {
        const Vec2 middle{0.5f, 0.56f};
        const float radius = 0.2f, half = 0.07f + grow;
        const bool isOver = p.y >= middle.y && std::abs(glm::distance(p, middle) - radius) <= half;
        const bool isUp = std::abs(p.x - (middle.x + radius)) <= half && p.y <= middle.y && p.y >= 0.14f - grow;
        const bool isDown = std::abs(p.x - (middle.x - radius)) <= half && p.y <= middle.y && p.y >= 0.34f;
        // The head points down, its tip low and its base across the end of the way down.
        const float tip = 0.05f - grow * 1.8f, base = 0.4f + grow, wide = 0.18f + grow * 1.6f;
        const bool isHead =
            p.y >= tip && p.y <= base && std::abs(p.x - (middle.x - radius)) <= wide * (p.y - tip) / (base - tip);
        return isOver || isUp || isDown || isHead;
    };
    return Texture::generated(kPixels, kPixels, [isIn](Vec2 uv) {
        // Four looks a pixel, for smooth edges.
        constexpr float kQuarter = 0.25f / kPixels;
        float r = 0, g = 0, b = 0, a = 0;
        for (const Vec2& step : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
            const Vec2 p = uv + step * kQuarter;
            const Colour c = isIn(p, 0) ? palette::coral : isIn(p, 0.035f) ? palette::white : colours::clear;
            r += c.r * c.a;
            g += c.g * c.a;
            b += c.b * c.a;
            a += c.a;
        }
        return a > 0 ? Colour{r / a, g / a, b / a, a / 4} : colours::clear;
    });
}

/// The clock's look as the time runs low.
class ClockUrgency : public Component {
public:
    Ref<ui::Image> ground;
    /// While the last seconds' digits blink light, the light ground under them flashes red, so that they still read.
    Ref<Screens> screens;

private:
    void onFirstFrame() override {
        calmRim_ = ground->shape.outline;
        calmRimColour_ = ground->shape.outlineColour;
        calmGround_ = ground->colour;
    }
    void onLateFrame() override {
        const GameController* game = GameController::instance.get();
        const MapController* map = game && game->mapManager ? game->mapManager->currentMap.get() : nullptr;
        const int left = map ? map->secondsLeft : kUrgentSeconds + 1;
        const bool isUrgent = map && left <= kUrgentSeconds && (LevelLife::instance->isPlaying() || left <= 0);
        ground->shape.outline = isUrgent ? kUrgentRim : calmRim_;
        ground->shape.outlineColour = isUrgent ? palette::coral : calmRimColour_;
        const bool isBlinkedOff = screens && screens->isTimeBlinkedOff();
        ground->colour = !isUrgent              ? calmGround_
                         : isBlinkedOff         ? kBlinkedGround
                         : left <= kLastSeconds ? palette::white
                                                : palette::coral;
        if (isUrgent && left != shownSeconds_ && left > 0) swell_ = 1;
        shownSeconds_ = left;
        swell_ = std::max(0.0f, swell_ - Time::unscaledDelta() / kUrgentSwellSeconds);
        object().setLocalScale(Vec3(1 + kUrgentSwell * swell_ * swell_));
    }

    float calmRim_ = 0;
    Colour calmRimColour_;
    Colour calmGround_;
    int shownSeconds_ = -1;
    float swell_ = 0;
};

/// Which toy has the sign: one at a time, and none while any toy is plainly in sight and can be walked at, since a sign
/// that pointed off while a toy stood ahead, or two signs for two toys at once, was not trusted. With few toys left,
/// the sign comes at once, to the one nearest by the walk, and passes to another only once that one is clearly nearer;
/// with more, only once no toy has been in the open for `kGuideAfterSeconds`, and it keeps to the one it chose, save
/// that a toy close by beside or behind gets it at once. A toy
/// whose head peeks over a hedge or past a wall does not hold the sign off: it cannot be walked at, and a baby who sees
/// only such heads is as lost as one who sees none.
class ToyGuide : public Component {
public:
    Ref<Camera> eye;
    Ref<Runner> guided() const { return guided_; }

private:
    void onFrame() override {
        const GameController* game = GameController::instance.get();
        if (!eye || !game || !LevelLife::instance->isPlaying() || !game->mapManager->currentMap) {
            unseenSeconds_ = 0;
            guided_ = {};
            return;
        }
        std::vector<Ref<Runner>> free;
        for (const Ref<Runner>& runner : game->mapManager->currentMap->runners) {
            if (runner && !runner->isDead) free.push_back(runner);
        }
        const bool isAnySeen = std::ranges::any_of(free, [&](const Ref<Runner>& runner) {
            return isInTheOpen(*eye, runner->object().position() + Vec3(0, kToyMiddle, 0));
        });
        if (isAnySeen) {
            unseenSeconds_ = 0;
            guided_ = {};
            return;
        }
        unseenSeconds_ += Time::delta();
        sinceChosen_ += Time::delta();
        if (guided_ && guided_->isDead) guided_ = {};
        if (free.empty()) return;
        const Vec3 baby = game->playerManager->object().position();
        // Whether one is close by is asked only of those near as the crow flies, and the walk to the others only when
        // a sign is to be chosen.
        const auto walk = [&](const Ref<Runner>& runner) { return walkTo(baby, runner->object().position()); };
        Ref<Runner> closeBy;
        float closest = kCloseBySign;
        for (const Ref<Runner>& runner : free) {
            if (glm::distance(maths::flat(baby), maths::flat(runner->object().position())) > kCloseBySign) continue;
            // Of two close by, the one with the sign keeps it, rather than have it swap between them as they run.
            const float way = walk(runner);
            if (runner == guided_ && way <= kCloseBySign) {
                closeBy = runner;
                break;
            }
            if (way <= closest) {
                closest = way;
                closeBy = runner;
            }
        }
        if (closeBy) {
            sinceChosen_ = 0;
            guided_ = closeBy;
            return;
        }
        const bool isFewLeft = game->mapManager->currentMap->runnersLeft <= kPointedOutWhenLeft;
        if (!isFewLeft && (unseenSeconds_ < kGuideAfterSeconds || guided_)) return;
        if (guided_ && sinceChosen_ < kChooseEverySeconds) return;
        const Ref<Runner> nearest = *std::ranges::min_element(free, {}, walk);
        sinceChosen_ = 0;
        if (!guided_ || walk(nearest) < walk(guided_) - kNearerByWalk) guided_ = nearest;
    }

    float unseenSeconds_ = 0;
    float sinceChosen_ = 0;
    Ref<Runner> guided_;
};

/// A sign's words for a toy not behind, kept for `kSignHoldSeconds` before they go or change, so that a sign said
/// "GO ROUND THIS WAY" and then "A TOY IS THIS WAY" within a second no more; nor do they change within that time of the
/// sign going over to the other edge, where words and side that changed each in its turn made four readings in two
/// seconds. To go round, once the toy comes on the screen, they change at once: the sign would otherwise point away
/// from a toy just seen without saying why. A sign gone for a moment comes back with the words that it had.
class HeldWords : public Component {
public:
    std::string hold(std::string words, bool isAtOnce, float side) {
        const double now = Time::sinceStart();
        const bool isStale = now - lastAsked_ > kSignRememberedSeconds;
        // Back after a moment gone, it holds its words from then on, as it holds its side.
        const bool isBack = now - lastAsked_ > kGoneSeconds;
        lastAsked_ = now;
        if (isBack) since_ = now;
        if (isStale) {
            since_ = now;
            side_ = side;
            words_ = std::move(words);
            return words_;
        }
        if (side != side_) {
            side_ = side;
            since_ = now;
        }
        if (words == words_) return words_;
        if (isAtOnce || now - since_ >= kSignHoldSeconds) {
            since_ = now;
            words_ = std::move(words);
        }
        return words_;
    }

private:
    /// Not asked for this long, the sign was gone.
    static constexpr double kGoneSeconds = 0.1;
    std::string words_;
    float side_ = 0;
    double since_ = 0;
    double lastAsked_ = -100;
};

/// How long the toys' signs, or the marks over hidden toys, have shown in this level, for the line that says what they
/// mean.
class SignClock : public Component {
public:
    std::function<bool()> isShown;
    float shownSeconds() const { return shownSeconds_; }
    bool isExplained() const { return shownSeconds_ < kSignExplainedSeconds; }

private:
    void onLateFrame() override {
        if (isShown && isShown()) shownSeconds_ += Time::delta();
    }

    float shownSeconds_ = 0;
};

/// The words under a mark over a hidden toy, shown while the marks are new in the level.
class MarkWords : public Component {
public:
    Ref<SignClock> clock;

private:
    void onLateFrame() override {
        if (const Ref<Object> words = object().find("Words")) words->setActive(clock && clock->isExplained());
    }
};

/// The toy that gets the sign, if any: the one that the guide points to.
std::vector<Ref<Runner>> lastRunners() {
    std::vector<Ref<Runner>> last;
    const GameController* game = GameController::instance.get();
    if (!game || !LevelLife::instance->isPlaying() || !game->mapManager->currentMap) return last;
    const Ref<ToyGuide> guide = game->uiManager ? game->uiManager->object().get<ToyGuide>() : Ref<ToyGuide>();
    if (guide && guide->guided()) last.push_back(guide->guided());
    return last;
}

std::vector<Vec3> lastToys() {
    std::vector<Vec3> places;
    for (const Ref<Runner>& runner : lastRunners())
        places.push_back(runner->object().position() + Vec3(0, kToyMiddle, 0));
    return places;
}

/// Where the walk to a last toy first turns, round the hedges and walls between, so that its sign points the way a baby
/// can walk rather than straight through a hedge: the first turn of the shortest way that stands off the baby, or the
/// toy itself where the way runs straight or leads only part of the way there. A baby about as far from the toy by
/// either way round keeps the turn that it was shown, rather than have the sign swap sides as it steps, but only while
/// that turn can still be walked to straight and the way by it is hardly longer: a turn held for a second, or while the
/// toy showed over the hedge, pointed back to a corner already walked past, or the long way round the meadow's pen.
/// Asked for each toy several times a frame, it finds each way once a frame.
Vec3 wayTowards(Vec3 place) {
    constexpr float kCornerOff = 0.6f;
    constexpr float kPastTurn = 1.5f;
    /// The way shown is kept until another is this much shorter: a step or two to either side before a hedge.
    constexpr float kWayHold = 2;
    /// A toy this near where one stood the frame before is taken for that one.
    constexpr float kSameToy = 1;
    /// A turn shown is remembered this long while its toy is not asked about, as while the toy stands in the open and
    /// has no sign for a moment, so that the sign comes back on the same side.
    constexpr double kRemembered = 1;
    struct Turn {
        Vec3 place, aim;
        /// When it was last asked for.
        double asked = 0;
    };
    static std::int64_t frame = -1;
    static std::vector<Turn> found, before;
    const double now = Time::sinceStart();
    if (frame != Time::frameCount()) {
        frame = Time::frameCount();
        // Those found when last asked, which may be long ago, and those remembered from before them.
        std::vector<Turn> kept;
        std::ranges::copy_if(std::exchange(found, {}), std::back_inserter(kept),
                             [&](const Turn& turn) { return now - turn.asked < kRemembered && now >= turn.asked; });
        for (const Turn& old : before) {
            const bool isAskedSince = std::ranges::any_of(
                kept, [&](const Turn& turn) { return maths::flatDistance(turn.place, old.place) < kSameToy; });
            if (!isAskedSince && now - old.asked < kRemembered && now >= old.asked) kept.push_back(old);
        }
        before = std::move(kept);
    }
    for (const Turn& turn : found) {
        if (turn.place == place) return turn.aim;
    }
    Vec3 aim = place;
    const GameController* game = GameController::instance.get();
    if (game && game->playerManager) {
        const Vec3 baby = maths::flat(game->playerManager->object().position());
        const Vec3 toy = maths::flat(place);
        // Whether the baby walks to a point in a straight line, nothing standing in the way.
        const auto isStraight = [&](Vec3 to) {
            const navigation::Path there = navigation::findPath(baby, maths::flat(to));
            return there.complete && there.corners.size() <= 2;
        };
        const navigation::Path way = navigation::findPath(baby, toy);
        // Only a turn between counts: the way's last corner is the toy, or the nearest that the way comes to it. A
        // turn right by the baby is as good as passed, unless what stands beyond it hides the next from the baby.
        if (way.complete && way.corners.size() > 2) {
            const auto turns = std::span(way.corners).subspan(1, way.corners.size() - 2);
            const auto corner =
                std::ranges::find_if(turns, [&](Vec3 at) { return glm::distance(maths::flat(at), baby) > kCornerOff; });
            if (corner != turns.end()) {
                const bool isNextInSight = corner == turns.begin() || isStraight(*corner);
                const Vec3 turn = isNextInSight ? *corner : *std::prev(corner);
                aim = Vec3(turn.x, place.y, turn.z);
            } else if (!isStraight(toy)) {
                // Every turn right by the baby, and the toy round the last of them: a step along the way past it,
                // where the toy itself lay through the corner of a box that the baby stood at.
                const Vec3 last = maths::flat(turns.back());
                const Vec3 along = last + maths::normalised(toy - last) * std::min(kPastTurn, glm::distance(last, toy));
                aim = Vec3(along.x, place.y, along.z);
            }
        }
        const auto shown = std::ranges::find_if(
            before, [&](const Turn& turn) { return maths::flatDistance(turn.place, place) < kSameToy; });
        if (shown != before.end() && way.complete && maths::flatDistance(shown->aim, aim) > kCornerOff) {
            // Straight to the toy the way shown was: kept only while that is still so.
            const bool wasStraight = maths::flatDistance(shown->aim, shown->place) <= kCornerOff;
            const Vec3 held = wasStraight ? toy : maths::flat(shown->aim);
            const bool isPassed = !wasStraight && glm::distance(held, baby) <= kCornerOff;
            if (!isPassed && isStraight(held)) {
                const float round =
                    glm::distance(baby, held) + (wasStraight ? 0 : navigation::findPath(held, toy).length());
                if (round < way.length() + kWayHold) aim = wasStraight ? place : Vec3(held.x, place.y, held.z);
            }
        }
    }
    found.push_back({place, aim, now});
    return aim;
}

bool isWithin(Object& object, const Object& holder) {
    for (Ref<Object> at(object); at; at = at->parent()) {
        if (at.get() == &holder) return true;
    }
    return false;
}

/// Whether any of `walls` stands on the line between two points: anything met along it, not only the first, since a
/// shelf that stands against a wall is met before the wall behind it.
bool meetsWalls(Vec3 from, Vec3 to, const Object& walls) {
    const float length = glm::distance(from, to);
    if (length <= kSightStill) return false;
    const Ray line{from, (to - from) / length};
    return std::ranges::any_of(physics::raycastAll(line, length, QueryFilter().solidOnly()),
                               [&](const RayHit& hit) { return isWithin(hit.object(), walls); });
}

/// Whether none of the map's walls, hedges, bales or other cover stands between the eye and a point. A line that
/// grazes the top of a hedge passes through its leafy crown, which stands over what stops the baby: the line a crown
/// lower has to pass clear too.
bool isInSight(const Camera& eye, Vec3 point) {
    const Ref<Object> walls = GameController::instance->mapManager->currentMap->object().find("Walls");
    if (!walls) return true;
    const Vec3 from = eye.object().position();
    const Vec3 lower(0, kCrownRise, 0);
    return !meetsWalls(from, point, *walls) && !meetsWalls(from - lower, point - lower, *walls);
}

/// Whether a toy's head, or the top of it, is in sight: over a hedge, a bale or a wall.
bool isHeadInSight(const Camera& eye, Vec3 middle) {
    const Ref<Object> walls = GameController::instance->mapManager->currentMap->object().find("Walls");
    if (!walls) return true;
    // Over a hedge by the toy, the line a crown lower at the toy's end passes clear too; the eye stands over the
    // hedges, so that a line from it over one near the baby clears its crown as it clears what stops the baby.
    const Vec3 from = eye.object().position();
    return std::ranges::any_of(kHeadHeights, [&](float up) {
        const Vec3 point = middle + Vec3(0, up, 0);
        return !meetsWalls(from, point, *walls) && !meetsWalls(from, point - Vec3(0, kCrownRise, 0), *walls);
    });
}

/// Whether the map's walls, hedges or cover stand between the eye and both the middle and the head of a toy.
bool isBehindWalls(const Camera& eye, Vec3 middle) {
    return !isInSight(eye, middle) && !isHeadInSight(eye, middle);
}

/// Whether a wall or a hedge, not a piece of cover that the baby walks round, stands on the line along the floor
/// between the baby and a toy: what stands between and is truly to be gone round.
bool isWalledOff(Vec3 baby, Vec3 toy) {
    constexpr float kKnee = 0.3f;
    const Ref<Object> walls = GameController::instance->mapManager->currentMap->object().find("Walls");
    if (!walls) return false;
    const Vec3 from = maths::flat(baby) + Vec3(0, kKnee, 0), to = maths::flat(toy) + Vec3(0, kKnee, 0);
    const float length = glm::distance(from, to);
    if (length <= kSightStill) return false;
    const Ray line{from, (to - from) / length};
    return std::ranges::any_of(physics::raycastAll(line, length, QueryFilter().solidOnly()), [&](const RayHit& hit) {
        for (Ref<Object> at(hit.object()); at && at.get() != walls.get(); at = at->parent()) {
            if (at->name == "Wall") return true;
        }
        return false;
    });
}

/// How far the baby walks to a toy, round what stands between: as the crow flies where there is no way.
float walkTo(Vec3 baby, Vec3 toy) {
    const navigation::Path way = navigation::findPath(maths::flat(baby), maths::flat(toy));
    return way.complete ? way.length() : glm::distance(maths::flat(baby), maths::flat(toy)) * 2;
}

/// Whether a point is in the picture that the eye takes, in front of it and inside the screen's edge.
bool isInPicture(const Camera& eye, Vec3 point) {
    const Vec3 seen = eye.worldToScreen(point);
    const Rect inside{Vec2(kPictureMargin), Screen::size() - kPictureMargin};
    return seen.z > 0 && inside.contains(Vec2(seen));
}

/// Whether, its middle and head behind a wall, a toy's side shows past the wall's end, as surely drawn: well inside its
/// figure, at the height of its middle or of its head.
bool showsPastWalls(const Camera& eye, Vec3 middle) {
    const Vec3 side = eye.object().right() * kToyDrawnSide;
    for (const Vec3& at : {middle, middle + Vec3(0, kToyHead, 0)}) {
        for (const Vec3& point : {at + side, at - side}) {
            if (isInPicture(eye, point) && isInSight(eye, point)) return true;
        }
    }
    return false;
}

/// Whether a wall or a hedge truly stands between the baby and a toy: on the line along the floor, and before the
/// toy's middle as the eye sees it. A line from the baby's middle that grazed the end of a wall, while the eye, off to
/// its side, saw the toy beside the baby whole, had the sign say to go round a toy that stood in view.
bool isTrulyWalledOff(const Camera& eye, Vec3 middle) {
    const GameController* game = GameController::instance.get();
    if (!game || !game->playerManager) return false;
    return isWalledOff(game->playerManager->object().position(), middle) && !isInSight(eye, middle);
}

/// Whether any of a toy shows in the picture with nothing before it: its middle, its head or the top of it, or its
/// sides at those heights, as surely drawn. A toy far off with only its head over a gift box, or one half out of the
/// view at its edge, shows.
bool showsInView(const Camera& eye, Vec3 middle) {
    const Vec3 side = eye.object().right() * kToyDrawnSide;
    for (const float up : {0.0f, kToyHead, kToyHeadTop}) {
        const Vec3 at = middle + Vec3(0, up, 0);
        for (const Vec3& point : {at, at + side, at - side}) {
            if (isInPicture(eye, point) && isInSight(eye, point)) return true;
        }
    }
    return false;
}

/// The middle of the `index`th of the last toys, if the map's walls, hedges or cover stand between it and the eye and
/// no part of it shows past them: a toy whose side shows past the end of a wall is in sight, and a mark over it would
/// sit on a toy already seen.
std::optional<Vec3> hiddenToy(const Camera& eye, std::size_t index) {
    const std::vector<Ref<Runner>> last = lastRunners();
    if (index >= last.size()) return {};
    const Vec3 middle = last[index]->object().position() + Vec3(0, kToyMiddle, 0);
    if (!isBehindWalls(eye, middle) || showsPastWalls(eye, middle)) return {};
    // Where the way to it turns round a wall, the toy's sign points along that way instead: a mark over the wall gave
    // no hint of the way round. Hidden by cover alone, it is walked at, and the mark shows where.
    if (maths::flatDistance(wayTowards(middle), middle) > kSameWay && isTrulyWalledOff(eye, middle)) return {};
    return middle;
}

/// Whether a toy is plainly in sight and can be walked at: nothing stands before its middle, or it is close by and the
/// way to it goes round no more than a bale or a toy box; not a head that peeks over a hedge or a wall.
bool isInTheOpen(const Camera& eye, Vec3 middle) {
    if (!isInPlainSight(eye, middle)) return false;
    if (isInPicture(eye, middle) && isInSight(eye, middle)) return true;
    const GameController* game = GameController::instance.get();
    if (!game || !game->playerManager) return false;
    const Vec3 baby = maths::flat(game->playerManager->object().position()), toy = maths::flat(middle);
    // Seen over a bale, a box or a pumpkin, however far off, with no wall or hedge on the line between, it is walked
    // at: the baby slides round the cover on the way. A sign to go round, while the toy stood ahead, was not trusted.
    if (!isWalledOff(baby, toy)) return true;
    if (glm::distance(baby, toy) > kStraightWalkReach) return false;
    const navigation::Path way = navigation::findPath(baby, toy);
    return way.complete && way.length() <= glm::distance(baby, toy) * kStraightWalk + kStraightWalkSlack;
}

/// Whether a toy is plainly in sight: tall enough on the screen to be made out, and its head, or most of its figure,
/// in the picture with no wall, hedge or cover before it. A speck far off, a toy whose only part clear of a hedge is
/// off the edge of the screen, or one mostly behind a bale with its head hidden, is not.
bool isInPlainSight(const Camera& eye, Vec3 middle) {
    const Object& view = eye.object();
    const Vec3 at = eye.worldToScreen(middle), over = eye.worldToScreen(middle + view.up() * kToyFigure.y);
    if (at.z <= 0 || glm::distance(Vec2(at), Vec2(over)) < kLeastSeenHeight) return false;
    const auto isShown = [&](Vec3 point) { return isInPicture(eye, point) && isInSight(eye, point); };
    const Vec3 head = middle + Vec3(0, kToyHead, 0), headTop = middle + Vec3(0, kToyHeadTop, 0);
    if ((isInPicture(eye, head) || isInPicture(eye, headTop)) && isHeadInSight(eye, middle)) return true;
    int shown = 0;
    for (const float across : kFigureAcross) {
        for (const float up : kFigureUp) shown += isShown(middle + view.right() * across + Vec3(0, up, 0)) ? 1 : 0;
    }
    const float share = glm::distance(Vec2(at), Vec2(over)) >= kCloseHeight ? kCloseShown : kMostlyShown;
    return static_cast<float>(shown) >= share * static_cast<float>(kFigureAcross.size() * kFigureUp.size());
}

/// A toy's face cut round, inset in a round ground; its sprite is the look that it shows.
ui::Image& roundFace(ui::Parent parent, float inset) {
    ui::Image& face = ui::picture(parent, runnerFaces().front(), ui::fill(inset));
    face.scaling = ui::Scaling::Cover;
    face.shape.radius = ui::kRound;
    return face;
}

/// The marks over the places of last toys hidden in view, which keep clear of `keepClearOf` and of each other: gives
/// the marks.
std::vector<Ref<ui::Box>> addHiddenToyMarks(ui::Parent hud, Ref<Camera> eye, std::vector<Ref<ui::Box>> keepClearOf) {
    std::vector<Ref<ui::Box>> marks;
    for (std::size_t index = 0; index < kPointedOutWhenLeft; ++index) {
        auto& holder = ui::box(hud, "HiddenToy", ui::fill());
        auto& tag = holder.object().add<kit::ScreenTag>();
        tag.camera = eye;
        tag.keepClearOf = keepClearOf;
        auto& mark = ui::box(holder, "Mark", ui::anchored({0, 0}, {}, {kHiddenMarkSide, kHiddenMarkSide}));
        // Two toys hiding side by side behind one wall get two marks side by side, not one face over the other: each
        // keeps clear of those placed before it.
        keepClearOf.push_back(mark);
        // A pin over the spot: a point below the round, so that it reads as "here", not as a picture on the wall.
        kit::icon(mark, "🔻", ui::bottom({0, -kHiddenMarkSide * 0.32f}, Vec2(kHiddenMarkSide * 0.5f)));
        ui::panel(mark, ui::fill(), palette::cream,
                  {.radius = kHiddenMarkSide / 2, .outline = 8, .outlineColour = palette::coral});
        // The face of the toy that hides there, the same as in the counter.
        Ref<ui::Image> face = roundFace(mark, kHiddenMarkSide * 0.07f);
        kit::pulse(mark, kHiddenMarkBeat);
        // For the first seconds that marks show, what one means, under its pin.
        ui::Label& words =
            kit::text(mark, "A TOY HIDES HERE", ui::bottom({0, -kHiddenMarkSide * 0.9f}, kSignWordsBox), 44);
        words.object().name = "Words";
        tag.where = [eye, index, face]() -> std::optional<Vec3> {
            if (!eye) return {};
            const std::optional<Vec3> middle = hiddenToy(*eye, index);
            if (!middle) return {};
            const std::vector<Ref<Runner>> last = lastRunners();
            const std::vector<Sprite> faces = runnerFaces();
            if (face && index < last.size()) face->sprite = faces[last[index]->variant() % faces.size()];
            return *middle + Vec3(0, kHiddenMarkAbove, 0);
        };
        tag.tag = mark;
        mark.object().setActive(false);
        marks.emplace_back(mark);
    }
    auto& clock = hud.object().add<SignClock>();
    clock.isShown = [marks] {
        return std::ranges::any_of(marks,
                                   [](const Ref<ui::Box>& mark) { return mark && mark->object().isActiveInTree(); });
    };
    for (const Ref<ui::Box>& mark : marks) {
        mark->object().add<MarkWords>().clock = clock;
    }
    return marks;
}

/// A toy's face on a round cream ground with a dark rim, so that it stands out from the bunting and the sky behind it.
/// The ground is what turns red at the catch, showing as a thick red ring round a cream backing disc that stays, with a
/// green tick over it: the face keeps its own colours on cream, crisp at this size, rather than sink into the red.
void addSkull(Object& root) {
    ui::place(root, ui::sized({kSkullSide, kSkullSide}));
    ui::panel(root, ui::fill(), palette::cream, {.radius = kSkullSide / 2, .outline = 5, .outlineColour = palette::ink})
        .object()
        .name = "Ground";
    ui::panel(root, ui::fill(kSkullSide * 0.12f), palette::cream,
              {.radius = ui::kRound, .outline = 3, .outlineColour = palette::ink})
        .object()
        .name = "Backing";
    roundFace(root, kSkullSide * 0.15f).object().name = "Face";
    auto& tick = ui::box(root, "Tick", ui::bottomRight({6, -6}, {kTickSide, kTickSide}).pivoted({1, 0}));
    kit::icon(tick, "✅", ui::fill());
    tick.object().setActive(false);
}

/// A dimmed screen with a board of instructions on it.
Object& tutorialPage(ui::Parent parent, std::string name, std::string_view emoji, std::string text) {
    auto& page = ui::box(parent, std::move(name));
    kit::panel(page, ui::centre({0, 20}, {1120, 600}), palette::cream);
    if (!emoji.empty()) kit::icon(page, emoji, ui::centre({0, 220}, {160, 160}));
    auto& words = kit::inkText(page, std::move(text), ui::centre({0, 40}, {980, 190}), 56);
    words.style.wraps = true;
    return page.object();
}

void addTutorial(Screens& manager, ui::Parent hud) {
    auto& panel = ui::box(hud, "Tutorial");
    kit::dimmer(panel);
    manager.tutorialPanel = panel.object();
    Object& first =
        tutorialPage(panel, "Tutorial1", "👶", "YOU ARE THE BABY! THE LEFT THUMB WALKS, THE RIGHT ONE LOOKS ROUND");
    manager.tutorialNextButton = kit::button(first, "tutorial_next", "NEXT", ui::centre({0, -170}, {420, 140}));
    Object& second = tutorialPage(
        panel, "Tutorial2", "",
        "A TOY THAT SEES YOU UP CLOSE FREEZES (!): WALK INTO IT TO CATCH IT! CATCH THEM ALL BEFORE THE CLOCK RUNS OUT");
    // The level's toys to catch, as the counter shows them: a slot for as many as a map has, filled when it opens.
    auto& looks = ui::row(second, ui::centre({0, 220}, {kMostRunners * (kTutorialFaceSide + 20), kTutorialFaceSide}),
                          {.spacing = 20});
    for (int i = 0; i < kMostRunners; ++i) {
        auto& slot = ui::box(looks, "Look", ui::sized(Vec2(kTutorialFaceSide)));
        ui::panel(slot, ui::fill(), palette::white,
                  {.radius = kTutorialFaceSide / 2, .outline = 6, .outlineColour = palette::ink});
        manager.tutorialFaces.emplace_back(roundFace(slot, kTutorialFaceSide * 0.04f));
    }
    // The freeze is one way to catch a toy; the other, which most catches are, is to run one down from behind.
    kit::inkText(second, "ONE RUNNING AWAY? CHASE IT: YOU ARE FASTER!", ui::centre({0, -100}, {1000, 56}), 42);
    kit::text(second, "👆 TAP TO START", ui::centre({0, -170}, {700, 90}), 60);
    second.add<TutorialSecondPage>().tutorialPanel = panel.object();
    manager.tutorialSecondPage = second;
    second.setActive(false);
    panel.object().setActive(false);
}

}  // namespace

Screens& addScreens(Object& root, Ref<Camera> eye) {
    auto& hud = ui::canvas(root, "Screens");
    auto& manager = hud.object().add<Screens>();
    hud.object().add<ToyGuide>().eye = eye;

    auto& controls = ui::box(hud, "Controls");
    manager.stickHolder = controls.object();
    manager.touchPad = shell::touchPad(controls);
    // A drag turns the view by its whole length, however fast it is made and whatever the frame rate: a quick one
    // lost the moves made as it came down and as it lifted, so that one stroke turned the view about round in one
    // level and a quarter round in another.
    manager.touchPad->countsEveryMove = true;
    auto& stick = shell::joystick<FloatingJoystick>(controls, {.area = ui::region({0, 0}, kStickReach),
                                                               .ringAt = kStickRest,
                                                               .diameter = kStickDiameter,
                                                               .opacity = kStickOpacity,
                                                               .keepsRestMark = true});
    // Let go, the ring goes back to its corner, where the arrow keys then work it: one left where the last thumb was
    // came up under the keys over the toy being chased.
    stick.returnsHome = true;
    // A drag begun on the right to turn the view, that comes round onto the left half, turns the view alone: taken by
    // the stick on its way, it brought the ring up under the finger in the middle of the view and walked the baby.
    stick.takesStrayFingers = false;
    stick.highestRing = kHighestRing;
    manager.joystick = stick;
    // Over the sky and the far side of the map, clear of the baby's hands and of the stick, where the hand shows how
    // to walk; left of the middle, so that the line that tells a catch, under the faces at the top right, stands
    // beside it and not over its words.
    manager.hint = kit::hint(controls, "A TOY THAT SEES YOU UP CLOSE FREEZES (!): WALK INTO IT!",
                             {.gesture = kit::Gesture::Roam,
                              .place = ui::top({-160, -290}, {1000, 180}),
                              .handPlace = ui::bottomLeft(kStickRest),
                              .stripTextSize = 64})
                       .object()
                       .parent();

    // Right under the row of faces that it tallies, clear of the middle of the view, where the "!" of a toy frozen
    // ahead rises: over the middle, it shrank that "!" to a speck on the toy's cap.
    manager.catchLine = kit::notice(hud, "", ui::topRight({-40, -40 - kSkullSide - kSkullGap * 2}).pivoted({1, 1}));
    manager.catchLine->object().parent()->setActive(false);

    auto& aim = ui::box(hud, "Aim", ui::centre({}, {40, 40}));
    ui::panel(aim, ui::centre({}, {18, 18}), palette::white.withAlpha(0.85f), {.radius = ui::kRound});
    manager.aimDot = aim.object();
    aim.object().setActive(false);

    manager.timeText = kit::pill(hud, "⏰", "", ui::topLeft({240, -124}, {300, 100}).pivoted({0, 0.5f}));
    auto& urgency = manager.timeText->object().parent()->add<ClockUrgency>();
    urgency.ground = manager.timeText->object().parent()->get<ui::Image>();
    urgency.screens = manager;
    manager.skullRow =
        ui::row(hud, ui::topRight({-40, -40}, {kMostRunners * (kSkullSide + kSkullGap), kSkullSide}).pivoted({1, 1}),
                {.spacing = kSkullGap, .align = ui::Align::End})
            .object();
    manager.skullTemplate = addSkull;
    manager.faces = runnerFaces();

    // Where the baby's hands stand at the bottom of the view: nothing shows, and the arrows keep off them.
    auto& leftHand = ui::box(hud, "LeftHand", ui::region(kLeftHandFrom, kLeftHandTo));
    auto& rightHand = ui::box(hud, "RightHand", ui::region(kRightHandFrom, kRightHandTo));
    auto& arrows = kit::edgeMarkers(hud, eye, lastToys);
    // Pointed by the bearing from the baby, as seen from above, steady however the view is tilted. On a round light
    // ground, with a narrowed tip, so that the way reads at a glance and no red pennant or block of the room looks
    // like one.
    arrows.isByBearing = true;
    arrows.isLoud = true;
    arrows.size = kToyArrowSide;
    arrows.spreadsApart = true;
    // Every sign stands at the left or the right edge: with no room for two on that edge, between the stick, the hands
    // and the counter, the second goes without, as the first already points that way. One stepped in beside the
    // first stood in the middle of the view, pointing at nothing there, and did not move with the room as it turned.
    arrows.stepsInBesideSigns = false;
    // Slid up its edge to keep off the stick's ring, which comes to the thumb, a sign stays there: one that went back
    // down and up again at each touch, its words jumping with it, was hard to read.
    arrows.holdsHeight = true;
    // A plain sign to turn left or right, said to be behind when it is: "down and to the right" read as "below".
    arrows.isTurnSign = true;
    // Behind, a U-turn, to turn round by that side: a plain arrow to the side read as pointing at something on that
    // side.
    arrows.behindPicture = uTurn();
    // Round the hedges and walls, the way a baby can walk, rather than straight through them.
    arrows.wayTowards = wayTowards;
    auto& signClock = hud.object().add<SignClock>();
    signClock.isShown = [signs = Ref<kit::EdgeMarkers>(arrows)] { return signs && signs->isPointing(); };
    arrows.captionBox = kSignWordsBox;
    auto& heldWords = hud.object().add<HeldWords>();
    arrows.captionAt = [clock = Ref<SignClock>(signClock), eye, held = Ref<HeldWords>(heldWords)](Vec3 place, Vec2 way,
                                                                                                  bool isBehind) {
        const auto words = [&] {
            const bool isExplained = clock && clock->isExplained();
            // Behind, it always says so in the same words: a shorter "BEHIND" later read as another sign.
            if (isBehind) return std::string("A TOY IS BEHIND YOU");
            // A toy that shows on the screen, far off or its head over a hedge, while a wall or a hedge stands between
            // and the way to it turns off round it: its sign points along that way, away from the toy, and says why,
            // where it read as pointing at another. Not while the toy itself is in plain view.
            const GameController* game = GameController::instance.get();
            const bool isOnScreen =
                eye && (isInPicture(*eye, place) || isInPicture(*eye, place + Vec3(0, kToyHead, 0)));
            const bool isPlain = eye && isInPicture(*eye, place) && isInSight(*eye, place);
            if (isOnScreen && !isPlain && game && game->playerManager && isTrulyWalledOff(*eye, place) &&
                maths::flatDistance(wayTowards(place), place) > kSameWay)
                return std::string("GO ROUND THIS WAY");
            return isExplained ? std::string("A TOY IS THIS WAY") : std::string();
        };
        // Behind, the sign's words are held about that line by the signs themselves, and asked of both ways.
        std::string said = words();
        if (isBehind || !held) return said;
        const bool isAtOnce = said == "GO ROUND THIS WAY";
        return held->hold(std::move(said), isAtOnce, way.x < 0 ? -1.0f : 1.0f);
    };
    arrows.headScale = kToyArrowHead;
    // A toy nearly straight behind keeps its sign on one side as the view sways. Of the toys behind only the nearest
    // has a sign: "BEHIND" on the left and the right at once said nothing of which way to turn, and the two swapped
    // sides as the view came round. The other gets its own once the first is turned to.
    arrows.signsOnlyNearestBehind = true;
    arrows.sideHoldDegrees = kBehindSideHold;
    arrows.sideHoldAheadDegrees = kAheadSideHold;
    arrows.straightOnDegrees = kStraightOnDegrees;
    // Straight on, it stands ahead, low in the middle of the view over the floor between the hands, with its face
    // beside it: at the side of the view, a sign for the way ahead was taken for one to turn that way.
    arrows.straightOnAt = kStraightOnAt;
    arrows.behindHoldDegrees = kBehindWordsHold;
    arrows.readingHoldSeconds = kSignReadingHoldSeconds;
    arrows.readingRememberedSeconds = kSignRememberedSeconds;
    // A sign stands at the edge halfway up, just where a toy beside the baby shows: it keeps off every toy that shows,
    // and carries the face of the toy that it points to, so that it is never taken for one that is in view.
    arrows.figureSize = kToyFigure;
    arrows.pictureFor = [](std::size_t index) -> std::optional<Sprite> {
        const std::vector<Ref<Runner>> last = lastRunners();
        const std::vector<Sprite> faces = runnerFaces();
        if (index >= last.size() || faces.empty()) return {};
        return faces[static_cast<std::size_t>(last[index]->variant()) % faces.size()];
    };
    // Clear of the clock, the counter and the line that tells a catch, as well as the stick, held or resting under its
    // faint ring, and its knob, which a full push takes half out of the ring, and the hands.
    arrows.keepClearOf = {manager.joystick->background,
                          manager.joystick->knob,
                          manager.joystick->restMark,
                          manager.skullRow->get<ui::Box>(),
                          manager.timeText->object().parent()->get<ui::Box>(),
                          manager.catchLine->object().parent()->get<ui::Box>(),
                          leftHand,
                          rightHand};
    // The line that tells a catch stands over the middle of the view, just where the "!" of a toy ahead rises.
    manager.keptClearOfMarks = {manager.skullRow->get<ui::Box>(), manager.timeText->object().parent()->get<ui::Box>(),
                                manager.catchLine->object().parent()->get<ui::Box>()};
    // Before play, the level's title at the top hid the "!" over a toy that stood close by at the start.
    if (ShellUi* shell = ShellUi::instance.get(); shell && shell->inGameUi && shell->inGameUi->levelText) {
        if (const Ref<ui::Box> title = shell->inGameUi->levelText->get<ui::Box>())
            manager.keptClearOfMarks.push_back(title);
    }
    if (ShellUi* shell = ShellUi::instance.get(); shell && shell->homeButton) {
        arrows.keepClearOf.push_back(shell->homeButton->box());
        manager.keptClearOfMarks.push_back(shell->homeButton->box());
    }
    // A toy caught out of the view, beside or behind, at the edge on its side for a moment: its face on a round in the
    // counter's red, with the counter's green tick, and a word under it, over the signs, which keep clear of it. It
    // has no point out over the edge: with one, it read as a sign to a toy that way.
    auto& aside = ui::box(hud, "CaughtAside",
                          ui::anchored({0, 0}, {}, {kCaughtAsideWords.x, kCaughtAsideSide + kCaughtAsideWords.y}));
    aside.object().add<ui::Group>().takesTouches = false;
    auto& ring = ui::box(aside, "Ring", ui::top({0, -kCaughtAsideSide / 2}, Vec2(kCaughtAsideSide)));
    ui::panel(ring, ui::fill(), palette::cream,
              {.radius = kCaughtAsideSide / 2, .outline = 10, .outlineColour = palette::coral});
    manager.caughtAsideFace = roundFace(ring, kCaughtAsideSide * 0.08f);
    kit::icon(ring, "✅", ui::bottomRight({8, -8}, Vec2(kCaughtAsideTick)).pivoted({1, 0}));
    kit::text(aside, "CAUGHT!", ui::bottom({0, kCaughtAsideWords.y / 2}, kCaughtAsideWords), 48);
    manager.caughtAside = aside;
    manager.eye = eye;
    aside.object().setActive(false);
    manager.caughtAsideKeepsClearOf = [controls = arrows.keepClearOf, signs = Ref<kit::EdgeMarkers>(arrows)] {
        std::vector<Ref<ui::Box>> parts = controls;
        if (signs) {
            parts.insert(parts.end(), signs->arrows.begin(), signs->arrows.end());
            for (const Ref<ui::Label>& words : signs->captions()) {
                if (words) parts.emplace_back(words->object().get<ui::Box>());
            }
            for (const Ref<ui::Image>& picture : signs->pictures()) {
                if (picture) parts.emplace_back(picture->object().parent()->get<ui::Box>());
            }
        }
        return kit::shownRects(parts, kCaughtAsideClearance);
    };
    arrows.keepClearOf.push_back(aside);
    // A sign keeps off the marks over hidden toys, which covered the words under it.
    const std::vector<Ref<ui::Box>> marks = addHiddenToyMarks(hud, eye, arrows.keepClearOf);
    for (const Ref<ui::Box>& mark : marks) arrows.keepClearOf.push_back(mark);
    // A toy any part of which shows needs no arrow, nor one whose mark shows over its place: one cue for a toy, where a
    // sign round a wall beside the mark over the wall pointed another way. Any other gets one, and the two last toys,
    // the same way off, get two arrows side by side rather than one on the other.
    // The toy that the guide points to, with more left, keeps its sign while only its head peeks over a hedge.
    arrows.isSeen = [eye, marks](Vec3 place) {
        if (!eye) return false;
        // On the screen with nothing before its middle, however far off, the toy itself shows where it is: a sign at
        // the edge would point away from a toy in plain view.
        if (isInPicture(*eye, place) && isInSight(*eye, place)) return true;
        const std::vector<Vec3> last = lastToys();
        const auto index = static_cast<std::size_t>(std::ranges::find(last, place) - last.begin());
        if (index < marks.size() && marks[index]) {
            const Ref<kit::ScreenTag> tag = marks[index]->object().parent()->get<kit::ScreenTag>();
            if (tag && tag->placed()) return true;
        }
        const GameController* game = GameController::instance.get();
        const bool isGuided = game && game->mapManager && game->mapManager->currentMap &&
                              game->mapManager->currentMap->runnersLeft > kPointedOutWhenLeft;
        // Walled off or seen over a hedge, with the way to it turning, it keeps its sign, which points along that
        // way: walked at, it led into a dead end or along the wall.
        if (isInTheOpen(*eye, place)) return true;
        // Any of it showing with no wall or hedge truly between, beside the baby at the edge of the view or far off
        // over a gift box, it is in view: a sign that pointed off round the box, or said to go round, was not trusted.
        if (showsInView(*eye, place) && !isTrulyWalledOff(*eye, place)) return true;
        if (maths::flatDistance(wayTowards(place), place) > kSameWay) return false;
        return !isGuided && isInPlainSight(*eye, place);
    };
    // The points over every free toy, or only over those whose middle or head is in sight.
    const auto toyPoints = [eye](bool onlyInSight) {
        std::vector<Vec3> places;
        const GameController* game = GameController::instance.get();
        if (!eye || !game || !game->mapManager || !game->mapManager->currentMap) return places;
        const Vec3 side = maths::flat(eye->object().right());
        for (const Ref<Runner>& runner : game->mapManager->currentMap->runners) {
            if (!runner || runner->isDead) continue;
            const Vec3 middle = runner->object().position() + Vec3(0, kToyMiddle, 0);
            if (onlyInSight && !isInSight(*eye, middle) && !isHeadInSight(*eye, middle)) continue;
            for (const float height : kToyShows) {
                for (const float across : kToyShowsAcross)
                    places.push_back(runner->object().position() + Vec3(0, height, 0) + side * across);
            }
        }
        return places;
    };
    const auto toysShown = [toyPoints] { return toyPoints(false); };
    // The stick does not give way: it stays on top and whole over a toy, which read as drawn over it when it faded.
    kit::givesWay(*manager.timeText->object().parent(), eye, toysShown).fadedAlpha = kGivenWayAlpha;
    // A sign with no room beside a toy that shows keeps to its edge over it at its whole strength: one faded there
    // over a busy fair, where some toy's head nearly always stood under it, was a ghost that could not be read. It
    // keeps off the toys it can, and what it still covers gives way to it.

    manager.playButton = kit::button(hud, "play", "TAP TO PLAY", ui::bottom({0, 200}, {620, 170}));
    manager.playButton->object().add<PlayButtonPulse>();

    addTutorial(manager, hud);
    return manager;
}

}  // namespace funfair::babyhide
