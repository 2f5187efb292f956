#include "games/stealth/escape/ui_controller.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/escape/guard.h"
#include "games/stealth/escape/map_controller.h"
#include "games/stealth/escape/player_controller.h"
#include "games/stealth/escape/traps.h"
#include "shell/controls/joystick.h"
#include "shell/shell.h"

namespace funfair::escape {
namespace {

constexpr float kWarningSeconds = 10;
/// In play, a trap's tag shows while the player is this near it, in the world, and it is not well behind the player.
constexpr float kTellReach = 9;
constexpr float kTellBehind = 1;
/// Nor once the player's feet are this near it, when it has been told: one not yet told shows all the same, so that
/// the name of each kind is met before it can hurt.
constexpr float kTellMet = 1.5f;
/// Another trap must be this much nearer than the one told for its tag to take over, so that two traps about as near
/// do not swap tags at every step.
constexpr float kTellSwap = 1.5f;
/// Feet this near what hurts of a trap whose kind has not been told are about to be hurt unnamed: its tag takes the
/// place of any other.
constexpr float kTellUrgent = 3;
/// How long a tag shows in play, in all, before it shows no more: long enough to read it twice, where one that stood
/// the whole way up to its trap stayed over the guards by it.
constexpr float kTellSeconds = 2.5f;
/// A tag comes up nearly whole and is whole a moment later: one that faded in from nothing over a quarter second was
/// grey words on the floor for as long, and read as nothing.
constexpr float kTagFadeInSeconds = 0.1f;
constexpr float kTagFirstAlpha = 0.8f;
/// The ring at the feet flashes this many times a second, from its yellow to this red.
constexpr float kRingFlashes = 4;
constexpr Colour kRingWarning = Colour::hex(0xff3030);
/// The floor marks of the traps: the lanes, circles and pads where a trap can hit feet that stand on them.
constexpr std::string_view kFloorMarks[] = {"Lane", "Sweep", "Plate", "Base"};
/// How far the floor of a map reaches to either side of its middle, inside the hedges.
constexpr float kFloorHalfWidth = 7;
/// How far a tag stands off the edge of what is drawn of its trap, in the world.
constexpr float kTagGap = 0.5f;
/// A tag keeps this far, in virtual pixels, inside the screen's sides and bottom, and below the clock's band.
constexpr float kTagMargin = 12;
constexpr float kTagTopBand = 230;
/// Past this much of what a tag must not do, as a share of its size (a tenth of a guard's figure covered, or less of
/// the player's, or any cut), its side is not clear enough to show in play.
constexpr float kTagBlockedAt = 10;
/// Over the overview, a tag stands with no more than this share of its words over the open floor: over a hedge or
/// beside the floor, or not until play, where one over the floor ahead of the player stood over the way to walk among
/// the dangers all shown at once.
constexpr float kOverviewTagOverFloor = 0.2f;
/// What is drawn no taller than this lies flat on the floor.
constexpr float kFlat = 0.05f;
/// A side whose words are off every trap, figure and cone.
constexpr int kClearSide = 4;
/// Hedges and cover this near a trap, in the world, may bear its tag.
constexpr float kTagHedgeReach = 3;
constexpr float kTagHedgeLeader = 4.5f;
constexpr float kLongestLeader = 5.5f;
/// A leader shorter than this on the screen, in virtual pixels, is not drawn.
constexpr float kShortestLeader = 40;
/// How far out from the exit's doors the floor before them reaches, which a tag never covers.
constexpr float kExitApproach = 2;
/// How far to either side of the doors' middle that floor reaches, as a share of the exit's width.
constexpr float kExitApproachAcross = 0.35f;
/// How far the camera's sight of the hedges reaches.
constexpr float kUnlimitedSight = 200;
/// How long each line on the spikes shows before the next.
constexpr float kTrapsLineSeconds = 2.5f;
/// How long the words on a glowing rim show, the once they do.
constexpr float kSnapNamedSeconds = 3;
/// How long the words on a guard's dots show, and how far outside the dots they come.
constexpr float kDotsNamedSeconds = 3.5f;
constexpr float kDotsNearBy = 3;
/// How long the words on a guard's coming turn show, the once they do.
constexpr float kTurnNamedSeconds = 3;
/// How long the words on the streak to a guard show, the once they do on a map.
constexpr float kLineNamedSeconds = 3;
/// The streak to a guard reads as a line once it is drawn this long, in the world; shorter, it lies under the figures.
constexpr float kPlainLine = 2.5f;
/// Its words stay up this long after it was last plainly drawn, so that they do not blink out between two bites.
constexpr float kLineLinger = 1;
/// The first map's words on walking go once the player has walked this far from where play began, a few strides.
constexpr float kWalkTaught = 2;
/// How long a lesson's line takes to fade once what it asks is done or its time is up.
constexpr float kLessonFadeSeconds = 0.2f;
/// How far above the stick's ring a lesson's line keeps, in virtual pixels.
constexpr float kOverStick = 24;
/// How much bigger the clock grows at each second that it beats.
constexpr float kBeat = 0.22f;
constexpr Colour kCalm = Colour::hex(0xffffff);
constexpr Colour kWarning = Colour::hex(0xff4040);

/// Where a box of the world lies on the screen, or nothing while any of its corners is behind the eye.
std::optional<Rect> screenRectOf(const Camera& eye, const Bounds& box) {
    Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                         (corner & 4) ? box.max.z : box.min.z);
        const Vec3 seen = eye.worldToScreen(point);
        if (seen.z <= 0) return std::nullopt;
        rect.min = glm::min(rect.min, Vec2(seen));
        rect.max = glm::max(rect.max, Vec2(seen));
    }
    return rect;
}

/// The parts of a figure as drawn that stand up from the floor: not the rings flat round the feet, which words may lie
/// over as over the floor. Empty while the figure is not shown.
Bounds standingPartsOf(const Ref<Object>& model) {
    Bounds drawn;
    if (!model || !model->isActiveInTree()) return drawn;
    for (const Ref<MeshRenderer>& part : model->getAllInChildren<MeshRenderer>()) {
        if (part->object().isActiveInTree() && part->bounds().size().y > kFlat) drawn.include(part->bounds());
    }
    return drawn;
}

/// Points over the whole of a guard's cone as drawn, while it is: along its rays from the guard out to its rim.
void addConePoints(const Camera& eye, const Guard& guard, std::vector<Vec2>& points) {
    if (!guard.viewCone || !guard.viewCone->viewRenderer || !guard.viewCone->viewMesh ||
        !guard.viewCone->viewRenderer->object().isActiveInTree())
        return;
    const Object& fan = guard.viewCone->viewRenderer->object();
    const std::vector<Vertex>& rim = guard.viewCone->viewMesh->data().vertices;
    for (std::size_t i = 1; i < rim.size(); ++i) {
        for (const float along : {0.25f, 0.5f, 0.75f, 1.0f}) {
            const Vec3 seen = eye.worldToScreen(fan.toWorld(rim[i].position * along));
            if (seen.z > 0) points.emplace_back(seen);
        }
    }
}

}  // namespace

void UIController::onFirstFrame() {
    AdAudioHelper::show(canvas, audioAdPlace);
    stick->setActive(false);
    if (trapsText) trapsText->object().setActive(false);
    if (player && player->feetRing) ringCalm_ = player->feetRing->tint;
    if (lineText) lineRest_ = lineText->box().anchoredPosition();
    if (dotsText) dotsRest_ = dotsText->box().anchoredPosition();
    if (moveText) moveRest_ = moveText->box().anchoredPosition();
    if (turnText) turnRest_ = turnText->box().anchoredPosition();
    startArea->pressed.add(this, [this](const ui::Pointer&) { onStart(); });
    // The shell's home button goes home by itself.
    homeButton = ShellUi::instance->homeButton;
}

void UIController::onFrame() {
    placeHand();
    // The first map with traps says so while its overview waits for the first touch, for as long as the player reads.
    if (trapsText && mapController && mapController->isWaitingToStart) {
        trapsText->object().setActive(mapController->introducesTraps);
    }
    turnTrapsLines();
    if (!seenText) return;
    bool isSeen = false;
    float fullest = 0;
    if (mapController && !mapController->isWaitingToStart && player && !player->isDead && !player->isWin) {
        for (const Ref<Guard>& guard : mapController->guards) {
            if (guard && !guard->isDead && !guard->isChasing && guard->isDetected) {
                isSeen = true;
                fullest = std::max(fullest, std::clamp(guard->gauge / Guard::kFullGauge, 0.0f, 1.0f));
            }
        }
    }
    seenText->object().setActive(isSeen);
    if (player) {
        if (const Ref<CoveredSilhouette> outline = player->object().get<CoveredSilhouette>())
            outline->isInCone = isSeen;
    }
    nameSnap(isSeen);
    if (seenGauge) {
        seenGauge->object().parent()->setActive(isSeen);
        seenGauge->fillAmount = fullest;
    }
    warnOfRing(isSeen);
    nameMove(isSeen);
    nameLine(isSeen);
    nameDots(isSeen);
    nameTurn(isSeen);
    // The warning of a guard's sight is the more urgent, and stands where the words on the traps do.
    if (isSeen && trapsText) trapsText->object().setActive(false);
}

