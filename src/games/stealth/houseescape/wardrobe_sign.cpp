#include <algorithm>

#include "engine/core/screen.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/play_screen.h"
#include "games/stealth/houseescape/stalker.h"
#include "games/stealth/houseescape/way.h"

namespace funfair::houseescape {

Ref<Object> PlayScreen::nearestWardrobe() const {
    const GameManager* game = GameManager::instance.get();
    const PlayerManager* player = PlayerManager::instance.get();
    if (!game || !game->houseScene || !player) return {};
    Ref<Object> nearest;
    float shortest = std::numeric_limits<float>::max();
    for (const Ref<Usable>& thing : game->houseScene->usables) {
        const Ref<HidingPlace> wardrobe = thing->object().get<HidingPlace>();
        if (!wardrobe || !wardrobe->outsideSpot) continue;
        const navigation::Path walk =
            navigation::findPath(player->object().position(), wardrobe->outsideSpot->position());
        // The wardrobe the player was sent to stays theirs unless another is plainly nearer: a step that brings a
        // second a hair nearer does not swap the one pointed to.
        const float length =
            walk.length() - (&wardrobe->object() == orderedWardrobe_.get() ? kOrderedWardrobeLead : 0.0f);
        if (walk.corners.empty() || length >= shortest) continue;
        shortest = length;
        nearest = wardrobe->object();
    }
    return nearest;
}

Ref<Object> PlayScreen::wardrobeToWalkTo() const {
    return isSendingToWardrobe() ? nearestWardrobe() : Ref<Object>{};
}

Vec3 PlayScreen::firstTurnTowards(Vec3 place) {
    const PlayerManager* player = PlayerManager::instance.get();
    if (!player) return place;
    const Vec3 from = player->object().position();
    const navigation::Path walk = navigation::findPath(from, place);
    // The first corner a step or more away: the one under the feet says nothing of the way.
    constexpr float kStep = 0.3f;
    for (const Vec3& corner : walk.corners) {
        if (glm::length(maths::flat(corner - from)) > kStep) return Vec3(corner.x, place.y, corner.z);
    }
    return place;
}

bool PlayScreen::isWardrobeSafeToWalkTo(const Stalker& stalker) const {
    const Ref<Object> wardrobe = nearestWardrobe();
    const PlayerManager& player = *PlayerManager::instance;
    if (!wardrobe) return false;
    const HidingPlace* place = wardrobe->get<HidingPlace>().get();
    const Vec3 towards =
        firstTurnTowards(place && place->outsideSpot ? place->outsideSpot->position() : wardrobe->position());
    // Walked towards with the view on the way, the player stays faced away, with room to spare: the way there
    // leads off from the stalker, not round past it.
    constexpr float kSpare = 25;
    const Vec3 walk = maths::flat(towards - player.object().position());
    const Vec3 away = maths::flat(player.object().position() - stalker.object().position());
    if (glm::length(walk) <= 0 || glm::length(away) <= 0) return false;
    const float off =
        glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(walk), glm::normalize(away)), -1.0f, 1.0f)));
    if (off >= Stalker::kFacingAway - kSpare) return false;
    // And its sign, pointing along that way, says no turn round.
    constexpr float kWardrobeMiddle = 1;
    return !isSignedBehind || !isSignedBehind(wardrobe->position() + Vec3(0, kWardrobeMiddle, 0));
}

