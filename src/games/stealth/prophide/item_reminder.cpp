#include "games/stealth/prophide/item_reminder.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/motion.h"
#include "engine/ui/box.h"
#include "games/stealth/prophide/data_manager.h"
#include "games/stealth/prophide/game_manager.h"
#include "games/stealth/prophide/item_controller.h"
#include "games/stealth/prophide/level_controller.h"
#include "games/stealth/prophide/player_controller.h"
#include "games/stealth/prophide/sign_board.h"
#include "games/stealth/prophide/tag_on_screen.h"

namespace funfair::prophide {
namespace {

/// In the world: about as tall as a walking character, whose toy is no taller.
constexpr float kToyHeight = 1.8f;
/// On the screen, in virtual pixels.
constexpr float kGap = 16, kTagHalfHeight = 70;
/// How far it keeps from the stick's ring, which at rest stands just above it.
constexpr float kRingGap = 6;
/// In metres: the way from the start beyond which the player has chosen somewhere to go.
constexpr float kWalked = 0.5f;
/// On the screen, in virtual pixels: half the width of the way from the toy to its place.
constexpr float kWayHalfWidth = 50;
/// In metres: how high over a hiding place's floor the player reads it, the pool's rim and what stands in it.
constexpr float kPlaceHeight = 0.6f;

}  // namespace

void ItemReminder::onEnable() {
    // Until the player has an item there is nothing to tell.
    if (!player || !player->itemModel || !data) return;
    const std::vector<Item>& items = data->levelItems();
    if (player->itemId >= 0 && player->itemId < std::ssize(items)) picture->sprite = items[player->itemId].icon;
    hasWalked_ = false;
    startedAt_ = player->object().position();
    place = placeNow();
    showPlace();
}

void ItemReminder::onFrame() {
    if (!player || !player->itemModel) return;
    const Place now = placeNow();
    if (now == place) return;
    place = now;
    showPlace();
    tween::punchScale(object(), Vec3(0.12f), 0.3f);
}

void ItemReminder::onLateFrame() {
    auto box = object().get<ui::Box>();
    const Ref<Camera> camera = Camera::main();
    if (!box || !camera || !player) return;
    if (!restAt_) restAt_ = box->anchoredPosition();
    box->setAnchoredPosition(*restAt_);
    const Vec3 feet = camera->worldToViewport(player->object().position());
    const Vec3 head = camera->worldToViewport(player->object().position() + axis::up * kToyHeight);
    if (feet.z <= 0 || head.z <= 0) return;
    const Vec2 low = Vec2(feet) * Screen::size(), high = Vec2(head) * Screen::size();
    const float half = std::max(high.y - low.y, 1.0f) * 0.6f;
    Rect toy{{low.x - half, std::min(low.y, high.y) - kGap}, {low.x + half, std::max(low.y, high.y) + kGap}};
    // The toy itself where it is shown, as a ring afloat in the pool reaches further towards the camera than its feet.
    if (player->itemModel && player->itemModel->object().isActiveInTree()) {
        for (const Ref<MeshRenderer>& mesh : player->itemModel->object().getAllInChildren<MeshRenderer>()) {
            const Bounds bounds = mesh->bounds();
            if (bounds.isEmpty()) continue;
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 at(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                              corner & 4 ? bounds.max.z : bounds.min.z);
                const Vec3 seen = camera->worldToViewport(at);
                if (seen.z <= 0) continue;
                const Vec2 on = Vec2(seen) * Screen::size();
                toy = {glm::min(toy.min, on - kGap), glm::max(toy.max, on + kGap)};
            }
        }
    }
    // The ring too, which the thumb brings up wherever it comes down, so that the line is never read through it: on
    // its own, since the box round it and the toy together took in the line's place between them, and sent the line
    // up over the toy while the player walked.
    std::optional<Rect> ring;
    if (stickRing && stickRing->object().isActiveInTree()) {
        const Rect shown = stickRing->screenRect();
        ring = Rect{shown.min - kRingGap, shown.max + kRingGap};
    }
    // And the YOU tag over it, which it must never hide, wherever it goes.
    if (overToy) {
        if (const auto tag = overToy->get<TagOnScreen>()) {
            if (const auto on = tag->screenRect())
                toy = {glm::min(toy.min, on->min - kGap), glm::max(toy.max, on->max + kGap)};
        }
    }
    // Measured at its own size: the swell that greets a change of place would otherwise push it off the ring's edge.
    const Vec3 swell = object().localScale();
    object().setLocalScale(Vec3(1));
    const Rect pill = box->screenRect();
    object().setLocalScale(swell);
    const auto isClearOf = [](const Rect& at, const Rect& of) {
        return at.max.x < of.min.x || at.min.x > of.max.x || at.max.y < of.min.y || at.min.y > of.max.y;
    };
    const auto isClear = [&](const Rect& at) {
        return isClearOf(at, toy) && (!ring || isClearOf(at, *ring)) && at.max.y <= Screen::size().y - belowTop;
    };
    const auto shifted = [&](float up) { return Rect{pill.min + Vec2(0, up), pill.max + Vec2(0, up)}; };
    // While the thumb is down it holds the place it took, as long as that stays clear of the toy and the ring: the
    // ring stays where the thumb came down, and the line followed the toy, or hopped about the way ahead, at each
    // step of the walk.
    if (!ring) heldUp_.reset();
    if (heldUp_ && isClear(shifted(*heldUp_))) return box->setAnchoredPosition(*restAt_ + Vec2(0, *heldUp_));
    // Where it may stand: at rest, below the toy, above the toy and its YOU tag, and above or below the ring.
    std::vector<float> ups{0};
    const float floor = below && !below->isActiveInTree() ? lowestAlone : lowest;
    // Just under it: a pill whose top touched the toy's edge counted as over it, and was never put there.
    const float down = pill.max.y - toy.min.y + 1;
    if (pill.min.y - down >= floor) ups.push_back(-down);
    float top = toy.max.y;
    if (overToy) {
        const Vec3 tag = camera->worldToViewport(overToy->position());
        if (tag.z > 0) top = std::max(top, tag.y * Screen::size().y + kTagHalfHeight);
    }
    const float overToyUp = top - pill.min.y;
    ups.push_back(overToyUp);
    if (ring) {
        ups.push_back(ring->max.y + 1 - pill.min.y);
        if (const float under = ring->min.y - 1 - pill.max.y; pill.min.y + under >= floor) ups.push_back(under);
    }
    // The first of them clear of the toy that is clear of where the player is going too, above that place or below
    // it; where none is, the one that covers least of it.
    const std::vector<Rect> targets = targetRects(*camera);
    const auto coverOfTargets = [&](const Rect& at) {
        float covered = 0;
        for (const Rect& target : targets) {
            const Rect both = at.intersection(target);
            if (!both.isEmpty()) covered += both.size().x * both.size().y;
        }
        return covered;
    };
    for (const Rect& target : targets) {
        ups.push_back(target.max.y + kGap - pill.min.y);
        if (const float below = target.min.y - kGap - pill.max.y; pill.min.y + below >= floor) ups.push_back(below);
    }
    // The nearest to its rest first, so that it moves no further than it must.
    std::ranges::stable_sort(ups, {}, [](float up) { return std::abs(up); });
    std::optional<float> chosen;
    float leastCovered = 0;
    for (const float up : ups) {
        const Rect at = shifted(up);
        if (!isClear(at)) continue;
        const float covered = coverOfTargets(at);
        if (!chosen || covered < leastCovered) {
            chosen = up;
            leastCovered = covered;
        }
        if (covered == 0) break;
    }
    if (chosen && ring) heldUp_ = chosen;
    // Over YOU, as before, where nothing else stays clear of the toy.
    if (!chosen) chosen = overToyUp;
    box->setAnchoredPosition(*restAt_ + Vec2(0, *chosen));
}