void UIController::onLateFrame() {
    // After the warnings, so that a tag knows where they stand this frame and keeps off them; and after the frame's
    // tweens and animation, against the camera and the figures as the screen shows them: placed before, a tag was kept
    // off a guard where it stood before its fall moved it on and a bite's shake moved the view, and the words lay over
    // the falling guard as drawn.
    showTrapTags();
}

void UIController::nameSnap(bool isSeen) {
    if (!snapText) return;
    if (snapNamedFor_ < 0 && mapController && mapController->currentMap) {
        for (const Ref<SnapTell>& snap : mapController->currentMap->getAllInChildren<SnapTell>()) {
            if (snap->isTelling()) snapNamedFor_ = 0;
        }
    }
    const bool isShown = snapNamedFor_ >= 0 && snapNamedFor_ < kSnapNamedSeconds && player && !player->isDead;
    if (isShown) snapNamedFor_ += Time::delta();
    // The sight's warning is the more urgent, and its words would stand close over these.
    snapText->object().setActive(isShown && !isSeen);
}

void UIController::nameMove(bool isSeen) {
    if (!moveText || !mapController || !player) return;
    const bool isPlaying = !mapController->isWaitingToStart && !player->isDead && !player->isWin;
    const Vec3 feet = maths::flat(player->object().position());
    if (isPlaying && !startFeet_) startFeet_ = feet;
    if (startFeet_ && glm::distance(feet, *startFeet_) > kWalkTaught) hasWalked_ = true;
    const bool isShown = isPlaying && mapController->teachesBite && !hasWalked_;
    // The sight's warning is the more urgent, and stands in the same place.
    showLesson(*moveText, isShown && !isSeen, hasWalked_);
    placeLesson(*moveText, moveRest_);
}

void UIController::nameDots(bool isSeen) {
    if (!dotsText || !mapController || !player) return;
    const bool isPlaying = !mapController->isWaitingToStart && !player->isDead && !player->isWin;
    if (dotsNamedFor_ < 0 && isPlaying && mapController->teachesBite) {
        const Vec3 feet = player->object().position();
        for (const Ref<Guard>& guard : mapController->guards) {
            // Near: a few steps outside the dots, so that the words come before the player is in them.
            if (guard && !guard->isDead && !guard->isChasing &&
                glm::distance(feet, guard->object().position()) < player->attackRange + kDotsNearBy) {
                dotsNamedFor_ = 0;
            }
        }
    }
    // Done once the player stands inside a guard's dots, as the words ask: they stayed up over the bite they named.
    bool isInside = false;
    if (isPlaying && dotsNamedFor_ >= 0) {
        for (const Ref<Guard>& guard : mapController->guards) {
            if (guard && !guard->isDead && !guard->isChasing &&
                glm::distance(player->object().position(), guard->object().position()) <= player->attackRange) {
                isInside = true;
            }
        }
    }
    if (isInside && dotsText->object().isActive()) dotsNamedFor_ = kDotsNamedSeconds;
    // One lesson at a time: while the streak's words are up these wait, and count their time only while read.
    const bool isLineUp = (lineText && lineText->object().isActive()) || (moveText && moveText->object().isActive()) ||
                          (turnText && turnText->object().isActive());
    const bool isShown = isPlaying && dotsNamedFor_ >= 0 && dotsNamedFor_ < kDotsNamedSeconds && !isLineUp;
    // The sight's and the ring's warnings are the more urgent, and stand in the same place.
    const bool isUp = isShown && !isSeen && !(ringText && ringText->object().isActive());
    if (isUp) dotsNamedFor_ += Time::delta();
    showLesson(*dotsText, isUp, dotsNamedFor_ >= kDotsNamedSeconds);
    placeLesson(*dotsText, dotsRest_);
}

void UIController::nameLine(bool isSeen) {
    if (!lineText || !mapController || !player) return;
    const bool isPlaying = !mapController->isWaitingToStart && !player->isDead && !player->isWin;
    // Only while the streak is plainly drawn, and a moment after: words that came with a streak too short to see
    // named a line that nobody had seen.
    const bool isPlain = isPlaying && isLinePlain();
    // Done once the bite it names has landed and its streak is drawn back: the words stayed up over the fallen guard as
    const auto fallen =
        std::ranges::count_if(mapController->guards, [](const Ref<Guard>& guard) { return guard && guard->isDead; });
    // the streak drew back, and through the linger after it.
    if (fallen > fallenSeen_ && lineText->object().isActive()) lineBitten_ = true;
    fallenSeen_ = static_cast<int>(fallen);
    if (lineBitten_ && !isPlain) {
        lineNamedFor_ = kLineNamedSeconds;
        lineBitten_ = false;
    }
    lineUnseenFor_ = isPlain ? 0 : lineUnseenFor_ + Time::delta();
    if (lineNamedFor_ < 0 && isPlain) lineNamedFor_ = 0;
    // The sight's and the ring's warnings are the more urgent, and stand in the same place, the glowing rim's words
    // above: the words wait while any of them shows, and count their time only while they are read.
    // And while the dots' words fade, which the player has just done as they asked.
    const bool isDotsGoing = dotsText && dotsText->object().isActive() && lessonFades_[dotsText.get()].left > 0;
    const bool isShown = isPlaying && lineNamedFor_ >= 0 && lineNamedFor_ < kLineNamedSeconds && !isDotsGoing &&
                         !(moveText && moveText->object().isActive()) && lineUnseenFor_ < kLineLinger && !isSeen &&
                         !(ringText && ringText->object().isActive()) && !(snapText && snapText->object().isActive());
    if (isShown) lineNamedFor_ += Time::delta();
    showLesson(*lineText, isShown, lineNamedFor_ >= kLineNamedSeconds || lineUnseenFor_ >= kLineLinger);
    placeLesson(*lineText, lineRest_);
}

void UIController::nameTurn(bool isSeen) {
    if (!turnText || !mapController || !player) return;
    const bool isPlaying = !mapController->isWaitingToStart && !player->isDead && !player->isWin;
    const Ref<Camera> eye = Camera::main();
    if (turnNamedFor_ < 0 && isPlaying && eye) {
        for (const Ref<Guard>& guard : mapController->guards) {
            if (!guard || !guard->turnTell || !guard->turnTell->isActiveInTree()) continue;
            const Vec3 at = eye->worldToViewport(guard->object().position());
            if (at.z > 0 && at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1) turnNamedFor_ = 0;
        }
    }
    // One lesson at a time, and the warnings first: these wait, and count their time only while read.
    bool isOtherUp = isSeen;
    for (const Ref<ui::Label>& other : {moveText, dotsText, lineText, ringText, snapText}) {
        if (other && other->object().isActive()) isOtherUp = true;
    }
    const bool isShown = isPlaying && turnNamedFor_ >= 0 && turnNamedFor_ < kTurnNamedSeconds && !isOtherUp;
    if (isShown) turnNamedFor_ += Time::delta();
    showLesson(*turnText, isShown, turnNamedFor_ >= kTurnNamedSeconds);
    placeLesson(*turnText, turnRest_);
}

bool UIController::isLinePlain() const {
    const Ref<Object>& streak = player->reach;
    if (!streak || !streak->isActiveInTree() || streak->localScale().z < kPlainLine) return false;
    const Ref<Camera> eye = Camera::main();
    if (!eye) return false;
    // Its far end, at the guard, on the screen.
    const Vec3 end = eye->worldToViewport(streak->position() + streak->forward() * streak->localScale().z);
    return end.z > 0 && end.x > 0 && end.x < 1 && end.y > 0 && end.y < 1;
}

void UIController::showLesson(ui::Label& line, bool isShown, bool isOver) {
    LessonFade& fade = lessonFades_.try_emplace(&line, LessonFade{0, line.colour}).first->second;
    if (isShown) {
        fade.left = 0;
        line.colour = fade.colour;
        line.object().setActive(true);
        return;
    }
    // A lesson whose time is up or whose ask is done fades quickly; one that gives way to a warning goes at once, so
    // that the two never stand together.
    if (isOver && line.object().isActive() && fade.left <= 0 && line.colour == fade.colour)
        fade.left = kLessonFadeSeconds;
    if (isOver && fade.left > 0) {
        fade.left -= Time::delta();
        if (fade.left > 0) {
            line.colour = fade.colour.withAlpha(fade.colour.a * fade.left / kLessonFadeSeconds);
            return;
        }
    }
    fade.left = 0;
    line.colour = fade.colour;
    line.object().setActive(false);
}