bool PlayScreen::isWardrobeTheStalkersWay() const {
    // Where it will show, told or not yet: the wardrobe pointed to holds through its last seconds.
    const Ref<Object> wardrobe = nearestWardrobe();
    const Stalker* stalker = Stalker::instance.get();
    if (!wardrobe || !stalker) return false;
    const Vec3 coming = stalker->showUpPlace();
    const PlayerManager& player = *PlayerManager::instance;
    const HidingPlace* place = wardrobe->get<HidingPlace>().get();
    const Vec3 walk = maths::flat(
        firstTurnTowards(place && place->outsideSpot ? place->outsideSpot->position() : wardrobe->position()) -
        player.object().position());
    const Vec3 toIt = maths::flat(coming - player.object().position());
    // Coming at the player's side, it lies every way alike.
    constexpr float kAtTheSide = 1;
    if (glm::length(walk) <= 0 || glm::length(toIt) < kAtTheSide) return false;
    // Signed on the side its arrow names, or behind under its BEHIND, the two read as one way, however far apart
    // round that side they lie.
    if (foretoldPlace() && sideHeld_.side() && player.eyeCamera) {
        constexpr float kWardrobeMiddle = 1;
        const auto [right, ahead] = viewAxes();
        const Vec2 way(glm::dot(walk, right), glm::dot(walk, ahead));
        const bool isBehind = isSignedBehind && isSignedBehind(wardrobe->position() + Vec3(0, kWardrobeMiddle, 0));
        // In sight, it has its mark in the picture and no sign at an edge, and its side is named as the arrow names
        // one: straight ahead is ahead, where a wardrobe a hair right of the middle counted as on the right, and went
        // unmarked under the line that bids the player hide, its mark coming and going as the view swayed by a degree.
        const Side side = isWardrobeInSight(*wardrobe) ? sideOf(way)
                          : isBehind                   ? Side::Behind
                          : way.x < 0                  ? Side::Left
                                                       : Side::Right;
        if (*sideHeld_.side() == side) return true;
    }
    return maths::angleBetween(walk, toIt) < kStalkersWayDegrees;
}

bool PlayScreen::isExitNearerThanAWardrobe(float by) const {
    const GameManager* game = GameManager::instance.get();
    const PlayerManager* player = PlayerManager::instance.get();
    const WayTrail* trail = WayTrail::instance.get();
    if (!game || !game->houseScene || !player || !trail || !player->holds(game->houseScene->mainKey.get()) ||
        player->hideControl->object().isActive())
        return false;
    const navigation::Path toExit = navigation::findPath(player->object().position(), trail->goalPoint());
    if (toExit.corners.empty()) return false;
    const Ref<Object> wardrobe = nearestWardrobe();
    const HidingPlace* place = wardrobe ? wardrobe->get<HidingPlace>().get() : nullptr;
    if (!place || !place->outsideSpot) return true;
    const navigation::Path toWardrobe =
        navigation::findPath(player->object().position(), place->outsideSpot->position());
    return toWardrobe.corners.empty() || toExit.length() + by <= toWardrobe.length();
}

bool PlayScreen::isWayOutWithin(float length) const {
    const PlayerManager* player = PlayerManager::instance.get();
    const WayTrail* trail = WayTrail::instance.get();
    if (!player || !trail) return false;
    const navigation::Path toExit = navigation::findPath(player->object().position(), trail->goalPoint());
    return !toExit.corners.empty() && toExit.length() < length;
}

bool PlayScreen::isWayOutPast(Vec3 place) const {
    const PlayerManager* player = PlayerManager::instance.get();
    const WayTrail* trail = WayTrail::instance.get();
    if (!player || !trail) return false;
    const Vec3 from = player->object().position();
    const navigation::Path toExit = navigation::findPath(from, trail->goalPoint());
    if (toExit.corners.empty()) return false;
    // At the door, a step from escaping, there is no walk to pass it on.
    if (toExit.length() < kWayPastStalker) return false;
    const Vec3 walk = maths::flat(firstTurnTowards(trail->goalPoint()) - from);
    const Vec3 toIt = maths::flat(place - from);
    if (glm::length(walk) > 0 && glm::length(toIt) > 0 && maths::angleBetween(walk, toIt) < kStalkersWayDegrees)
        return true;
    // Passing close by it, and closer than the player stands now: a walk that leads away from beside it is no passing.
    const float now = glm::length(toIt);
    constexpr float kCloser = 0.5f;
    constexpr float kStep = 0.25f;
    Vec3 last = from;
    for (const Vec3& corner : toExit.corners) {
        const float length = glm::distance(last, corner);
        for (float along = 0; along <= length; along += kStep) {
            const float off = maths::flatDistance(glm::mix(last, corner, length > 0 ? along / length : 1.0f), place);
            if (off < kWayPastStalker && off < now - kCloser) return true;
        }
        last = corner;
    }
    return false;
}