std::vector<Rect> ItemReminder::targetRects(const Camera& camera) const {
    std::vector<Rect> rects;
    const GameManager* game = GameManager::instance.get();
    if (!game || !game->levelController || !game->levelController->itemMap || !player->itemModel) return rects;
    const ItemMap& map = *game->levelController->itemMap;
    const ZoneState kind = player->itemModel->zoneState;
    const Vec3 at = player->object().position();
    // The nearest place of its kind, its floor and a little above it, as a ring or a toy stands in it.
    Ref<ZoneCollider> nearest;
    for (const Ref<ZoneCollider>& zone : map.hidingZones) {
        if (zone->zoneState != kind) continue;
        if (!nearest || maths::flatDistance(zone->object().position(), at) <
                            maths::flatDistance(nearest->object().position(), at)) {
            nearest = zone;
        }
    }
    if (nearest) {
        if (const auto collider = nearest->object().get<BoxCollider>()) {
            const Vec3 half = collider->size() / 2.0f;
            const Vec3 middle = nearest->object().position();
            const Bounds floor{{middle.x - half.x, middle.y, middle.z - half.z},
                               {middle.x + half.x, middle.y + kPlaceHeight, middle.z + half.z}};
            if (const auto on = camera.screenRectOf(floor)) rects.push_back(*on);
        }
        // And the way there from the toy, a few steps along it: the line laid across it, just ahead of the toy,
        // hid where the player was walking.
        const Vec3 from = camera.worldToViewport(at), to = camera.worldToViewport(nearest->object().position());
        if (from.z > 0 && to.z > 0) {
            for (const float share : {0.2f, 0.4f, 0.6f, 0.8f}) {
                const Vec2 step = glm::mix(Vec2(from), Vec2(to), share) * Screen::size();
                rects.push_back({step - kWayHalfWidth, step + kWayHalfWidth});
            }
        }
    }
    // Its signs, as the player reads them.
    std::ranges::copy(shownBoardsOf(map.object(), kind), std::back_inserter(rects));
    return rects;
}

bool ItemReminder::standsInPlace() const {
    const GameManager* game = GameManager::instance.get();
    if (!game || !game->levelController || !game->levelController->itemMap) return false;
    const Vec3 at = player->object().position();
    for (const Ref<ZoneCollider>& zone : game->levelController->itemMap->hidingZones) {
        if (zone->zoneState == player->itemModel->zoneState && zone->holds(at)) return true;
    }
    return false;
}

ItemReminder::Place ItemReminder::placeNow() {
    if (standsInPlace()) return Place::InPlace;
    // Let go on a rim, the toy still leaps on into the place beyond it: it is judged where it lands.
    if (player->isOnJump) return Place::Elsewhere;
    // A tap that only starts the hide is no walk: the toy must have gone somewhere.
    if (maths::flatDistance(player->object().position(), startedAt_) > kWalked) hasWalked_ = true;
    return hasWalked_ && !Input::isHeld() ? Place::NotHere : Place::Elsewhere;
}

void ItemReminder::showPlace() {
    const std::string zone = zoneName(player->itemModel->zoneState);
    switch (place) {
        case Place::InPlace: line->text = fmt::format("GOOD SPOT: {}!", zone); break;
        case Place::NotHere: line->text = fmt::format("NOT HERE! GO TO THE {}", zone); break;
        case Place::Elsewhere: line->text = fmt::format("HIDE IN THE {}", zone); break;
    }
    const Look& look = place == Place::InPlace ? inPlace : place == Place::NotHere ? notHere : elsewhere;
    line->colour = look.text;
    if (backing) backing->colour = look.backing;
}

}  // namespace funfair::prophide