std::vector<Rect> UIController::figuresOnScreen() const {
    std::vector<Rect> figures;
    const Ref<Camera> eye = Camera::main();
    if (!eye || !player || !mapController) return figures;
    const auto add = [&](const Ref<Object>& model) {
        const Bounds drawn = standingPartsOf(model);
        if (drawn.isEmpty()) return;
        if (const auto seen = screenRectOf(*eye, drawn)) figures.push_back(seen->grown(kTagMargin));
    };
    add(player->model);
    for (const Ref<Guard>& guard : mapController->guards) {
        if (guard && guard->object().isActiveInTree()) add(guard->model());
    }
    return figures;
}

std::vector<Vec2> UIController::dangersOnScreen() const {
    std::vector<Vec2> points;
    const Ref<Camera> eye = Camera::main();
    if (!eye || !mapController || !mapController->currentMap) return points;
    for (const Ref<Guard>& guard : mapController->guards) {
        if (guard && !guard->isDead) addConePoints(*eye, *guard, points);
    }
    if (const Ref<Object> all = mapController->currentMap->findBelow("Traps")) {
        for (const Ref<Collider>& part : all->getAllInChildren<Collider>()) {
            if (!part->object().hasTag("trap")) continue;
            if (const Vec3 seen = eye->worldToScreen(part->bounds().centre()); seen.z > 0) points.emplace_back(seen);
        }
    }
    return points;
}

void UIController::placeLesson(ui::Label& line, Vec2 rest) {
    line.box().setAnchoredPosition(rest);
    float& stood = lessonShifts_[&line];
    if (!line.object().isActiveInTree() || !canvas) {
        stood = 0;
        return;
    }
    // Where the thumb holds the stick: the mark where it rests has no thumb over it.
    std::optional<Rect> under;
    if (stickRing && stickRing->object().isActiveInTree()) {
        under = stickRing->screenRect();
        if (stickKnob && stickKnob->object().isActiveInTree()) {
            const Rect knob = stickKnob->screenRect();
            under = Rect{glm::min(under->min, knob.min), glm::max(under->max, knob.max)};
        }
    }
    // Off the player and the guards above all, and as far as it can off the cones and what hurts of the traps: words
    // at one height stood over the player and the guard whose dots they named.
    const std::vector<Rect> figures = figuresOnScreen();
    const std::vector<Vec2> dangers = dangersOnScreen();
    std::vector<Rect> others;
    for (const Ref<ui::Label>& other : {ringText, seenText, snapText}) {
        if (other && other.get() != &line && other->object().isActiveInTree())
            others.push_back(other->box().screenRect());
    }
    const float scale = std::max(canvas->scaleFactor(), 1e-3f);
    const Rect atRest = line.box().screenRect();
    const float tall = atRest.size().y;
    const float lowest = kTagMargin * scale;
    const float highest = static_cast<float>(Screen::height()) - kTagTopBand * scale;
    // Above the stick when it is held, up or down from its place in steps of half its height otherwise, the nearest
    // side that is clear.
    float floor = lowest;
    if (under) floor = std::max(floor, under->max.y + kOverStick * scale);
    float best = std::numeric_limits<float>::max(), bestShift = 0;
    for (int turn = 0; turn <= 40; ++turn) {
        const float shift = tall * 0.5f * static_cast<float>((turn + 1) / 2) * (turn % 2 == 1 ? 1.0f : -1.0f);
        Rect words{atRest.min + Vec2(0, shift), atRest.max + Vec2(0, shift)};
        if (under && words.min.y < floor) {
            if (shift <= 0 && turn > 0) continue;
            const float lift = floor - words.min.y;
            words = Rect{words.min + Vec2(0, lift), words.max + Vec2(0, lift)};
        }
        if (words.min.y < lowest || words.max.y > highest) continue;
        float cost = 0;
        const auto area = [](const Rect& rect) { return rect.isEmpty() ? 0.0f : rect.size().x * rect.size().y; };
        for (const Rect& figure : figures) cost += area(words.intersection(figure)) * 100;
        for (const Rect& other : others) cost += area(words.intersection(other)) * 100;
        for (const Vec2& point : dangers) {
            if (point.x > words.min.x && point.x < words.max.x && point.y > words.min.y && point.y < words.max.y)
                cost += tall * tall;
        }
        // A little for each step away from where it stood the frame before, so that of two as clear the nearer wins
        // and the words do not hop from side to side of a figure as the view sways.
        cost += std::abs(words.min.y - atRest.min.y - stood);
        if (cost < best) {
            best = cost;
            bestShift = words.min.y - atRest.min.y;
        }
    }
    stood = bestShift;
    line.box().setAnchoredPosition(rest + Vec2(0, bestShift / scale));
}

Ref<TrapName> UIController::trapUnderRing() const {
    if (!mapController || !mapController->currentMap || !player) return nullptr;
    const Ref<Object> traps = mapController->currentMap->findBelow("Traps");
    if (!traps) return nullptr;
    // Which trap, by the name it carries, so that the words can say which mark it is.
    const auto nameOf = [](const Object& part) { return part.getInParents<TrapName>(); };
    const Vec3 feet = player->object().position();
    // The ring as drawn at rest, without its beat: a lane is said to be under it as soon as the ring reaches over it,
    // where one said only once the feet stood in it came a step after the ring was seen on the box's lane. A lane is
    // drawn as wide as all that it hurts, so this is said before the feet are hurt; the pads, bases and circle, drawn
    // to where the legs are hurt from, are said from where they hurt, so that the words do not hang on beside them.
    const float ringRadius =
        player->feetRing && player->feetRing->mesh
            ? player->feetRing->mesh->bounds().max.x * player->feetRing->object().parent()->worldScale().x
            : 0;
    // A mark that the feet stand in is named before a lane that the ring only reaches over beside it.
    Ref<TrapName> reachedLane;
    const auto isUnder = [&](const Bounds& mark) {
        return feet.x >= mark.min.x && feet.x <= mark.max.x && feet.z >= mark.min.z && feet.z <= mark.max.z;
    };
    for (const Ref<MeshRenderer>& part : traps->getAllInChildren<MeshRenderer>()) {
        if (std::ranges::find(kFloorMarks, part->object().name) == std::end(kFloorMarks)) continue;
        const Bounds mark = part->bounds();
        // A circle is tested as one, not as the square round it.
        if (part->object().name == "Sweep") {
            if (maths::flatDistance(mark.centre(), feet) <= mark.size().x / 2) return nameOf(part->object());
            continue;
        }
        if (isUnder(mark)) return nameOf(part->object());
        if (part->object().name == "Lane" && !reachedLane &&
            isUnder(Bounds{mark.min - Vec3(ringRadius, 0, ringRadius), mark.max + Vec3(ringRadius, 0, ringRadius)})) {
            reachedLane = nameOf(part->object());
        }
    }
    if (reachedLane) return reachedLane;
    // What has no mark, such as a saw, or a pad or a base smaller than the reach of what stands on it, counts within
    // the figure's reach of what hurts. A spinning bar is told by its circle alone, which is drawn to all that it
    // reaches: the square about the bar turned aside reached past the circle, and the ring flashed on feet that the bar
    // could not reach.
    const auto isSwept = [&](Object& part) {
        Ref<Object> trap = part;
        while (trap->parent() && trap->parent() != traps) trap = trap->parent();
        return std::ranges::any_of(trap->getAllInChildren<MeshRenderer>(),
                                   [](const Ref<MeshRenderer>& drawn) { return drawn->object().name == "Sweep"; });
    };
    for (const Ref<Collider>& part : traps->getAllInChildren<Collider>()) {
        if (!part->object().hasTag("trap") || isSwept(part->object())) continue;
        const Bounds hurts = part->bounds();
        // What stays below the head, such as spikes or a trap's teeth, meets only the legs, and reaches no further than
        // they stand out from the feet, where the head's reach kept the ring flashing a step off a pad.
        const float reach = hurts.max.y - feet.y < headBottom ? legsReach : figureReach;
        if (feet.x >= hurts.min.x - reach && feet.x <= hurts.max.x + reach && feet.z >= hurts.min.z - reach &&
            feet.z <= hurts.max.z + reach) {
            return nameOf(part->object());
        }
    }
    return nullptr;
}

bool UIController::isRingOnRisingSpikes() const {
    if (!mapController || !mapController->currentMap || !player) return false;
    const Vec3 feet = player->object().position();
    for (const Ref<SpikeStatic>& pad : mapController->currentMap->getAllInChildren<SpikeStatic>()) {
        if (!pad->warning || !pad->warning->isActive()) continue;
        const Ref<Collider> points = pad->object().getInChildren<Collider>();
        if (!points) continue;
        const Bounds hurts = points->bounds();
        if (feet.x >= hurts.min.x - legsReach && feet.x <= hurts.max.x + legsReach &&
            feet.z >= hurts.min.z - legsReach && feet.z <= hurts.max.z + legsReach) {
            return true;
        }
    }
    return false;
}

