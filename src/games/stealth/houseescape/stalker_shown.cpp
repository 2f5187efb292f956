#include <algorithm>

#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/lines.h"
#include "games/stealth/houseescape/play_screen.h"
#include "games/stealth/houseescape/stalker.h"
#include "games/stealth/houseescape/way.h"
#include "shell/level/level_life.h"
#include "shell/root/shell_ui.h"

namespace funfair::houseescape {

std::optional<Vec3> PlayScreen::stalkerToPointOut() const {
    const Stalker* stalker = Stalker::instance.get();
    const PlayerManager* player = PlayerManager::instance.get();
    if (!stalker || !player || !stalker->isActive || !LevelLife::instance->isPlaying()) return {};
    if (stalker->currentState == stalker->idleState.get()) {
        isPointedOutSinceHidden_ = false;
        return foretoldPlace();
    }
    const Vec3 at = stalker->object().position();
    const bool isAfter = stalker->currentState == stalker->chaseState.get();
    // After the player it is pointed at until it is seen, behind their back too, where the line says not to turn:
    // what can take them is never out of sight unpointed.
    const bool isJustShown = stalker->shownFor < kShownUpSeconds;
    // Hidden, the player is shown where it is for as long as it is about, as the line speaks of it; and once out, for
    // as long as it is still about, so that one who steps out does not turn blind into it.
    const float distance = glm::distance(at, player->object().position());
    if (player->isInvincible) isPointedOutSinceHidden_ = true;
    if (distance >= kStalkerFar) isPointedOutSinceHidden_ = false;
    if (!isAfter && !isJustShown && !player->isInvincible && !isPointedOutSinceHidden_ && distance >= kStalkerNear)
        return {};
    return at + Vec3(0, 1, 0);
}

std::optional<Vec3> PlayScreen::stalkerToShow() const {
    if (const std::optional<Vec3> warned = stalkerToPointOut()) return warned;
    const Stalker* stalker = Stalker::instance.get();
    if (!stalker || !stalker->isActive || !LevelLife::instance->isPlaying() ||
        stalker->currentState != stalker->patrolState.get())
        return {};
    return stalker->object().position() + Vec3(0, 1, 0);
}

std::optional<Vec3> PlayScreen::foretoldPlace() const {
    const Stalker* stalker = Stalker::instance.get();
    if (!stalker || !stalker->isActive || !LevelLife::instance->isPlaying() ||
        stalker->currentState != stalker->idleState.get() || stalker->idleState->idleFor > kForetellSeconds)
        return {};
    // Hidden in a wardrobe, the player is shown it too: it shows up there all the same.
    return stalker->showUpPlace() + Vec3(0, 1, 0);
}

std::string PlayScreen::stalkerArrowAside() const {
    const Stalker* stalker = Stalker::instance.get();
    const PlayerManager* player = PlayerManager::instance.get();
    if (!stalker || !player) return {};
    if (foretoldPlace()) return "IT COMES";
    if (stalker->currentState != stalker->patrolState.get()) return {};
    // Bid to sneak behind its back, or to stay hidden as it faces this way, the player is shown which way it faces.
    const std::string_view line = warningStrip && warningStrip->isActive() ? std::string_view(warning->text) : "";
    if (line == kWalksItsRoundsLine || line == kSneakLine || line == kInTheWayLine || line == kFacingTheWardrobeLine ||
        line == kSneakPastToExitLine || line == kOnTheWayOutLine) {
        const Ref<HidingPlace> wardrobe =
            player->hidingIn ? player->hidingIn->object().get<HidingPlace>() : Ref<HidingPlace>{};
        const Vec3 from =
            wardrobe && wardrobe->outsideSpot ? wardrobe->outsideSpot->position() : player->object().position();
        return stalker->hasBackTo(from) ? "FACING AWAY" : "FACING YOU";
    }
    const float distance = glm::distance(stalker->object().position(), player->object().position());
    if (distance >= kStalkerNear) return "FAR OFF";
    if (distance < Stalker::kSpotReach) return "NEAR";
    return {};
}

bool PlayScreen::isStalkerInSight() const {
    const Stalker* stalker = Stalker::instance.get();
    const Ref<Camera> eye = Camera::main();
    if (!stalker || !eye || !stalker->stalkerModel->model->isActiveInTree()) return false;
    // A good part of it in the picture: half in at the edge, a figure is seen, and an arrow beside it would only
    // stand over it. So is one that fills a good part of the picture, close up, though most of it is off the screen:
    // IT'S BEHIND THIS stood over its face.
    constexpr float kSeenShare = 0.35f;
    constexpr float kFillsThePicture = 0.25f;
    const std::optional<Rect> drawn = screenRectOf(*stalker->stalkerModel->model, *eye);
    if (!drawn || drawn->size().x <= 0 || drawn->size().y <= 0) return false;
    const Vec2 screen = engine::Screen::size();
    const Rect inPicture = drawn->intersection(Rect{Vec2(0), screen});
    if (inPicture.isEmpty()) return false;
    const float shown = inPicture.size().x * inPicture.size().y;
    if (shown < kSeenShare * drawn->size().x * drawn->size().y && shown < kFillsThePicture * screen.x * screen.y)
        return false;
    return hasSightOfStalker();
}

bool PlayScreen::hasSightOfStalker() const {
    const Stalker* stalker = Stalker::instance.get();
    const Ref<Camera> eye = Camera::main();
    if (!stalker || !eye) return false;
    constexpr float kMiddleHeight = 0.8f;
    const Vec3 middle = stalker->object().position() + Vec3(0, kMiddleHeight, 0);
    const auto hit = physics::linecast(eye->object().position(), middle, QueryFilter(sightLayers).solidOnly());
    return !hit || hit->object().getInParents<Stalker>();
}

bool PlayScreen::isFaceSeen() const {
    const Stalker* stalker = Stalker::instance.get();
    return stalker && stalker->isActive && LevelLife::instance->isPlaying() &&
           stalker->currentState == stalker->chaseState.get() && stalker->isFacedFromNear();
}

std::vector<Vec3> PlayScreen::stalkerSeenThrough() const {
    const Stalker* stalker = Stalker::instance.get();
    const PlayerManager* player = PlayerManager::instance.get();
    if (!stalker || !player || !stalker->stalkerModel->model->isActiveInTree()) return {};
    if (!player->isInvincible && (!LevelLife::instance->isPlaying() || !isStalkerInSight())) return {};
    const Vec3 at = stalker->object().position();
    const Vec3 across = maths::normalised(maths::flat(player->eyeCamera->right())) * 0.3f;
    // From its feet up to the top of its head.
    constexpr float kFeet = 0.2f;
    constexpr int kRows = 5;
    const float top = stalker->stalkerModel->head ? stalker->stalkerModel->head->position().y - at.y : 1.4f;
    std::vector<Vec3> places;
    for (int row = 0; row < kRows; ++row) {
        const float height = kFeet + (std::max(top, kFeet) - kFeet) * static_cast<float>(row) / (kRows - 1);
        for (const float side : {-1.0f, 0.0f, 1.0f}) places.push_back(at + Vec3(0, height, 0) + across * side);
    }
    return places;
}

std::optional<Rect> PlayScreen::stalkerBodyShown() const {
    const Ref<Camera> eye = Camera::main();
    if (!eye) return {};
    std::optional<Rect> body;
    for (const Vec3& place : stalkerSeenThrough()) {
        const Vec3 seen = eye->worldToScreen(place);
        if (seen.z <= 0) continue;
        const Vec2 at(seen);
        body = body ? Rect{glm::min(body->min, at), glm::max(body->max, at)} : Rect{at, at};
    }
    return body;
}

bool PlayScreen::isOverTheStalker(const Rect& area) const {
    const std::optional<Rect> body = stalkerBodyShown();
    return body && body->overlaps(area);
}

std::optional<Vec2> PlayScreen::stalkerMarkAt() const {
    const Stalker* stalker = Stalker::instance.get();
    const Ref<Camera> eye = Camera::main();
    if (!stalker || !eye) return {};
    Vec2 middle;
    if (const std::optional<Vec3> foretold = foretoldPlace()) {
        // Where it is about to come, in the picture, seen or behind a wall.
        const Vec3 seen = eye->worldToScreen(*foretold);
        if (seen.z <= 0) return {};
        middle = Vec2(seen);
    } else {
        if (!stalker->stalkerModel->model->isActiveInTree() || !stalkerToShow() || isStalkerInSight()) return {};
        const std::optional<Rect> drawn = screenRectOf(*stalker->stalkerModel->model, *eye);
        if (!drawn || drawn->size().x <= 0 || drawn->size().y <= 0) return {};
        middle = drawn->centre();
        if (!isHiddenByWhatIsDrawnAt(middle)) return {};
    }
    // Whole on the screen, its words and all: at the very edge the arrow says more.
    const Vec2 size = engine::Screen::size();
    const Rect covered{middle - kMarkReach, middle + kMarkReach};
    if (covered.min.x < 0 || covered.min.y < 0 || covered.max.x > size.x || covered.max.y > size.y) return {};
    // Never over a button, its word, the key in the hand, a badge in a corner or the route card under it: there the
    // arrow at the edge, which keeps clear of them, says where it is instead.
    const PlayerManager* player = PlayerManager::instance.get();
    if (player) {
        for (const CaptionedButton* button :
             {player->useControl.get(), player->hideControl.get(), player->pickUpControl.get()}) {
            if (!button || !button->object().isActiveInTree()) continue;
            if (covered.overlaps(button->box().screenRect())) return {};
            if (button->text && covered.overlaps(button->text->object().get<ui::Box>()->screenRect())) return {};
        }
    }
    std::vector<Ref<ui::Box>> corners{heldKeyPlace};
    for (const Ref<Object>& badge : {keyWanted, key ? key->object() : Ref<Object>{}, route,
                                     roundCorner ? roundCorner->object().parent() : Ref<Object>{}})
        if (badge) corners.push_back(badge->get<ui::Box>());
    if (const ShellUi* shell = ShellUi::instance.get(); shell && shell->homeButton)
        corners.push_back(shell->homeButton->box());
    for (const Ref<ui::Box>& corner : corners) {
        if (corner && corner->object().isActiveInTree() && covered.overlaps(corner->screenRect())) return {};
    }
    return middle;
}

bool PlayScreen::isHiddenByWhatIsDrawnAt(Vec2 at) const {
    const Stalker* stalker = Stalker::instance.get();
    const Ref<Camera> eye = Camera::main();
    const GameManager* game = GameManager::instance.get();
    if (!stalker || !eye || !game || !game->houseScene) return false;
    const auto isSmall = [](const Collider& thing) {
        // A wall's piece by a doorway, or over it, is narrow, but it is a wall.
        if (thing.object().name == "Wall") return false;
        const Vec3 size = thing.bounds().size();
        return std::max(size.x, size.z) < kLeastHider;
    };
    if (smallThings_.empty()) {
        for (const Ref<Collider>& thing : game->houseScene->object().getAllInChildren<Collider>()) {
            if (!thing->isTrigger() && sightLayers.contains(thing->object().layer()) && isSmall(*thing) &&
                !thing->object().getInParents<Item>())
                smallThings_.push_back(thing);
        }
    }
    // Along the eye's ray through that point of the screen, as far as the stalker stands, the first thing met is what
    // the ring is drawn on; and no small thing in sight nearer than the stalker is drawn under the ring, its leaves and
    // all, which reach past what stops a ray.
    const Vec3 from = eye->object().position();
    constexpr float kMiddleHeight = 0.8f;
    const float reach = glm::distance(from, stalker->object().position() + Vec3(0, kMiddleHeight, 0));
    const auto hit = physics::raycast(eye->screenPointToRay(at), reach, QueryFilter(sightLayers).solidOnly());
    if (hit && !hit->object().getInParents<Stalker>() && isSmall(*hit->collider)) return false;
    const Rect ring{at - kMarkReach * 0.5f, at + kMarkReach * 0.5f};
    for (const Ref<Collider>& thing : smallThings_) {
        if (!thing || !thing->object().isActiveInTree()) continue;
        const Vec3 middle = thing->bounds().centre();
        if (glm::distance(from, middle) >= reach) continue;
        const std::optional<Rect> drawn = screenRectOf(thing->object(), *eye);
        if (!drawn || !drawn->overlaps(ring)) continue;
        const auto before = physics::linecast(from, middle, QueryFilter(sightLayers).solidOnly());
        if (!before || before->collider.get() == thing.get()) return false;
    }
    return true;
}

std::string PlayScreen::hiderWordsAt(Vec2 at) const {
    const Stalker* stalker = Stalker::instance.get();
    const Ref<Camera> eye = Camera::main();
    const std::string thing = "IT'S BEHIND THIS";
    if (!stalker || !eye) return thing;
    // On a bare wall, THIS read as pointing at a thing that was not there: the wall, or the door, is named.
    const float reach = glm::distance(eye->object().position(), stalker->object().position());
    const auto hit = physics::raycast(eye->screenPointToRay(at), reach, QueryFilter(sightLayers).solidOnly());
    if (!hit) return thing;
    if (hit->object().name == "Wall") return "BEHIND THE WALL";
    if (hit->object().getInParents<Door>()) return "BEHIND THE DOOR";
    return thing;
}

}  // namespace funfair::houseescape
