#include <algorithm>

#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/play_screen.h"
#include "games/stealth/houseescape/way.h"
#include "shell/root/shell_ui.h"

namespace funfair::houseescape {

bool PlayScreen::isOverAPlaque(const Rect& area) const {
    return std::ranges::any_of(plaquesInSight(), [&](const Rect& plaque) { return plaque.overlaps(area); });
}

const std::vector<Rect>& PlayScreen::plaquesInSight() const {
    const GameManager* game = GameManager::instance.get();
    const Ref<Camera> eye = Camera::main();
    PlaquesSeen& seen = plaquesSeen_;
    if (!game || !game->houseScene || !eye) {
        seen = {};
        return seen.drawn;
    }
    const Vec3 from = eye->object().position();
    const Quat turn = eye->object().rotation();
    const Vec2 screen = engine::Screen::size();
    if (seen.frame == Time::frameCount() && seen.from == from && seen.turn == turn && seen.screen == screen) {
        return seen.drawn;
    }
    seen = {.frame = Time::frameCount(), .from = from, .turn = turn, .screen = screen};
    for (const Ref<MeshRenderer>& board : game->houseScene->plaqueBacks) {
        // Only the plaque read from where the eye stands, on the board's side of its doorway.
        const Ref<Object> frame = board->object().parent();
        if (!frame || frame->toLocal(from).z * board->object().localPosition().z <= 0) continue;
        const std::optional<Rect> drawn = screenRectOf(board->object(), *eye);
        if (!drawn || drawn->isEmpty()) continue;
        // Only one in sight: a plaque of another room, behind a wall in the picture, is not read.
        constexpr float kOwnDepth = 0.3f;
        const Vec3 middle = board->bounds().centre();
        const auto hit = physics::linecast(from, middle, QueryFilter(sightLayers).solidOnly());
        if (hit && !hit->object().isWithin(*frame) && hit->distance < glm::distance(from, middle) - kOwnDepth) continue;
        seen.drawn.push_back(*drawn);
    }
    return seen.drawn;
}

std::vector<Rect> PlayScreen::cornersShown(bool withRouteCard) const {
    std::vector<Rect> corners;
    for (const Ref<Object>& corner :
         {keyWanted, key ? key->object() : Ref<Object>{}, withRouteCard ? route : Ref<Object>{},
          roundCorner ? roundCorner->object().parent() : Ref<Object>{}}) {
        if (corner && corner->isActiveInTree())
            if (const Ref<ui::Box> box = corner->get<ui::Box>()) corners.push_back(box->screenRect());
    }
    if (const ShellUi* shell = ShellUi::instance.get();
        shell && shell->homeButton && shell->homeButton->object().isActiveInTree())
        corners.push_back(shell->homeButton->box().screenRect());
    return corners;
}

void PlayScreen::placeWayPlaque() {
    if (!wayPlaque) return;
    wayPlaque->object().setActive(false);
    if (plaqueShownAgain_) plaqueShownAgain_->alpha = 1;
    plaqueShownAgain_ = {};
    const GameManager* game = GameManager::instance.get();
    const WayTrail* trail = WayTrail::instance.get();
    const Ref<Camera> eye = Camera::main();
    if (!game || !game->houseScene || !eye || !hud->isActiveInTree()) return;
    const Vec3 from = eye->object().position();
    const std::vector<Rect> corners = cornersShown(true);
    const std::vector<Rect>& read = plaquesInSight();
    const Vec2 size = engine::Screen::size();
    // Any door's plaque under a corner piece shows again, the way's first: on a small screen the corner pieces stood
    // over the names of the doors beside the way too, and a door whose name cannot be read sends nobody anywhere.
    const auto isOnTheWay = [&](const Ref<MeshRenderer>& board) {
        const Ref<Object> frame = board->object().parent();
        return trail && trail->goal() && frame && trail->leadsThrough(*frame);
    };
    std::vector<Ref<MeshRenderer>> boards = game->houseScene->plaqueBacks;
    std::ranges::stable_partition(boards, isOnTheWay);
    for (const Ref<MeshRenderer>& board : boards) {
        const Ref<Object> frame = board->object().parent();
        const float side = board->object().localPosition().z;
        if (!frame || frame->toLocal(from).z * side <= 0) continue;
        const std::optional<Rect> drawn = screenRectOf(board->object(), *eye);
        if (!drawn || std::ranges::find(read, *drawn) == read.end()) continue;
        // Only where a corner piece stands over the middle of its words: read in the open, or only its ends under a
        // corner, the plaque itself is the sign.
        const Vec2 third = drawn->size() / 3.0f;
        const Rect words{drawn->min + third, drawn->max - third};
        std::optional<float> under;
        for (const Rect& corner : corners) {
            if (corner.overlaps(words)) under = std::min(under.value_or(corner.min.y), corner.min.y);
        }
        // Risen past the top edge, the middle of its words cut off there, it is unread as under a corner piece is:
        // HALL stood half off the top beside the home button, with no copy.
        if (words.max.y > size.y && words.min.y < size.y) under = std::min(under.value_or(size.y), size.y);
        if (!under) continue;
        // The plaque on this side, which names the room beyond.
        for (const Ref<Object>& plaque : frame->children()) {
            if (plaque->name != "RoomPlaque" || plaque->localPosition().z * side <= 0) continue;
            const Ref<ui::Label> name = plaque->getInChildren<ui::Label>();
            const Ref<ui::Image> paper = plaque->getInChildren<ui::Image>();
            if (!name || !paper) continue;
            wayPlaqueName->text = name->text;
            wayPlaquePaper->colour = paper->colour;
            const Vec2 half = wayPlaque->size() / 2.0f;
            Vec2 at(std::clamp(drawn->centre().x, half.x + kWayPlaqueGap, size.x - half.x - kWayPlaqueGap),
                    *under - kWayPlaqueGap - half.y);
            // Down past any other corner piece that it would stand on, the route card under the round's number.
            for (bool isMoved = true; isMoved;) {
                isMoved = false;
                for (const Rect& corner : corners) {
                    if (!corner.overlaps(Rect{at - half, at + half}.grown(kWayPlaqueGap / 2))) continue;
                    at.y = corner.min.y - kWayPlaqueGap - half.y;
                    isMoved = true;
                }
            }
            wayPlaque->setAnchors(at / size, at / size);
            wayPlaque->setAnchoredPosition(Vec2(0));
            wayPlaque->object().setActive(true);
            // The plaque itself goes while its name shows again: what of it peeked out past the corner piece stood
            // a second name over the copy's.
            if (const Ref<ui::Group> drawn = plaque->get<ui::Group>()) {
                drawn->alpha = 0;
                plaqueShownAgain_ = drawn;
            }
            return;
        }
    }
}

}  // namespace funfair::houseescape