bool PlayScreen::isWardrobeInSight(const Object& wardrobe) const {
    const Ref<Camera> eye = Camera::main();
    const PlayerManager* player = PlayerManager::instance.get();
    if (!eye || !player) return false;
    // Half in the view at its edge, a wardrobe is seen; in the picture behind a wall it is not.
    constexpr float kWardrobeMiddle = 1;
    constexpr float kWardrobeHalfWidth = 0.5f;
    constexpr float kEdge = 40;
    const Rect inside{Vec2(kEdge), engine::Screen::size() - kEdge};
    const Vec3 from = eye->object().position();
    // By its doors, which face the room, where its back may stand in a wall.
    const Ref<HidingPlace> hide = wardrobe.get<HidingPlace>();
    const Vec3 front = hide && hide->insideSpot ? hide->insideSpot->position() : wardrobe.position();
    const Vec3 middle = front + Vec3(0, kWardrobeMiddle, 0);
    const Vec3 across = maths::normalised(maths::flat(eye->object().right())) * kWardrobeHalfWidth;
    std::vector<Vec3> points{middle, middle - across, middle + across};
    // And by the mark over its doors, which shows only while the wardrobe is in sight.
    // Where it stands as built, not where it was last slid aside off the corners.
    if (hide && hide->targetMark) points.push_back(wardrobe.position() + wardrobe.rotation() * hide->markAt);
    for (const Vec3& point : points) {
        const Vec3 seen = eye->worldToScreen(point);
        if (seen.z <= 0 || !inside.contains(Vec2(seen))) continue;
        const Vec3 line = point - from;
        const float length = glm::length(line);
        if (length <= 0) return true;
        const auto hit = physics::raycast({from, line / length}, length, player->reachLayers);
        if (!hit || hit->object().isWithin(wardrobe)) return true;
    }
    return false;
}

