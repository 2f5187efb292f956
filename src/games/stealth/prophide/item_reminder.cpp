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
/// In metres: how far past a place's edge what is drawn of it reaches.
constexpr float kRim = 0.6f;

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
    const auto shifted = [&](Vec2 by) { return Rect{pill.min + by, pill.max + by}; };
    // Where the player is going, its floor and its signs, which it never lies over where it can help it: a line that
    // kept its place while the toy walked on came to lie over the very place it named.
    const Places places = targetRects(*camera);
    const auto isClearOfPlace = [&](const Rect& at) {
        return std::ranges::none_of(places.drawn, [&](const Rect& place) { return at.overlaps(place); });
    };
    // While the thumb is down it holds the place it took, as long as that stays clear of the toy, the ring and the
    // place it names: the ring stays where the thumb came down, and the line followed the toy, or hopped about the way
    // ahead, at each step of the walk.
    if (!ring) heldAt_.reset();
    if (heldAt_ && isClear(shifted(*heldAt_)) && isClearOfPlace(shifted(*heldAt_)))
        return box->setAnchoredPosition(*restAt_ + *heldAt_);
    // Where it may stand: at rest, below the toy, above the toy and its YOU tag, above or below the ring, and at the
    // top under the clock.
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
    ups.push_back(Screen::size().y - belowTop - pill.max.y);
    const auto coverOfTargets = [&](const Rect& at) {
        float covered = 0;
        for (const Rect& target : places.way) {
            const Rect both = at.intersection(target);
            if (!both.isEmpty()) covered += both.size().x * both.size().y;
        }
        return covered;
    };
    // Each height in the middle, and pushed to either side of the screen, which may leave the place beside it; the
    // nearest to its rest first, so that it moves no further than it must.
    const float aside = std::max(0.0f, (Screen::size().x - pill.size().x) / 2 - kGap);
    const auto placesAt = [&](const std::vector<float>& heights) {
        std::vector<Vec2> bys;
        for (const float up : heights) {
            for (const float across : {0.0f, -aside, aside}) bys.emplace_back(across, up);
        }
        std::ranges::stable_sort(bys, {}, [](Vec2 by) { return glm::length(by); });
        return bys;
    };
    std::vector<Vec2> bys = placesAt(ups);
    // Then just over or under the place and its signs, after those that stand still on the screen: one that keeps to
    // the edge of a place the walk moves down the screen moves with it.
    std::vector<float> byPlace;
    for (const Rect& target : places.drawn) {
        byPlace.push_back(target.max.y + kGap - pill.min.y);
        if (const float under = target.min.y - kGap - pill.max.y; pill.min.y + under >= floor) byPlace.push_back(under);
    }
    std::ranges::copy(placesAt(byPlace), std::back_inserter(bys));
    // The first clear of the toy, the ring and the place that is clear of the way there too; where none is, the one
    // that covers least of the way; where nothing is clear of the place, the nearest clear of the toy and the ring.
    std::optional<Vec2> chosen;
    float leastCovered = 0;
    for (const Vec2& by : bys) {
        const Rect at = shifted(by);
        if (!isClear(at) || !isClearOfPlace(at)) continue;
        const float covered = coverOfTargets(at);
        if (!chosen || covered < leastCovered) {
            chosen = by;
            leastCovered = covered;
        }
        if (covered == 0) break;
    }
    if (!chosen) {
        for (const Vec2& by : bys) {
            if (by.x == 0 && isClear(shifted(by))) {
                chosen = by;
                break;
            }
        }
    }
    if (chosen && ring) heldAt_ = chosen;
    // Over YOU, as before, where nothing else stays clear of the toy.
    if (!chosen) chosen = Vec2(0, overToyUp);
    box->setAnchoredPosition(*restAt_ + *chosen);
}

ItemReminder::Places ItemReminder::targetRects(const Camera& camera) const {
    Places rects;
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
            // With the pool's rim, which stands out past the water.
            const Bounds floor{{middle.x - half.x - kRim, middle.y, middle.z - half.z - kRim},
                               {middle.x + half.x + kRim, middle.y + kPlaceHeight, middle.z + half.z + kRim}};
            if (const auto on = camera.screenRectOf(floor)) rects.drawn.push_back(*on);
        }
        // And the way there from the toy, a few steps along it: the line laid across it, just ahead of the toy,
        // hid where the player was walking.
        const Vec3 from = camera.worldToViewport(at), to = camera.worldToViewport(nearest->object().position());
        if (from.z > 0 && to.z > 0) {
            for (const float share : {0.2f, 0.4f, 0.6f, 0.8f}) {
                const Vec2 step = glm::mix(Vec2(from), Vec2(to), share) * Screen::size();
                rects.way.push_back({step - kWayHalfWidth, step + kWayHalfWidth});
            }
        }
    }
    // Its signs, as the player reads them.
    std::ranges::copy(shownBoardsOf(map.object(), kind), std::back_inserter(rects.drawn));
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