void UIController::warnOfRing(bool isSeen) {
    if (!player || !player->feetRing) return;
    // Newcomers took the body for what meets a trap: it is where the feet stand, which the ring shows.
    const bool isPlaying = !mapController->isWaitingToStart && !player->isDead && !player->isWin;
    const Ref<TrapName> under = isPlaying ? trapUnderRing() : nullptr;
    const bool isOn = isPlaying && under;
    // Spikes about to rise under the feet: the pad's glow lies under the figure, so the ring turns a steady red and
    // the words say to step off, where a ring that flashed as on any mark gave no word of the rise.
    const bool isRising = isOn && isRingOnRisingSpikes();
    ringFlashedFor_ = isOn ? ringFlashedFor_ + Time::delta() : 0;
    const bool isRed = isRising || (isOn && std::fmod(ringFlashedFor_ * kRingFlashes, 1.0f) < 0.5f);
    player->feetRing->tint = isRed ? kRingWarning : ringCalm_;
    if (!ringText) return;
    if (!ringTextOnMark.empty()) {
        // The mark named by its trap, where words on a trap's mark left the player to guess which of those about the
        // feet it was.
        std::string said = isRising ? ringTextSpikesRising : ringTextOnMark;
        if (!isRising && under && !under->name.empty() && !ringTextOnNamedMark.empty()) {
            const std::string& name = under->name;
            said = fmt::format(fmt::runtime(ringTextOnNamedMark), name + (name.ends_with('S') ? "'" : "'S"));
        }
        if (ringText->text != said) ringText->text = said;
    }
    // The warning of a guard's sight is the more urgent, and stands in the same place.
    ringText->object().setActive(isOn && !isSeen);
}

void UIController::showTrapTags() {
    if (!mapController || !player) return;
    // One tag at a time, where several at once crowded the overview and covered the traps: the nearest trap of the
    // kinds that this map is the first to have, over the overview wherever it stands, in play only while the player
    // comes near it.
    const Vec3 feet = player->object().position();
    const bool isOverview = mapController->isWaitingToStart;
    const bool isDone = player->isDead || player->isWin;
    // Feet that reach a trap have met its kind: no other trap of that kind is told again, where a tag saying the
    // same came up over the far side of the map for the next trap of the kind while the feet stood in the first.
    const auto wordsOf = [](const TrapTag& tag) {
        const Ref<ui::Label> words = tag.object().getInChildren<ui::Label>();
        return words ? words->text : std::string();
    };
    // Only a kind that has been told: feet that came near a trap before its words showed met the trap and never its
    // name, and were then hurt by it unnamed.
    if (!isOverview && !isDone) {
        for (const Ref<Object>& tag : mapController->trapTags) {
            const Ref<TrapTag> told = tag ? tag->get<TrapTag>() : nullptr;
            if (!told || !told->trap || told->shownInPlay <= 0 || told->shownInPlay >= kTellSeconds) continue;
            Bounds drawn;
            for (const Ref<MeshRenderer>& part : told->trap->getAllInChildren<MeshRenderer>())
                drawn.include(part->bounds());
            if (drawn.isEmpty() || maths::flatDistance(glm::clamp(feet, drawn.min, drawn.max), feet) >= kTellMet)
                continue;
            const std::string words = wordsOf(*told);
            for (const Ref<Object>& other : mapController->trapTags) {
                const Ref<TrapTag> same = other ? other->get<TrapTag>() : nullptr;
                if (same && wordsOf(*same) == words) same->shownInPlay = kTellSeconds;
            }
        }
    }
    Ref<TrapTag> nearest;
    float nearestApart = std::numeric_limits<float>::max();
    float toldApart = std::numeric_limits<float>::max();
    // Over the overview, the nearest trap whose tag has a clear side, or the nearest after it: a tag that would have
    // lain over a guard or a cone waits to be told in play, and the next trap's tag shows in its stead.
    std::vector<std::pair<float, Ref<TrapTag>>> overviewOrder;
    for (const Ref<Object>& tag : mapController->trapTags) {
        const Ref<TrapTag> told = tag ? tag->get<TrapTag>() : nullptr;
        if (!told || !told->trap || isDone) continue;
        // How near the nearest of what is drawn of it, its floor mark with it, stands to the player's feet.
        Bounds drawn;
        for (const Ref<MeshRenderer>& part : told->trap->getAllInChildren<MeshRenderer>())
            drawn.include(part->bounds());
        if (drawn.isEmpty()) continue;
        const Vec3 nearestPoint = glm::clamp(feet, drawn.min, drawn.max);
        const float drawnApart = maths::flatDistance(nearestPoint, feet);
        // In play: near, not yet passed, and not yet met, as once the player is at a trap whose name it has read a tag
        // has nothing left to warn of and could only stand over the player.
        if (!isOverview && (drawnApart > kTellReach || (drawnApart < kTellMet && told->shownInPlay > 0) ||
                            drawn.max.z < feet.z - kTellBehind || told->shownInPlay >= kTellSeconds)) {
            continue;
        }
        const float apart = drawnApart;
        overviewOrder.emplace_back(apart, told);
        if (told == toldTag_) toldApart = apart;
        if (apart < nearestApart) {
            nearestApart = apart;
            nearest = told;
        }
    }
    if (toldApart < std::numeric_limits<float>::max() && toldApart <= nearestApart + kTellSwap) nearest = toldTag_;
    // In play too, where the trap at the feet, not yet told, has no side clear of the player: the next trap's tag
    // shows in its stead.
    const bool isToldPlaced = toldTag_ && toldApart < std::numeric_limits<float>::max() && placeTrapTag(*toldTag_);
    // Over the overview, where nothing moves, a tag that stands keeps standing: a nearer one with no clear side took
    // its turn every other frame and showed nothing, so that the tag blinked.
    if (isOverview && isToldPlaced) nearest = toldTag_;
    if (isOverview ? !isToldPlaced : nearest && !placeTrapTag(*nearest)) {
        std::ranges::stable_sort(overviewOrder, {}, &std::pair<float, Ref<TrapTag>>::first);
        nearest = nullptr;
        for (const auto& [apart, told] : overviewOrder) {
            if (placeTrapTag(*told)) {
                nearest = told;
                break;
            }
        }
    }
    // No tag to show, or one of a kind already told, while the feet come at a trap whose kind has not been told: the
    // nearest such trap that has a clear side is told instead, where the spiked ball's words stayed up while the feet
    // walked to the spikes beside its lane.
    if (!isOverview && !isDone && (!nearest || nearest->shownInPlay > 0 || !placeTrapTag(*nearest))) {
        Ref<TrapTag> urgent;
        float urgentApart = kTellUrgent;
        for (const Ref<Object>& tag : mapController->trapTags) {
            const Ref<TrapTag> told = tag ? tag->get<TrapTag>() : nullptr;
            if (!told || !told->trap || told->shownInPlay > 0) continue;
            Bounds hurts;
            for (const Ref<Collider>& part : told->trap->getAllInChildren<Collider>()) {
                if (part->object().hasTag("trap")) hurts.include(part->bounds());
            }
            if (hurts.isEmpty()) continue;
            const float apart = maths::flatDistance(glm::clamp(feet, hurts.min, hurts.max), feet);
            if (apart < urgentApart && placeTrapTag(*told)) {
                urgentApart = apart;
                urgent = told;
            }
        }
        if (urgent) nearest = urgent;
    }
    toldTag_ = nearest;
    for (const Ref<Object>& tag : mapController->trapTags) {
        if (!tag) continue;
        const Ref<TrapTag> told = tag->get<TrapTag>();
        const bool isShown = told && told == toldTag_;
        if (!isShown) {
            if (told) told->side = -1;
            // It fades in afresh when it next comes up.
            for (const Ref<ui::Group>& words : tag->getAllInChildren<ui::Group>()) words->alpha = 0;
            tag->setActive(false);
            continue;
        }
        // A tag that has no side clear of the figures, the cones, the stick and what hurts waits until it has
        // one, over the overview too, where words over a guard and its cone hid where it looked: the words must not
        // hide the danger that they warn of, and one that waits over the overview is told as the player comes near.
        if (!placeTrapTag(*told)) {
            tag->setActive(false);
            continue;
        }
        tag->setActive(true);
        if (!isOverview) {
            // Read in one place, read for its kind: every tag with these words counts the time.
            const std::string words = wordsOf(*told);
            for (const Ref<Object>& other : mapController->trapTags) {
                const Ref<TrapTag> same = other ? other->get<TrapTag>() : nullptr;
                if (same && wordsOf(*same) == words) same->shownInPlay += Time::delta();
            }
        }
        for (const Ref<ui::Group>& words : tag->getAllInChildren<ui::Group>()) {
            // Kept through a frame or two that it waits for a clear side, so that it does not start faint again.
            words->alpha = std::min(1.0f, std::max(kTagFirstAlpha, words->alpha + Time::delta() / kTagFadeInSeconds));
        }
        const float alpha = tag->getInChildren<ui::Group>()->alpha;
        for (const Ref<LineRenderer>& leader : tag->getAllInChildren<LineRenderer>()) {
            leader->colour = leader->colour.withAlpha(alpha);
        }
    }
}