bool PlayScreen::placeWardrobeMark(const HidingPlace& wardrobe, const Camera& eye) const {
    const PlayerManager& player = *PlayerManager::instance;
    Object& mark = *wardrobe.targetMark;
    bool isClear = true;
    // Further off than it reads at as built, it grows with the distance, up to a limit.
    const float distance = glm::distance(eye.object().position(), mark.position());
    const float grow = std::clamp(distance / kMarkFullReach, 1.0f, kMarkMostGrowth);
    mark.setLocalScale(wardrobe.markScale * grow);
    // Drawn where it would stand over a button, the key's place, the round's corner or the home button, it
    // slides aside, away from them, clear of them; should it still cover one, what is
    // there is what to read, and the mark stands down.
    mark.setLocalPosition(wardrobe.markAt);
    Vec2 half = mark.get<ui::Box>()->rect().size() * (wardrobe.markScale.x * grow / 2);
    Vec3 right = eye.object().right() * half.x;
    Vec3 up = eye.object().up() * half.y;
    const auto drawnNow = [&] {
        Rect drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Vec3& corner : {mark.position() - right - up, mark.position() + right - up,
                                   mark.position() - right + up, mark.position() + right + up}) {
            const Vec2 at = Vec2(eye.worldToScreen(corner));
            drawn = Rect{glm::min(drawn.min, at), glm::max(drawn.max, at)};
        }
        return drawn;
    };
    std::vector<Rect> buttons;
    for (const CaptionedButton* button :
         {player.useControl.get(), player.hideControl.get(), player.pickUpControl.get()}) {
        if (button && button->object().isActiveInTree()) buttons.push_back(button->box().screenRect());
    }
    // The badges in the top corners, and the route card beside them, which it butted into.
    std::vector<Rect> corners = cornersShown(true);
    // The chase's two rings over the dot, with their words: read at a glance as the player turns, they are
    // never covered, and the mark moves up or down off them, whichever is the shorter way.
    std::optional<Rect> meters;
    if (lookMeter && lookMeter->object().parent()->isActiveInTree()) {
        std::vector<Rect> shown;
        for (const Ref<ui::Image>& fill : {lookFill, awayFill}) {
            if (fill->object().isActiveInTree()) shown.push_back(fill->object().get<ui::Box>()->screenRect());
        }
        for (const Ref<ui::Label>& words : lookMeter->object().parent()->getAllInChildren<ui::Label>())
            shown.push_back(words->object().get<ui::Box>()->screenRect());
        for (const Rect& one : shown)
            meters = meters ? Rect{glm::min(meters->min, one.min), glm::max(meters->max, one.max)} : one;
    }
    // Down from the corners' badges, which stand along the top, and aside from the buttons, which stand
    // along the sides; twice, as a slide is measured on the screen, where the mark's picture is not quite
    // even across.
    constexpr float kMarkClearance = 24;
    Rect drawn = drawnNow();
    // Right before the wardrobe, it is drawn no wider than a third of the screen, which reads well enough
    // and leaves room to slide aside.
    const float mostWide = engine::Screen::size().x / 3;
    if (drawn.size().x > mostWide) {
        const float shrink = mostWide / drawn.size().x;
        mark.setLocalScale(mark.localScale() * shrink);
        half *= shrink;
        right *= shrink;
        up *= shrink;
        drawn = drawnNow();
    }
    const Vec2 screen = engine::Screen::size();
    for (int pass = 0; pass < 2; ++pass) {
        // Down inside the top edge, where it stood cut, its words half gone.
        float down = std::max(0.0f, drawn.max.y + kMarkClearance / 2 - screen.y);
        for (const Rect& off : corners) {
            if (drawn.grown(kMarkClearance).overlaps(off))
                down = std::max(down, drawn.max.y + kMarkClearance - off.min.y);
        }
        if (down > 0 && drawn.size().y > 0) {
            mark.setPosition(mark.position() - Vec3(0, down * (2 * half.y) / drawn.size().y, 0));
            drawn = drawnNow();
        }
        float slide = 0;
        for (const Rect& off : buttons) {
            if (!drawn.grown(kMarkClearance).overlaps(off)) continue;
            slide = off.centre().x > drawn.centre().x ? std::min(slide, off.min.x - kMarkClearance - drawn.max.x)
                                                      : std::max(slide, off.max.x + kMarkClearance - drawn.min.x);
        }
        if (slide != 0 && drawn.size().x > 0) {
            const Vec3 across = maths::normalised(maths::flat(eye.object().right()));
            mark.setPosition(mark.position() + across * (slide * (2 * half.x) / drawn.size().x));
            drawn = drawnNow();
        }
        if (meters && drawn.grown(kMarkClearance).overlaps(*meters) && drawn.size().y > 0) {
            const float up = meters->max.y + kMarkClearance - drawn.min.y;
            const float down = drawn.max.y + kMarkClearance - meters->min.y;
            const float shift = up <= down ? up : -down;
            mark.setPosition(mark.position() + Vec3(0, shift * (2 * half.y) / drawn.size().y, 0));
            drawn = drawnNow();
        }
    }
    for (const std::vector<Rect>* offs : {&corners, &buttons}) {
        for (const Rect& off : *offs) {
            if (drawn.overlaps(off)) isClear = false;
        }
    }
    if (meters && drawn.overlaps(*meters)) isClear = false;
    // Only whole on the screen, with a little to spare as the eye settles after it in the frame: cut by an edge, the
    // mark reads as a fragment.
    const Rect inside = Rect{Vec2(0), screen}.grown(-kMarkClearance / 4);
    if (inside.intersection(drawn) != drawn) isClear = false;
    return isClear;
}

void PlayScreen::markWardrobe() {
    const GameManager* game = GameManager::instance.get();
    if (!game || !game->houseScene) return;
    // Only while it is in sight: its sign at the edge points there while it is not, and the two never show at once.
    Ref<Object> target = wardrobeToWalkTo();
    if (target && !isWardrobeInSight(*target)) target = {};
    const Ref<Camera> eye = Camera::main();
    for (const Ref<Usable>& thing : game->houseScene->usables) {
        const Ref<HidingPlace> wardrobe = thing->object().get<HidingPlace>();
        if (!wardrobe || !wardrobe->targetMark) continue;
        Object& mark = *wardrobe->targetMark;
        bool isShown = target.get() == &wardrobe->object();
        if (isShown && eye) isShown = placeWardrobeMark(*wardrobe, *eye);
        mark.setActive(isShown);
    }
}

}  // namespace funfair::houseescape
