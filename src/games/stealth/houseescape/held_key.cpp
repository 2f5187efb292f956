#include <algorithm>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/play_screen.h"

namespace funfair::houseescape {

void PlayScreen::placeHeldKey() {
    const PlayerManager& player = *PlayerManager::instance;
    const Ref<Camera> eye = Camera::main();
    std::optional<Rect> drawn;
    // Hidden, the key in the hand gives way where the stalker shows under it, as the buttons do; shown again first,
    // so that it is measured as drawn, and whatever it is once it leaves the hand.
    const auto showShapes = [](Object& thing, bool status) {
        for (const Ref<MeshRenderer>& shape : thing.getAllInChildren<MeshRenderer>(Search::IncludeInactive))
            shape->setEnabled(status);
    };
    if (heldGivenWay_) showShapes(heldGivenWay_->object(), true);
    heldGivenWay_ = {};
    if (player.heldItem && eye) {
        drawn = screenRectOf(player.heldItem->object(), *eye, true);
        // Only through the slats: in the open, a key gone from the hand read as the key lost.
        const bool isOverIt =
            drawn && player.isInvincible && std::ranges::any_of(stalkerSeenThrough(), [&](Vec3 place) {
                const Vec3 seen = eye->worldToScreen(place);
                return seen.z > 0 && drawn->contains(Vec2(seen));
            });
        if (isOverIt) {
            heldGivenWay_ = player.heldItem;
            showShapes(player.heldItem->object(), false);
        }
    }
    heldKeyPlace->object().setActive(drawn.has_value());
    if (!drawn) return;
    // With room about it: a sign's words at the edge of the screen reach further in than its arrow does.
    constexpr float kRoomAbout = 60;
    drawn = drawn->grown(kRoomAbout);
    const Vec2 size = engine::Screen::size();
    heldKeyPlace->setAnchors(glm::clamp(drawn->min / size, Vec2(0), Vec2(1)),
                             glm::clamp(drawn->max / size, Vec2(0), Vec2(1)));
}

}  // namespace funfair::houseescape