bool UIController::placeTrapTag(TrapTag& told) {
    const Ref<Camera> eye = Camera::main();
    if (!eye || !told.trap || !mapController->currentMap) return true;
    Object& tag = told.object();
    const Vec3 feet = player->object().position();
    const auto drawnOf = [](const Object& object) {
        Bounds drawn;
        for (const Ref<MeshRenderer>& part : object.getAllInChildren<MeshRenderer>()) drawn.include(part->bounds());
        return drawn;
    };
    const Bounds trap = drawnOf(*told.trap);
    if (trap.isEmpty()) return true;
    // The leader ends over what hurts, as it stands now, so that it goes with a trap that moves.
    Vec3 hurts = told.leaderEnd;
    for (const Ref<Collider>& part : told.trap->getAllInChildren<Collider>()) {
        if (part->object().hasTag("trap")) {
            hurts = maths::flat(part->bounds().centre()) + Vec3(0, told.leaderEnd.y, 0);
            break;
        }
    }
    const auto onScreen = [&](const Bounds& box) { return screenRectOf(*eye, box); };
    // What a tag must not cover: every drawn part of every trap, each on its own so that the floor between them is
    // free, and above all what hurts of them as it stands now; and the player's figure, with the marker over its head.
    std::vector<Rect> marks, hurtful, floorMarks;
    // Which of the floor marks are round, the spinning bar's circle, so that words beside it over a corner of the
    // square about it are not taken to lie over it.
    std::vector<bool> isRound;
    if (const Ref<Object> all = mapController->currentMap->findBelow("Traps")) {
        for (const Ref<MeshRenderer>& part : all->getAllInChildren<MeshRenderer>()) {
            if (part->object().getInParents<TrapTag>()) continue;
            if (const auto rect = onScreen(part->bounds())) {
                marks.push_back(*rect);
                // Not the lanes, which cross the floor from side to side and would leave a tag no room at all; a
                // circle as far as its rim.
                const std::string& name = part->object().name;
                if ((name != "Lane" && name != "Sweep" &&
                     std::ranges::find(kFloorMarks, name) != std::end(kFloorMarks)) ||
                    name == "SweepRim") {
                    floorMarks.push_back(*rect);
                    isRound.push_back(name == "Sweep" || name == "SweepRim");
                }
            }
        }
        for (const Ref<Collider>& part : all->getAllInChildren<Collider>()) {
            if (!part->object().hasTag("trap")) continue;
            if (const auto rect = onScreen(part->bounds())) hurtful.push_back(rect->grown(kTagMargin));
        }
    }
    const std::optional<Rect> figure = onScreen(Bounds{feet - Vec3(1.2f, 0, 1.2f), feet + Vec3(1.2f, 3.8f, 1.2f)});
    // The exit, the lift's doors, which the words of the spinning bar hid over the middle of play.
    std::optional<Rect> exit;
    if (const Ref<MapContents> contents = mapController->currentMap->get<MapContents>(); contents && contents->lift) {
        exit = onScreen(drawnOf(*contents->lift));
    }
    // The guards, whose figures tell the player where danger stands as much as the traps do, and their cones, where a
    // tag over the guard that swept the exit hid it and one over a cone hid where the guard looked.
    std::vector<Rect> guards;
    // Points over the whole of each cone as drawn: its rim, and along its rays from the guard, where the square about a
    // fan took in much of the floor beside it.
    std::vector<Vec2> conePoints;
    // What the words must never lie over in play: the player and the guards along their height, and the middle of what
    // hurts.
    std::vector<Vec2> mustShow;
    const auto alongFigure = [&](Vec3 at) {
        for (const float height : {0.0f, 1.0f, 2.0f}) {
            if (const Vec3 seen = eye->worldToScreen(at + Vec3(0, height, 0)); seen.z > 0) mustShow.emplace_back(seen);
        }
    };
    alongFigure(feet);
    if (const Ref<Object> all = mapController->currentMap->findBelow("Traps")) {
        for (const Ref<Collider>& part : all->getAllInChildren<Collider>()) {
            if (!part->object().hasTag("trap")) continue;
            if (const Vec3 seen = eye->worldToScreen(part->bounds().centre()); seen.z > 0) mustShow.emplace_back(seen);
        }
    }
    // The figures as drawn, which no words may lie over at all: the player's, and each guard's for as long as it
    // shows, a bitten one through its fall, where a tag stood over a guard being bitten and hid the bite.
    std::vector<Rect> figures;
    const auto addFigure = [&](const Ref<Object>& model) {
        const Bounds drawn = standingPartsOf(model);
        if (drawn.isEmpty()) return;
        if (const auto rect = onScreen(drawn)) figures.push_back(*rect);
    };
    addFigure(player->model);
    for (const Ref<Guard>& guard : mapController->guards) {
        if (!guard || !guard->object().isActiveInTree()) continue;
        addFigure(guard->model());
        const Vec3 at = guard->object().position();
        if (guard->isDead) {
            // Falling, it is kept clear of as a figure is, and no more.
            if (guard->model() && guard->model()->isActiveInTree()) alongFigure(at);
            continue;
        }
        alongFigure(at);
        if (const auto rect = onScreen(Bounds{at - Vec3(1.2f, 0, 1.2f), at + Vec3(1.2f, 3.8f, 1.2f)})) {
            guards.push_back(*rect);
        }
        addConePoints(*eye, *guard, conePoints);
    }
    // The way from the player to the exit, along the floor: words over it hid the floor to cross, in front of the exit
    // or between the player and the next trap.
    // Above all the floor straight out from the exit's doors, where every way ends.
    std::vector<Vec2> wayPoints, approach, doorway;
    if (const Ref<MapContents> contents = mapController->currentMap->get<MapContents>(); contents && contents->lift) {
        const Bounds lift = drawnOf(*contents->lift);
        const Vec3 door(lift.centre().x, feet.y, lift.min.z);
        constexpr int kWaySteps = 16;
        for (int step = 0; step <= kWaySteps; ++step) {
            const Vec3 at = feet + (door - feet) * (static_cast<float>(step) / kWaySteps);
            if (const Vec3 seen = eye->worldToScreen(Vec3(at.x, feet.y, at.z)); seen.z > 0)
                wayPoints.emplace_back(seen);
        }
        for (float back = 0; back <= kExitApproach; back += kExitApproach / 4) {
            // Across the doorway, not only down its middle: words beside the middle still hid the floor a newcomer
            // walked to the doors over.
            for (const float across : {-kExitApproachAcross, 0.0f, kExitApproachAcross}) {
                const Vec3 at = door + Vec3(across * lift.size().x, 0, -back);
                if (const Vec3 seen = eye->worldToScreen(at); seen.z > 0) {
                    approach.emplace_back(seen);
                    if (across == 0) doorway.emplace_back(seen);
                }
            }
        }
    }
    // The stick's ring, while a finger holds it, which stands below the player and would hide the words as the clock
    // would.
    std::optional<Rect> stickRing;
    if (stick) {
        if (const Ref<Joystick> held = stick->get<Joystick>();
            held && held->background && held->background->object().isActiveInTree()) {
            stickRing = held->background->screenRect().grown(kTagMargin);
        }
    }
    // The warnings of the ring and of a guard's sight, while they show, which a tag's words printed over.
    std::vector<Rect> banners;
    for (const Ref<ui::Label>& banner : {ringText, seenText, snapText, dotsText, lineText, turnText}) {
        if (!banner || !banner->object().isActiveInTree()) continue;
        if (const Ref<ui::Box> box = banner->object().get<ui::Box>())
            banners.push_back(box->screenRect().grown(kTagMargin));
    }
    // And the lines of the hint and of the traps over the overview, with the hint's hand: kept off a cone or the
    // player, a tag could come down over them.
    if (canvas) {
        for (const Ref<ui::Label>& line : canvas->object().getAllInChildren<ui::Label>()) {
            if (line == ringText || line == seenText || line == snapText || line == dotsText || line == lineText ||
                line == turnText || !line->object().isActiveInTree() || line->text.empty())
                continue;
            const Rect words = line->textRect();
            banners.push_back(Rect{line->box().toScreen(words.min), line->box().toScreen(words.max)}.grown(kTagMargin));
        }
    }
    if (hand && hand->object().isActiveInTree()) banners.push_back(hand->screenRect().grown(kTagMargin));
    const Vec2 from(eye->worldToScreen(feet));
    const Vec2 to(eye->worldToScreen(hurts));
    const Vec3 right = eye->object().right();
    const Vec3 up = eye->object().up();
    // Over the floor, as near the trap's middle as its words allow.
    const float floorMiddle = mapController->currentMap->position().x;
    const float roomAside = std::max(kFloorHalfWidth - told.halfWidth, 0.0f);
    const float middleX = std::clamp(trap.centre().x, floorMiddle - roomAside, floorMiddle + roomAside);
    const float middleZ = trap.centre().z;
    const float height = tag.position().y;
    // Beyond the trap as the camera looks, to its left, to its right, beyond and aside either way, further beyond, and
    // last on the near side, straight or aside; and further beyond, aside.
    const float deep = told.size * 0.6f * static_cast<float>(std::max(told.lines, 1));
    const float beyond = trap.max.z + kTagGap + deep;
    const float nearer = trap.min.z - kTagGap - deep;
    const auto across = [&](float x) { return std::clamp(x, floorMiddle - roomAside, floorMiddle + roomAside); };
    const float farLeft = trap.min.x - kTagGap - told.halfWidth;
    const float farRight = trap.max.x + kTagGap + told.halfWidth;
    std::vector<Vec3> sides{
        Vec3(middleX, height, beyond),
        Vec3(trap.min.x - kTagGap - told.halfWidth, height, middleZ),
        Vec3(trap.max.x + kTagGap + told.halfWidth, height, middleZ),
        Vec3(across(middleX - told.halfWidth), height, beyond),
        Vec3(across(middleX + told.halfWidth), height, beyond),
        Vec3(middleX, height, beyond + 2 * deep),
        Vec3(middleX, height, nearer),
        Vec3(across(middleX - told.halfWidth), height, nearer),
        Vec3(across(middleX + told.halfWidth), height, nearer),
        Vec3(middleX, height, beyond + 4 * deep),
        Vec3(middleX, height, nearer - 2 * deep),
        Vec3(across(middleX - told.halfWidth), height, beyond + 2 * deep),
        Vec3(across(middleX + told.halfWidth), height, beyond + 2 * deep),
        // Wholly aside and beyond or nearer, and against either wall, for a trap hemmed in by others.
        Vec3(across(farLeft), height, beyond),
        Vec3(across(farRight), height, beyond),
        Vec3(across(farLeft), height, nearer),
        Vec3(across(farRight), height, nearer),
        Vec3(floorMiddle - roomAside, height, middleZ),
        Vec3(floorMiddle + roomAside, height, middleZ),
    };
    // Where the leader leaves the words: their foot, their top, or the edge that faces the trap.
    enum class Leaves { Foot, Top, LeftEdge, RightEdge };
    std::vector<Leaves> leavesAt{Leaves::Foot, Leaves::RightEdge, Leaves::LeftEdge,  Leaves::Foot,    Leaves::Foot,
                                 Leaves::Foot, Leaves::Top,       Leaves::Top,       Leaves::Top,     Leaves::Foot,
                                 Leaves::Top,  Leaves::Foot,      Leaves::Foot,      Leaves::Foot,    Leaves::Foot,
                                 Leaves::Top,  Leaves::Top,       Leaves::RightEdge, Leaves::LeftEdge};
    // Then over the hedges and the cover near the trap, on their tops, beside the play rather than over the floor to
    // cross: over the middle of each, and moved in so that the words' outer end meets its outer side.
    if (const Ref<Object> walls = mapController->currentMap->findBelow("Walls")) {
        for (const Ref<Collider>& wall : walls->getAllInChildren<Collider>()) {
            // A run of hedge is one box: the part of it across from the trap's middle.
            const Bounds box = wall->bounds();
            const Vec3 mine = glm::clamp(trap.centre(), box.min, box.max);
            if (maths::flatDistance(glm::clamp(mine, trap.min, trap.max), mine) > kTagHedgeReach) continue;
            // Wholly over it where it is wide enough; otherwise over its middle, or with the words' outer end at
            // its outer side.
            const float hw = told.halfWidth;
            std::vector<float> xs;
            if (box.size().x >= 2 * hw) {
                xs = {std::clamp(mine.x, box.min.x + hw, box.max.x - hw)};
            } else {
                xs = {box.centre().x, box.centre().x < floorMiddle ? box.min.x + hw : box.max.x - hw};
            }
            // And out over its outer side, for a trap by the exit, where words over its middle still reached over
            // the floor before the doors.
            xs.push_back(box.centre().x < floorMiddle ? box.min.x : box.max.x);
            for (const float x : xs) {
                const Vec3 at(x, box.max.y + kTagGap, mine.z);
                // Near enough that its leader stays short.
                if (glm::distance(glm::clamp(at, trap.min, trap.max), at) > kTagHedgeLeader) continue;
                sides.push_back(at);
                leavesAt.push_back(at.z > trap.max.z   ? Leaves::Foot
                                   : at.z < trap.min.z ? Leaves::Top
                                   : at.x < trap.min.x ? Leaves::RightEdge
                                                       : Leaves::LeftEdge);
            }
        }
    }
    const Vec2 screen = Screen::size();
    const Rect room{Vec2(kTagMargin), screen - Vec2(kTagMargin, kTagTopBand)};
    const auto rectAt = [&](Vec3 at) -> std::optional<Rect> {
        const Vec3 middle = eye->worldToScreen(at);
        if (middle.z <= 0) return std::nullopt;
        const float half = std::abs(eye->worldToScreen(at + right * told.halfWidth).x - middle.x);
        const float tall = std::abs(eye->worldToScreen(at + up * deep).y - middle.y);
        return Rect{Vec2(middle) - Vec2(half, tall), Vec2(middle) + Vec2(half, tall)};
    };
    // The drawn parts of the trap, each on its own, and the hedges and cover, in which no leader ends.
    std::vector<std::pair<Bounds, bool>> drawnParts;
    for (const Ref<MeshRenderer>& part : told.trap->getAllInChildren<MeshRenderer>()) {
        const std::string& name = part->object().name;
        drawnParts.emplace_back(part->bounds(), name == "Sweep" || name == "SweepRim");
    }
    std::vector<Bounds> stillParts;
    if (const Ref<Object> walls = mapController->currentMap->findBelow("Walls")) {
        for (const Ref<Collider>& wall : walls->getAllInChildren<Collider>()) stillParts.push_back(wall->bounds());
    }
    const auto isInStill = [&](Vec3 point) {
        return std::ranges::any_of(stillParts, [&](const Bounds& box) {
            return point.x > box.min.x && point.x < box.max.x && point.z > box.min.z && point.z < box.max.z;
        });
    };
    // Whether a point on the floor lies on a drawn part, a circle as one, and out of the hedges.
    constexpr float kOnDrawn = 0.2f;
    const auto isOnDrawn = [&](Vec3 point) {
        if (isInStill(point)) return false;
        return std::ranges::any_of(drawnParts, [&](const std::pair<Bounds, bool>& part) {
            const auto& [box, isRound] = part;
            if (isRound) return maths::flatDistance(box.centre(), point) <= box.size().x / 2 + kOnDrawn;
            return maths::flatDistance(glm::clamp(point, box.min, box.max), point) <= kOnDrawn;
        });
    };
    // The point of each drawn part nearest `from`, kept to the open floor, where it is on the part and out of the
    // hedges.
    const auto drawnPointsNear = [&](Vec3 from) {
        std::vector<Vec3> points;
        const float floorMiddleX = mapController->currentMap->position().x;
        for (const auto& [box, isRound] : drawnParts) {
            Vec3 point(std::clamp(from.x, box.min.x, box.max.x), hurts.y, std::clamp(from.z, box.min.z, box.max.z));
            if (isRound) {
                const Vec3 centre(box.centre().x, hurts.y, box.centre().z);
                const Vec3 out = maths::flat(Vec3(from.x, hurts.y, from.z) - centre);
                const float radius = box.size().x / 2;
                point =
                    glm::length(out) > radius ? centre + glm::normalize(out) * radius : Vec3(from.x, hurts.y, from.z);
            }
            point.x = std::clamp(point.x, floorMiddleX - kFloorHalfWidth + kOnDrawn,
                                 floorMiddleX + kFloorHalfWidth - kOnDrawn);
            if (isOnDrawn(point)) points.push_back(point);
        }
        return points;
    };
    // The leader leaves the words at the edge that faces the trap.
    const auto leaderOf = [&](std::size_t side) {
        const Leaves leaves = leavesAt[side];
        Vec3 start = sides[side] - up * (deep + told.size * 0.1f);
        if (leaves == Leaves::RightEdge) start = sides[side] + right * told.halfWidth;
        if (leaves == Leaves::LeftEdge) start = sides[side] - right * told.halfWidth;
        if (leaves == Leaves::Top) start = sides[side] + up * (deep + told.size * 0.1f);
        if (leaves == Leaves::Foot || leaves == Leaves::Top) {
            const float half = told.halfWidth * 0.8f;
            start.x = std::clamp(hurts.x, sides[side].x - half, sides[side].x + half);
        }
        // A short leader, from the words to the nearest edge of the trap, with its dot there on the trap's edge: one
        // that ran down to the middle of a pad stood up from it like a post, and was taken for a thing in the level.
        Vec3 edge(std::clamp(start.x, trap.min.x, trap.max.x), hurts.y, std::clamp(start.z, trap.min.z, trap.max.z));
        // Words beside the trap whose facing edge reaches in over it, as over a hedge by narrow pads: the leader still
        // ends on the trap's side that faces them, not inside it.
        if (leaves == Leaves::RightEdge && sides[side].x < trap.min.x) edge.x = trap.min.x;
        if (leaves == Leaves::LeftEdge && sides[side].x > trap.max.x) edge.x = trap.max.x;
        // Where that side runs under the hedge, the leader ends at the near corner of what shows of it.
        if (leaves == Leaves::RightEdge || leaves == Leaves::LeftEdge) {
            for (const Bounds& box : stillParts) {
                if (edge.x <= box.min.x || edge.x >= box.max.x || edge.z <= box.min.z || edge.z >= box.max.z) continue;
                edge.x = leaves == Leaves::LeftEdge ? box.min.x - kOnDrawn / 4 : box.max.x + kOnDrawn / 4;
                edge.z = trap.min.z;
                break;
            }
        }
        // Words over a hedge may start their leader above the trap itself: its dot goes to the nearest edge all the
        // same.
        if (edge.x > trap.min.x && edge.x < trap.max.x && edge.z > trap.min.z && edge.z < trap.max.z) {
            const float toEdge[] = {edge.x - trap.min.x, trap.max.x - edge.x, edge.z - trap.min.z, trap.max.z - edge.z};
            const auto nearest = std::ranges::min_element(toEdge) - std::begin(toEdge);
            if (nearest == 0) edge.x = trap.min.x;
            if (nearest == 1) edge.x = trap.max.x;
            if (nearest == 2) edge.z = trap.min.z;
            if (nearest == 3) edge.z = trap.max.z;
        }
        // The square about all of a trap reaches where none of it is drawn, a bar's circle's corners, or into the
        // hedge where a lane or a glove's mount ends: a leader that ended there pointed at bare floor or hedge. It
        // ends on the nearest of the drawn parts, as far as the open floor reaches.
        if (!isOnDrawn(edge)) {
            float nearest = std::numeric_limits<float>::max();
            for (const Vec3& point : drawnPointsNear(start)) {
                if (const float away = glm::distance(point, start); away < nearest) {
                    nearest = away;
                    edge = point;
                }
            }
        }
        // As the screen shows it, a leader from the words' foot to a trap edge nearer the floor, or from their side to
        // an edge beyond them, ran back up through the words: then it leaves their outline where the way from their
        // middle to its end crosses it.
        const Vec3 middle = eye->worldToScreen(sides[side]);
        const Vec2 perRight = Vec2(eye->worldToScreen(sides[side] + right)) - Vec2(middle);
        const Vec2 perUp = Vec2(eye->worldToScreen(sides[side] + up)) - Vec2(middle);
        const float across = perRight.x * perUp.y - perRight.y * perUp.x;
        const Rect words{Vec2(middle) - Vec2(std::abs(perRight.x) * told.halfWidth, std::abs(perUp.y) * deep),
                         Vec2(middle) + Vec2(std::abs(perRight.x) * told.halfWidth, std::abs(perUp.y) * deep)};
        const auto crossesWords = [&](Vec3 from) {
            const Vec2 a(eye->worldToScreen(from)), b(eye->worldToScreen(edge));
            for (int i = 0; i <= 32; ++i) {
                if (words.contains(a + (b - a) * (static_cast<float>(i) / 32))) return true;
            }
            return false;
        };
        // Words that stand over the lane of a trap, as they may, hid an end on the lane's near edge: the leader goes to
        // the nearest point of another edge of the trap, out from under them.
        if (words.contains(Vec2(eye->worldToScreen(edge)))) {
            float nearest = std::numeric_limits<float>::max();
            const Vec3 under = edge;
            for (int face = 0; face < 4; ++face) {
                Vec3 point(std::clamp(start.x, trap.min.x, trap.max.x), under.y,
                           std::clamp(start.z, trap.min.z, trap.max.z));
                if (face == 0) point.x = trap.min.x;
                if (face == 1) point.x = trap.max.x;
                if (face == 2) point.z = trap.min.z;
                if (face == 3) point.z = trap.max.z;
                if (words.contains(Vec2(eye->worldToScreen(point))) || !isOnDrawn(point)) continue;
                if (const float away = glm::distance(point, start); away < nearest) {
                    nearest = away;
                    edge = point;
                }
            }
        }
        if (std::abs(across) > 1e-6f && crossesWords(start)) {
            // The way to the end in the words' own units, along their width and their height.
            const Vec2 toEdge = Vec2(eye->worldToScreen(edge)) - Vec2(middle);
            const Vec2 way((toEdge.x * perUp.y - toEdge.y * perUp.x) / across,
                           (perRight.x * toEdge.y - perRight.y * toEdge.x) / across);
            const Vec2 outline(told.halfWidth + told.size * 0.1f, deep + told.size * 0.1f);
            float reach = 1;
            for (int axis = 0; axis < 2; ++axis) {
                if (std::abs(way[axis]) > 1e-6f) reach = std::min(reach, outline[axis] / std::abs(way[axis]));
            }
            start = sides[side] + (right * way.x + up * way.y) * reach;
        }
        return std::pair{start, edge};
    };
    const auto area = [](const Rect& rect) { return rect.isEmpty() ? 0.0f : rect.size().x * rect.size().y; };
    // How much of a place on the screen lies over the open floor, not over a hedge or cover nor beyond the floor.
    Bounds floor;
    // The map's own floor, its child, and not the fair's ground about it of the same name, which has no body.
    if (const Ref<Object> ground = mapController->currentMap->find("Floor")) {
        if (const Ref<Collider> box = ground->get<Collider>()) floor = box->bounds();
    }
    const auto overFloor = [&](const Rect& rect) {
        if (floor.isEmpty()) return 0.0f;
        constexpr int kAcross = 5, kUp = 3;
        int open = 0;
        for (int i = 0; i < kAcross; ++i) {
            for (int j = 0; j < kUp; ++j) {
                const Vec2 point = rect.min + rect.size() * Vec2((i + 0.5f) / kAcross, (j + 0.5f) / kUp);
                const Ray ray = eye->screenPointToRay(point);
                if (physics::raycast(ray, kUnlimitedSight, QueryFilter(wallLayer))) continue;
                if (std::abs(ray.direction.y) < 1e-4f) continue;
                const Vec3 ground = ray.at((floor.max.y - ray.origin.y) / ray.direction.y);
                if (ground.x > floor.min.x && ground.x < floor.max.x && ground.z > floor.min.z &&
                    ground.z < floor.max.z)
                    ++open;
            }
        }
        return static_cast<float>(open) / (kAcross * kUp);
    };
    // What a side costs; with `isHardOnly`, only what a tag must not do, as a share of its own size: be cut, or cover
    // the stick or a figure.
    const auto costOf = [&](std::size_t side, bool isHardOnly = false) {
        const std::optional<Rect> rect = rectAt(sides[side]);
        if (!rect) return std::numeric_limits<float>::max();
        const float whole = std::max(area(*rect), 1.0f);
        // Cut by the screen's edge, under the clock or under the stick is worst; then over the player or a guard; then
        // over what hurts of a trap; then over the way from the player to the trap, a guard's cone, or a trap's other
        // parts and floor marks.
        // Any cut at all costs more than covering the whole of the player or a guard, so that a tag kept off a figure
        // is not pushed off the screen instead.
        const float cut = whole - area(rect->intersection(room));
        float cost = cut > 1 ? whole * 300 + cut * 200 : 0;
        if (stickRing) cost += area(rect->intersection(*stickRing)) * 200;
        for (const Rect& banner : banners) cost += area(rect->intersection(banner)) * 200;
        // Over the whole of the player costs as much as most of the tag under the stick, so that a tag kept off the
        // stick does not go over the player instead.
        if (figure) cost += whole * 150 * area(rect->intersection(*figure)) / std::max(area(*figure), 1.0f);
        for (const Rect& guard : guards)
            cost += whole * 100 * area(rect->intersection(guard)) / std::max(area(guard), 1.0f);
        // The exit under a tenth of the words, or any of a cone, is as bad as a tenth of a guard: in play the words
        // wait for a side clear of them, or do not show.
        if (exit) cost += area(rect->intersection(*exit)) * 100;
        const auto under = std::ranges::count_if(conePoints, [&](Vec2 point) { return rect->contains(point); });
        cost += whole * 10 * static_cast<float>(under);
        if (isHardOnly) return cost / whole;
        // The way from the player to the exit, and the floor at all: over a hedge or out beside the floor is better.
        const auto onWay = std::ranges::count_if(wayPoints, [&](Vec2 point) { return rect->contains(point); });
        const auto beforeExit = std::ranges::count_if(approach, [&](Vec2 point) { return rect->contains(point); });
        cost += whole * 5 * static_cast<float>(onWay) + whole * 10 * static_cast<float>(beforeExit);
        cost += whole * 2 * overFloor(*rect);
        // A trap's circle or pad, where newcomers read the words of the trap beside it as its own.
        for (const Rect& part : floorMarks) cost += area(rect->intersection(part)) * 130;
        for (const Rect& part : hurtful) cost += area(rect->intersection(part)) * 60;
        constexpr int kSteps = 12;
        for (int step = 0; step <= kSteps; ++step) {
            if (rect->contains(from + (to - from) * (static_cast<float>(step) / kSteps))) cost += whole * 0.1f;
        }
        for (const Rect& part : marks) cost += area(rect->intersection(part));
        // Among sides as clear, the earlier.
        return cost + whole * 0.01f * static_cast<float>(side);
    };
    // How clear a side is: 0 cut; whole, 1 more for words off the figures (not over the stick or a warning, and none of
    // the player's or a guard's figure, from the feet to the head, nor the middle of what hurts, under the words
    // themselves, without the room kept about them) and 2 more for words off every trap's circle and pad; `kClearSide`
    // is clear.
    const auto clearness = [&](std::size_t side) {
        const Vec3 middle = eye->worldToScreen(sides[side]);
        const std::optional<Rect> kept = rectAt(sides[side]);
        if (middle.z <= 0 || !kept) return 0;
        // Cut by the screen's edge or under the clock: never, while any side is whole and clear of these.
        if (area(*kept) - area(kept->intersection(room)) > 1) return 0;
        // Nor over other words, the hint's hand or the stick.
        const auto isUnder = [&](const Rect& other) { return !kept->intersection(other).isEmpty(); };
        if (std::ranges::any_of(banners, isUnder) || (stickRing && isUnder(*stickRing))) return 0;
        const float wordsTall = std::abs(
            eye->worldToScreen(sides[side] + up * (told.size * 0.5f * static_cast<float>(std::max(told.lines, 1)))).y -
            middle.y);
        const float wordsHalf = std::abs(eye->worldToScreen(sides[side] + right * told.halfWidth).x - middle.x);
        const Rect words{Vec2(middle) - Vec2(wordsHalf, wordsTall), Vec2(middle) + Vec2(wordsHalf, wordsTall)};
        const bool isOffFigures =
            costOf(side, true) < kTagBlockedAt &&
            std::ranges::none_of(mustShow, [&](Vec2 point) { return words.contains(point); }) &&
            std::ranges::none_of(figures, [&](const Rect& figure) { return !words.intersection(figure).isEmpty(); });
        bool isOffMarks = true;
        for (std::size_t i = 0; i < floorMarks.size() && isOffMarks; ++i) {
            const Rect& part = floorMarks[i];
            if (words.intersection(part).isEmpty()) continue;
            if (!isRound[i]) {
                isOffMarks = false;
                continue;
            }
            // The point of the words nearest the circle's middle, measured in its radii across and up.
            const Vec2 centre = (part.min + part.max) / 2.0f;
            const Vec2 radii = glm::max(part.size() / 2.0f, Vec2(1));
            isOffMarks = glm::length((glm::clamp(centre, words.min, words.max) - centre) / radii) > 1;
        }
        // A leader longer than this stood up from the floor like a thing in the level: words that far off are not
        // clear of the play.
        const auto [start, edge] = leaderOf(side);
        const bool isNear = glm::distance(start, edge) <= kLongestLeader;
        // Nor are words over the floor before the exit's doors, where every way ends: a tag waits rather than stand
        // there, where one that merely cost more still came up over it when no other side was clear.
        const bool isOffExit = std::ranges::none_of(doorway, [&](Vec2 point) { return words.contains(point); });
        const bool isOffPlay = !mapController->isWaitingToStart || overFloor(*kept) <= kOverviewTagOverFloor;
        // Off the traps counts for more than off a cone or a figure.
        return 1 + (isOffMarks ? 2 : 0) + (isOffFigures && isNear && isOffExit && isOffPlay ? 1 : 0);
    };
    // The cheapest of the clearest sides. A tag that took the cheapest side first and then found it blocked waited
    // while another side stood clear.
    std::size_t best = 0;
    float bestCost = std::numeric_limits<float>::max();
    int bestClear = -1;
    for (std::size_t side = 0; side < sides.size(); ++side) {
        const float cost = costOf(side);
        const int clear = clearness(side);
        if (clear > bestClear || (clear == bestClear && cost < bestCost)) {
            bestCost = cost;
            best = side;
            bestClear = clear;
        }
    }
    // It keeps its side while that is about as cheap and as clear, so that it does not hop about as the camera moves.
    // The sides it may take change in number with where the trap stands on the screen: one kept from before may be
    // gone.
    if (told.side >= 0 && static_cast<std::size_t>(told.side) < sides.size() &&
        costOf(static_cast<std::size_t>(told.side)) <= bestCost * 1.2f + 1 &&
        clearness(static_cast<std::size_t>(told.side)) >= bestClear) {
        best = static_cast<std::size_t>(told.side);
    }
    told.side = static_cast<int>(best);
    tag.setPosition(sides[best]);
    const auto [start, edge] = leaderOf(best);
    // A leader only a few pixels long, with its tick, read as a stray dash or letter before the words, where a small
    // screen drew the tag close by its trap: the words alone stand there then.
    const float scale = canvas ? std::max(canvas->scaleFactor(), 1e-3f) : 1.0f;
    const bool isStub =
        glm::distance(Vec2(eye->worldToScreen(start)), Vec2(eye->worldToScreen(edge))) / scale < kShortestLeader;
    for (const Ref<LineRenderer>& line : tag.getAllInChildren<LineRenderer>()) {
        line->setEnabled(!isStub);
        if (line->object().name == "Leader") {
            line->points = {start, edge};
        } else {
            line->points = {edge - Vec3(0, 0.18f, 0), edge + Vec3(0, 0.18f, 0)};
        }
    }
    // It shows only whole, off the figures and the traps; otherwise it waits for a side that is.
    return bestClear == kClearSide;
}

