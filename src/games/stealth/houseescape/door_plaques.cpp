#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/house.h"
#include "games/stealth/houseescape/play_screen.h"
#include "games/stealth/houseescape/player.h"
#include "games/stealth/houseescape/way.h"
#include "shell/level/level_life.h"
#include "shell/root/shell_ui.h"

namespace funfair::houseescape {
namespace {

/// Whether what shows at `point` on the screen, round `door` as seen, is something that stands before it: a wall nearer
/// the eye whose end the door is glimpsed past, or furniture. What lies within its doorway, or beyond it, is the door.
bool isBeforeTheDoor(const Door& door, Vec2 point, const Camera& eye, LayerMask sight) {
    // Just in from the doorway's face on the eye's side, so that the face itself counts as the door's.
    constexpr float kFaceDepth = 0.05f;
    constexpr float kFarthest = 30;
    const Object& frame = door.object();
    const float side = frame.toLocal(eye.object().position()).z > 0 ? 1.0f : -1.0f;
    const auto hit = physics::raycast(eye.screenPointToRay(point), kFarthest, QueryFilter(sight).solidOnly());
    return hit && !hit->object().isWithin(frame) &&
           frame.toLocal(hit->point).z * side >= door.opening.max.z - kFaceDepth;
}

/// Of the points on a grid of `across` + 1 columns and `down` + 1 rows over `drawn`, how many in each column show what
/// stands before `door`.
std::vector<int> hiddenByColumn(const Door& door, const Rect& drawn, const Camera& eye, LayerMask sight, int across,
                                int down) {
    std::vector<int> hidden(static_cast<std::size_t>(across) + 1, 0);
    for (int i = 0; i <= across; ++i) {
        for (int j = 0; j <= down; ++j) {
            const Vec2 share(static_cast<float>(i) / static_cast<float>(across),
                             static_cast<float>(j) / static_cast<float>(down));
            if (isBeforeTheDoor(door, drawn.min + drawn.size() * share, eye, sight)) ++hidden[i];
        }
    }
    return hidden;
}

/// Whether much of what shows in `drawn`, round `door` as seen, is something that stands before it.
bool isMostlyHidden(const Door& door, const Rect& drawn, const Camera& eye, LayerMask sight) {
    constexpr int kAcross = 6;
    const std::vector<int> hidden = hiddenByColumn(door, drawn, eye, sight, kAcross, kAcross);
    // A door framed is mostly seen: three fifths of it at least.
    constexpr float kMostHidden = 0.4f;
    return static_cast<float>(std::accumulate(hidden.begin(), hidden.end(), 0)) >
           kMostHidden * static_cast<float>((kAcross + 1) * (kAcross + 1));
}

/// `drawn`, round `door` as seen, narrowed to the columns where the door itself shows: glimpsed past the end of a
/// nearer wall, the door was framed over that wall's end too, and the gold stood on the wall in front of it.
Rect narrowedToTheDoorSeen(const Door& door, Rect drawn, const Camera& eye, LayerMask sight) {
    constexpr int kAcross = 12;
    constexpr int kDown = 6;
    const std::vector<int> hidden = hiddenByColumn(door, drawn, eye, sight, kAcross, kDown);
    const auto isSeen = [&](int column) { return hidden[column] * 2 <= kDown + 1; };
    int first = 0;
    int last = kAcross;
    while (first < last && !isSeen(first)) ++first;
    while (last > first && !isSeen(last)) --last;
    if (!isSeen(first)) return drawn;
    const float step = drawn.size().x / kAcross;
    const float left = drawn.min.x;
    drawn.min.x = left + step * static_cast<float>(first);
    drawn.max.x = left + step * static_cast<float>(last);
    return drawn;
}

}  // namespace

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

std::optional<Rect> PlayScreen::exitSignSeen() const {
    const GameManager* game = GameManager::instance.get();
    const Ref<Camera> eye = Camera::main();
    if (!game || !game->houseScene || !game->houseScene->exitBoard || !eye) return std::nullopt;
    const Object& board = game->houseScene->exitBoard->object();
    // Only from before the way out, on the side its letters face, and not behind a wall in the picture.
    const Vec3 from = eye->object().position();
    const Ref<Object> frame = board.parent();
    if (!frame || frame->toLocal(from).z * board.localPosition().z <= 0) return std::nullopt;
    const Vec3 middle = game->houseScene->exitBoard->bounds().centre();
    constexpr float kOwnDepth = 0.3f;
    const auto hit = physics::linecast(from, middle, QueryFilter(sightLayers).solidOnly());
    if (hit && !hit->object().isWithin(*frame) && hit->distance < glm::distance(from, middle) - kOwnDepth)
        return std::nullopt;
    return screenRectOf(board, *eye);
}

std::vector<Rect> PlayScreen::signsInSight() const {
    std::vector<Rect> signs = plaquesInSight();
    if (const std::optional<Rect> exit = exitSignSeen()) signs.push_back(*exit);
    return signs;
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
    for (const Ref<ui::Group>& plaque : plaquesFaded_) {
        if (plaque) plaque->alpha = 1;
    }
    plaquesFaded_.clear();
    const GameManager* game = GameManager::instance.get();
    const WayTrail* trail = WayTrail::instance.get();
    const PlayerManager* player = PlayerManager::instance.get();
    const Ref<Camera> eye = Camera::main();
    if (!game || !game->houseScene || !eye || !hud->isActiveInTree()) return;
    const Vec3 from = eye->object().position();
    // What stands over the plaques on the screen: the corner pieces, the home button, the guide box along the top and
    // the buttons at the side.
    std::vector<Rect> over = cornersShown(true);
    if (narrator && narrator->object().isActiveInTree() && !narrator->lineLabel->text.empty())
        over.push_back(narrator->object().get<ui::Box>()->screenRect());
    if (player) {
        for (const CaptionedButton* button :
             {player->useControl.get(), player->hideControl.get(), player->pickUpControl.get()}) {
            if (button && button->object().isActiveInTree()) over.push_back(button->box().screenRect());
        }
    }
    const std::vector<Rect>& read = plaquesInSight();
    const Vec2 size = engine::Screen::size();
    const auto isOnTheWay = [&](const Ref<MeshRenderer>& board) {
        const Ref<Object> frame = board->object().parent();
        return trail && trail->goal() && frame && trail->leadsThrough(*frame);
    };
    std::vector<Ref<MeshRenderer>> boards = game->houseScene->plaqueBacks;
    std::ranges::stable_partition(boards, isOnTheWay);
    std::optional<Rect> copiedFrom;
    Rect copiedOver;
    for (const Ref<MeshRenderer>& board : boards) {
        const Ref<Object> frame = board->object().parent();
        const float side = board->object().localPosition().z;
        if (!frame || frame->toLocal(from).z * side <= 0) continue;
        const std::optional<Rect> drawn = screenRectOf(board->object(), *eye);
        if (!drawn || std::ranges::find(read, *drawn) == read.end()) continue;
        // A plaque that a piece of the HUD covers even in part, or that the top edge cuts, reads as a fragment, HA for
        // HALL: it is not drawn there at all.
        const bool isCovered = drawn->max.y > size.y ||
                               std::ranges::any_of(over, [&](const Rect& piece) { return piece.overlaps(*drawn); });
        if (!isCovered) continue;
        // The plaque on this side, which names the room beyond.
        for (const Ref<Object>& plaque : frame->children()) {
            if (plaque->name != "RoomPlaque" || plaque->localPosition().z * side <= 0) continue;
            if (const Ref<ui::Group> faded = plaque->get<ui::Group>()) {
                faded->alpha = 0;
                plaquesFaded_.push_back(faded);
            }
            // Its name shows again for the way's door, or for the only door named in sight; another door's name
            // beside the way's would only crowd it.
            // beside the way's would only crowd it. Only while the door itself is in sight: a sign over a wall reads
            // as naming the room one stands in.
            if (copiedFrom || !(isOnTheWay(board) || read.size() == 1)) continue;
            // Nor while one stands in the doorway, about to step through, its plaque cut overhead.
            const Ref<Door> door = frame->get<Door>();
            const std::optional<Rect> doorSeen = door ? doorSeenAt(*door) : std::nullopt;
            if (!doorSeen || std::abs(frame->toLocal(from).z) < door->opening.max.z + kInTheDoorway) continue;
            const Ref<ui::Label> name = plaque->getInChildren<ui::Label>();
            const Ref<ui::Image> paper = plaque->getInChildren<ui::Image>();
            if (!name || !paper) continue;
            wayPlaqueName->text = name->text;
            wayPlaquePaper->colour = paper->colour;
            copiedFrom = *drawn;
            copiedOver = *doorSeen;
        }
    }
    // While the guide box says what the stalker does, the name waits: another box along the top crowds the rule.
    if (!copiedFrom || isStalkerLessonSpoken()) return;
    // Over its own door, as the sign it stands in for: over the middle of the door as seen, just over its top, or down
    // from the top edge where the top edge cuts the door, or under the guide box and the stalker's face while they
    // speak. Moved aside off the door, between the corner pieces, a name read as the room one stood in, or as the
    // sign of the wall under it; over a sliver of a door at the edge, as naming nothing.
    const Vec2 half = wayPlaque->size() / 2.0f;
    const Rect screenRect{Vec2(0), size};
    const float middle = copiedOver.centre().x;
    if (copiedOver.size().x < half.x || middle - half.x < kWayPlaqueGap || middle + half.x > size.x - kWayPlaqueGap)
        return;
    Vec2 at(middle, std::min(size.y - kWayPlaqueGap - half.y, copiedOver.max.y + half.y));
    for (const Ref<Object>& above : {narrator ? narrator->object() : Ref<Object>{}, stalkerFace}) {
        if (!above || !above->isActiveInTree()) continue;
        const Ref<ui::Box> box = above->get<ui::Box>();
        if (box && box->screenRect().overlaps(Rect{at - half, at + half}.grown(kWayPlaqueGap / 2)))
            at.y = box->screenRect().min.y - kWayPlaqueGap - half.y;
    }
    // Never beside, over or under a corner piece, the home button or a button, where it read as theirs; nor off its
    // door. The corner pieces stand along the top, so that over or under one is in its column.
    const Rect copy = Rect{at - half, at + half}.grown(kWayPlaqueGap / 2);
    const auto isInTheColumnOf = [&](const Rect& piece) {
        return copy.max.x + kWayPlaqueGap / 2 > piece.min.x && copy.min.x - kWayPlaqueGap / 2 < piece.max.x;
    };
    if (at.y - half.y < copiedOver.min.y ||
        std::ranges::any_of(over, [&](const Rect& piece) { return piece.overlaps(copy.grown(kWayPlaqueGap / 2)); }) ||
        std::ranges::any_of(cornersShown(true), isInTheColumnOf))
        return;
    // Never over another sign: the EXIT board, or another door's plaque, which is read there itself.
    if (std::ranges::any_of(read, [&](const Rect& plaque) { return plaque != *copiedFrom && plaque.overlaps(copy); }))
        return;
    if (game->houseScene->exitBoard) {
        if (const std::optional<Rect> exit = screenRectOf(game->houseScene->exitBoard->object(), *eye);
            exit && exit->intersection(screenRect).overlaps(copy))
            return;
    }
    wayPlaque->setAnchors(at / size, at / size);
    wayPlaque->setAnchoredPosition(Vec2(0));
    wayPlaque->object().setActive(true);
}

std::optional<Rect> PlayScreen::doorSeenAt(const Door& door) const {
    const Ref<Camera> eye = Camera::main();
    if (!eye || !door.door) return std::nullopt;
    const Object& frame = door.object();
    const Vec3 from = eye->object().position();
    // The doorway's face on the eye's side, which the wall beside frames: from a slant its edge hides the side of the
    // leaf, or of the room beyond, that lies behind the wall. Stood within the doorway, no face of it is before the
    // eye.
    const float side = frame.toLocal(from).z > 0 ? 1.0f : -1.0f;
    const auto face = [&](float which) {
        Bounds at = door.opening;
        at.min.z = at.max.z = which > 0 ? door.opening.max.z : door.opening.min.z;
        return eye->screenRectOf(at.transformed(frame.matrix()), true);
    };
    const std::optional<Rect> near = face(side);
    if (!near) return std::nullopt;
    // Open or swinging, the doorway, as much of it as the far face lets through; else the shut leaf. Round the leaf as
    // it swung, the frame slid off the doorway with it and stood over the wall it swung towards.
    const std::optional<Rect> beyond = door.isOpen || door.isInteracting ? face(-side) : screenRectOf(*door.door, *eye);
    if (!beyond) return std::nullopt;
    Rect seen = near->intersection(*beyond).intersection(Rect{Vec2(0), engine::Screen::size()});
    // Shut, the leaf stands in the middle of the doorway's depth: from a slant the doorway's side, between the near
    // face and the leaf, hides the leaf's edge, and outlined out to the near face the frame stood over that side, off
    // to one side of the door.
    if (!door.isOpen && !door.isInteracting) {
        Bounds at = door.opening;
        at.min.z = at.max.z = frame.toLocal(door.door->position()).z;
        if (const std::optional<Rect> inTheLeaf = eye->screenRectOf(at.transformed(frame.matrix()), true))
            seen = seen.intersection(*inTheLeaf);
    }
    if (seen.isEmpty() || seen.size().x < 1 || seen.size().y < 1) return std::nullopt;
    // Behind a wall in the picture, the door is not seen at all.
    const Vec3 middle =
        door.opening.transformed(frame.matrix()).centre() + frame.forward() * (side * door.opening.max.z);
    const auto hit = physics::linecast(from, middle, QueryFilter(sightLayers).solidOnly());
    if (hit && !hit->object().isWithin(frame)) return std::nullopt;
    return seen;
}

void PlayScreen::placeDoorOutline() {
    if (!doorOutline) return;
    const PlayerManager* player = PlayerManager::instance.get();
    const Ref<Camera> eye = Camera::main();
    Ref<Door> door;
    std::optional<Rect> drawn;
    if (player && eye && LevelLife::instance->isPlaying() && player->useShownFor &&
        player->useControl->object().isActiveInTree()) {
        door = player->useShownFor->object().get<Door>();
        if (door) drawn = doorSeenAt(*door);
    }
    // A door stood in, come so near that it runs past the top edge, or that fills most of the view, is plain: round
    // it, the frame only outlined the screen, or the room beyond out to its edges, under the corner pieces, the guide
    // box and the buttons, and read as a border round the screen rather than round a door. The eye may stand back of
    // the body in the doorway, which is in it.
    const Vec2 size = engine::Screen::size();
    if (drawn &&
        (drawn->max.y >= size.y - 1 ||
         std::abs(door->object().toLocal(player->object().position()).z) < door->opening.max.z + kInTheDoorway ||
         drawn->size().x * drawn->size().y > size.x * size.y * kDoorOutlineMostOfTheView))
        drawn.reset();
    // A sliver of a door glimpsed past the end of a nearer wall is not the door one walks up to: framed, the gold
    // stood mostly round that wall.
    if (drawn && isMostlyHidden(*door, *drawn, *eye, sightLayers)) drawn.reset();
    if (drawn) drawn = narrowedToTheDoorSeen(*door, *drawn, *eye, sightLayers);
    doorOutline->object().setActive(drawn.has_value());
    if (!drawn) return;
    // Round the door as it is seen, inside the screen, where a door come near reaches past its edges.
    Rect shown = drawn->grown(kDoorOutlineGap).intersection(Rect{Vec2(0), size}.grown(-kDoorOutlineGap));
    // Under the door's own plaque, and its name shown again, rather than through them: the plaque hangs just over the
    // leaf's head, where the frame's top edge ran. The EXIT board hangs on the leaf itself and stands inside the
    // frame: cut down to under it, the frame outlined only the leaf's lower half.
    std::vector<Rect> signs;
    if (wayPlaque && wayPlaque->object().isActiveInTree()) signs.push_back(wayPlaque->screenRect());
    const std::vector<Rect>& read = plaquesInSight();
    for (const Ref<Object>& board : door->object().children()) {
        if (board->name != "RoomPlaqueBack") continue;
        const std::optional<Rect> plaque = screenRectOf(*board, *eye);
        if (plaque && std::ranges::find(read, *plaque) != read.end()) signs.push_back(*plaque);
    }
    for (const Rect& sign : signs) {
        if (sign.min.x < shown.max.x && sign.max.x > shown.min.x && sign.max.y > shown.max.y - kDoorOutlineGap)
            shown.max.y = std::min(shown.max.y, sign.min.y - kDoorOutlineGap / 2);
    }
    if (shown.isEmpty()) {
        doorOutline->object().setActive(false);
        return;
    }
    const Vec2 at = shown.centre() / size;
    doorOutline->setAnchors(at, at);
    doorOutline->setAnchoredPosition(Vec2(0));
    doorOutline->setSize(shown.size());
}

}  // namespace funfair::houseescape
