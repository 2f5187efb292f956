#include "games/stealth/prophide/item_reminder.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/motion.h"
#include "engine/ui/box.h"
#include "games/stealth/prophide/data_manager.h"
#include "games/stealth/prophide/game_manager.h"
#include "games/stealth/prophide/item_controller.h"
#include "games/stealth/prophide/level_controller.h"
#include "games/stealth/prophide/player_controller.h"

namespace funfair::prophide {
namespace {

/// In the world: about as tall as a walking character, whose toy is no taller.
constexpr float kToyHeight = 1.8f;
/// On the screen, in virtual pixels.
constexpr float kGap = 16, kTagHalfHeight = 70;
/// In metres: the way from the start beyond which the player has chosen somewhere to go.
constexpr float kWalked = 0.5f;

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
    // The ring too, which the thumb brings up under the toy, so that the line is never read through it.
    if (stickRing && stickRing->object().isActiveInTree()) {
        const Rect ring = stickRing->screenRect();
        toy = {glm::min(toy.min, ring.min - kGap), glm::max(toy.max, ring.max + kGap)};
    }
    const Rect pill = box->screenRect();
    if (pill.max.x < toy.min.x || pill.min.x > toy.max.x || pill.max.y < toy.min.y || pill.min.y > toy.max.y) return;
    const float down = pill.max.y - toy.min.y;
    if (pill.min.y - down >= lowest) return box->setAnchoredPosition(*restAt_ - Vec2(0, down));
    float top = toy.max.y;
    if (overToy) {
        const Vec3 tag = camera->worldToViewport(overToy->position());
        if (tag.z > 0) top = std::max(top, tag.y * Screen::size().y + kTagHalfHeight);
    }
    box->setAnchoredPosition(*restAt_ + Vec2(0, top - pill.min.y));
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