void UIController::turnTrapsLines() {
    const auto showHint = [this](bool isShown) {
        if (hintLine) hintLine->setActive(isShown);
        if (hand) hand->object().setActive(isShown);
    };
    const bool isTeachingBite =
        biteLine && mapController && mapController->teachesBite && mapController->isWaitingToStart && hint->isActive();
    if (biteLine) biteLine->setActive(false);
    if (ringLine) ringLine->setActive(false);
    if (isTeachingBite) {
        // The drag first, then the bite's line, then the ring's, and again.
        const int turns = ringLine ? 3 : 2;
        const int turn = static_cast<int>(trapsShownFor_ / kTrapsLineSeconds) % turns;
        biteLine->setActive(turn == 1);
        if (ringLine) ringLine->setActive(turn == 2);
        showHint(turn == 0);
        trapsShownFor_ += Time::delta();
        return;
    }
    if (trapsLines.empty() || !trapsText || !trapsText->object().isActiveInTree()) {
        trapsShownFor_ = 0;
        showHint(true);
        return;
    }
    // The hint's line takes the last turn: the earlier maps taught the drag, and what is new here is the traps.
    const std::size_t turns = trapsLines.size() + (hintLine ? 1 : 0);
    const auto turn = static_cast<std::size_t>(trapsShownFor_ / kTrapsLineSeconds) % turns;
    for (std::size_t i = 0; i < trapsLines.size(); ++i) trapsLines[i]->setActive(i == turn);
    showHint(turn == trapsLines.size());
    trapsShownFor_ += Time::delta();
}

void UIController::placeHand() {
    const Ref<Camera> eye = Camera::main();
    if (!hand || !hint->isActive() || !player || !eye) return;
    const Vec3 beside = eye->worldToScreen(player->object().position() + handFromPlayer);
    if (beside.z <= 0) return;
    if (const auto offset = hand->fromScreen(Vec2(beside)))
        hand->setAnchoredPosition(hand->anchoredPosition() + *offset);
}

void UIController::warnOfTime(float secondsLeft) {
    const bool isNear = secondsLeft <= kWarningSeconds;
    for (const Ref<ui::Label>& label : {secondsText, hundredthsText, colonText}) {
        if (label) label->colour = isNear ? kWarning : kCalm;
    }
    if (!clockFace) return;
    // A beat at each whole second, falling away before the next.
    const float sinceBeat = 1 - (secondsLeft - std::floor(secondsLeft));
    const float swell = isNear && secondsLeft > 0 ? kBeat * std::pow(1 - sinceBeat, 3.0f) : 0;
    clockFace->setLocalScale(Vec3(1 + swell));
}

void UIController::onStart() {
    if (!hint->isActive()) return;
    stick->setActive(true);
    ShellUi::instance->inGameUi->close();
    hint->setActive(false);
    mapController->onStart();
    // The words go with the first touch, where they stayed a few seconds over the stick that came up under them.
    if (trapsText) trapsText->object().setActive(false);
}

}  // namespace funfair::escape
