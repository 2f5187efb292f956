#include <utility>

#include "games/stealth/boxrace/content/guides.h"
#include "games/stealth/boxrace/content/on_screen.h"
#include "games/stealth/boxrace/way.h"
#include "shell/content/controls.h"

namespace funfair::boxrace {
namespace {

/// The stick, faded over a box or the boss: faint, its ring still shows where the thumb is.
constexpr float kStickGivesWayAlpha = 0.3f;
/// The buttons under the thumb fade less, so that their words still read.
constexpr float kButtonGivesWayAlpha = 0.45f;
/// A well of what is carried, faded over what it gives way to: its dark plate still marks it as a slot.
constexpr float kWellGivesWayAlpha = 0.45f;
/// How far the news fades over the boss or a box: faded further, its words turned pink on a pink floor.
constexpr float kNewsGivesWayAlpha = 0.42f;
/// The shares of a doorway's height that show it: its mat, the door's middle and the top of its frame. Not the posts'
/// caps over the frame: from far back, a doorway just under the stick showed its way through whole beneath it, and the
/// stick faded over the caps alone.
constexpr float kDoorwayShows[] = {0, 0.5f, 1};
/// Within the green area's drawn edge, each way from its middle, and the steps of its grid each way.
constexpr float kGreenShowsHalf = 3.5f;
constexpr int kGreenShowsSteps = 3;

/// Draws the stick's ring lighter while the thumb works it: drawn where the thumb is, it stood whole over the doors and
/// the boss just then.
/// Faded as well over what it gives way to, it is drawn no fainter than `kLeast` while held: lighter by both, the ring
/// under the thumb was all but gone over a doorway.
class LighterWhileHeld : public Component {
public:
    static constexpr float kAlpha = 0.45f;
    static constexpr float kLeast = 0.25f;
    Ref<Joystick> stick;
    Ref<ui::Group> group;
    /// The whole stick's, which gives way.
    Ref<ui::Group> outer;

private:
    void onLateFrame() override {
        if (!group) return;
        const float over = outer ? std::max(outer->alpha, 0.01f) : 1.0f;
        const bool isHeld = stick && stick->direction() != Vec2(0);
        group->alpha = isHeld ? std::min(1.0f, std::max(kAlpha * over, kLeast) / over) : 1.0f;
    }
};

/// The player's own figure, from the feet up, while the play goes on.
std::vector<Vec3> playerFigure(const Ref<GameManager>& game) {
    std::vector<Vec3> places;
    if (!game || !game->player || game->isOver()) return places;
    const Vec3 at = game->player->object().position();
    for (const float height : kPlayerShows) places.emplace_back(at.x, height, at.z);
    return places;
}

/// Calls `each` with every thing of the current map's `list` that stands in the level now.
template <typename Thing, typename Each>
void forEachShown(std::vector<Ref<Thing>> Map::*list, const Each& each) {
    const LevelManager* level = LevelManager::instance.get();
    if (!level || !level->currentMap) return;
    for (const Ref<Thing>& thing : (*level->currentMap).*list) {
        if (thing && thing->object().isActiveInTree()) each(std::as_const(*thing));
    }
}

/// Any of each box on the map: its object stands at its middle, and its top and its bottom count as well.
std::vector<Vec3> boxesUnderTheControls() {
    std::vector<Vec3> places;
    forEachShown(&Map::boxes, [&](const MysteryBox& box) {
        const Vec3 middle = box.object().position();
        for (const float height : {-kBoxSide / 2, 0.0f, kBoxSide / 2}) places.push_back(middle + Vec3(0, height, 0));
    });
    return places;
}

/// Calls `each` with every doorway of the map: its door's volume, its middle on the floor, half its gap along its wall
/// and the way through it.
void forEachDoorway(const std::function<void(const Door&, Vec3, Vec3, Vec3)>& each) {
    forEachShown(&Map::doors, [&](const Door& volume) {
        const Ref<Object> frame = volume.object().parent();
        if (!frame) return;
        each(volume, maths::flat(frame->position()), maths::normalised(maths::flat(frame->right())) * volume.gapHalf,
             maths::normalised(maths::flat(frame->forward())));
    });
}

/// Each doorway of the map: its middle and its two posts, at the heights that show it. LOOK fades over a doorway as
/// well, where its pad stood over the way through and the door was not seen; and so does the stick. A pad over a post
/// alone stood over the way's edge.
std::vector<Vec3> doorwaysUnderTheControls() {
    std::vector<Vec3> places;
    forEachDoorway([&](const Door& volume, Vec3 middle, Vec3 along, Vec3) {
        for (const float share : kDoorwayShows) {
            const float height = share * volume.height;
            for (const float side : {-1.0f, 0.0f, 1.0f}) places.push_back(middle + along * side + Vec3(0, height, 0));
        }
    });
    return places;
}

/// Each doorway's mat, from post to post and out on both sides of the wall to within its rim: the way through, which
/// the mat shows, stood under HIDE and LOOK where the doorway's own line lay just beyond them.
std::vector<Vec3> doorMats() {
    constexpr float kWithinRim = 0.3f;
    std::vector<Vec3> places;
    forEachDoorway([&](const Door&, Vec3 middle, Vec3 along, Vec3 through) {
        const Vec3 out = through * (kDoorMatDepth / 2 - kWithinRim);
        for (const float side : {-1.0f, 0.0f, 1.0f}) {
            for (const float way : {-1.0f, -0.5f, 0.5f, 1.0f}) places.push_back(middle + along * side + out * way);
        }
    });
    return places;
}

/// Each hiding place of the map: its foot, its middle and its top, at both sides and the middle of its open front
/// and of its back. A wardrobe is a thing to reach: LOOK stood whole over one beside the player, who did not see it.
std::vector<Vec3> hidingPlacesUnderTheControls() {
    std::vector<Vec3> places;
    forEachShown(&Map::hidingPlaces, [&](const HidingPlace& place) {
        const Object& at = place.object();
        const Vec3 foot = maths::flat(at.position());
        const Vec3 across = maths::normalised(maths::flat(at.right())) * (kWardrobe.x / 2);
        const Vec3 front = maths::normalised(maths::flat(at.forward())) * (kWardrobe.z / 2);
        for (const float height : {0.0f, kWardrobe.y / 2, kWardrobe.y}) {
            for (const float side : {-1.0f, 0.0f, 1.0f}) {
                for (const float way : {-1.0f, 1.0f})
                    places.push_back(foot + across * side + front * way + Vec3(0, height, 0));
            }
        }
    });
    return places;
}

/// The green area's floor, in a grid of `steps` each way from its middle, and the boxes stacked on it with the slots
/// still to fill, from their feet to their tops and side to side: the well of what is carried and LOOK stood whole over
/// the team's stack, the floor's points all beside it.
std::vector<Vec3> greenArea(const Ref<Camera>& camera, int steps) {
    std::vector<Vec3> places;
    for (int across = -steps; across <= steps; ++across) {
        for (int along = -steps; along <= steps; ++along) {
            places.push_back(kGreenAt + Vec3(across, 0, along) * (kGreenShowsHalf / static_cast<float>(steps)));
        }
    }
    const LevelManager* level = LevelManager::instance.get();
    if (!level || !level->currentMap || !level->currentMap->greenArea || !camera) return places;
    const Vec3 side = maths::normalised(maths::flat(camera->object().right())) * (kBoxSide / 2);
    for (const Ref<Object>& slot : level->currentMap->greenArea->slotPoints) {
        if (!slot) continue;
        const Vec3 middle = slot->position();
        for (const float height : {-kBoxSide / 2, 0.0f, kBoxSide / 2}) {
            for (const float across : {-1.0f, 0.0f, 1.0f})
                places.push_back(middle + Vec3(0, height, 0) + side * across);
        }
    }
    return places;
}

/// The player and the green area, its floor's grid `steps` each way.
std::vector<Vec3> playerAndGreen(const Ref<GameManager>& game, const Ref<Camera>& camera, int steps) {
    std::vector<Vec3> places = playerFigure(game);
    const std::vector<Vec3> green = greenArea(camera, steps);
    places.insert(places.end(), green.begin(), green.end());
    return places;
}

/// What the player must see and touch, which LOOK, HIDE, the HIDDEN chip and the wells of what is carried all give way
/// to: the player, the green area with its floor's grid `steps` each way, a box lying on the floor, a doorway and its
/// mat, a hiding place, and the boss's patch's taped edge. Each piece had its own share of these, and HIDE and the
/// wells stood whole over the doorways and the boxes beside the player, where a newcomer looked for the way on. A
/// coarse grid of the green floor for the buttons: over every corner of it, HIDE and LOOK stood faded through the
/// countdown, and read as switched off.
std::vector<Vec3> whatMatters(const Ref<GameManager>& game, const Ref<Camera>& camera, int steps) {
    std::vector<Vec3> places = playerAndGreen(game, camera, steps);
    for (const std::vector<Vec3>& more :
         {boxesUnderTheControls(), doorwaysUnderTheControls(), doorMats(), hidingPlacesUnderTheControls(), patchEdge()})
        places.insert(places.end(), more.begin(), more.end());
    return places;
}

}  // namespace

void Guides::addFades() {
    fadeCountdown();
    fadeNews();
    fadeSign();
    fadeStick();
    fadeLook();
    fadeHideAndHidden();
    fadeCarried();
}

kit::GivesWay& Guides::givesWayToo(Object& piece, std::function<std::vector<Vec3>()> places, float alpha) const {
    kit::GivesWay& way = kit::givesWay(piece, camera, std::move(places));
    way.outlines = bossFigure;
    way.fadedAlpha = alpha;
    return way;
}

void Guides::fadeNews() const {
    // The news lets through what the buttons low down give way to: the boss, the player's own figure, which a line
    // once hid as the view turned, the boxes lying down the left, where the lines covered those near the player, and
    // the doorways and hiding places, where a line of news stood over the doorway that a newcomer walked to. Its words
    // keep their strength.
    kit::GivesWay& news =
        kit::givesWay(*screens.notificationColumn, camera,
                      [game = Ref<GameManager>(game), camera = camera] { return whatMatters(game, camera, 1); });
    news.fadedAlpha = kNewsGivesWayAlpha;
    news.outlines = whatMattersShows();
}

void Guides::fadeCountdown() const {
    // The countdown's plate, low on the screen where the boss sleeps ahead of the player, gives way over it and its
    // patch's taped edge as the pieces along the top do, its words and the first lesson's still reading: the plate
    // stood whole over the boss's feet and the red, just as it said where the boss would see.
    givesWayToo(*screens.bottomBlock, patchEdge, kTopGivesWayAlpha);
}

void Guides::fadeSign() const {
    // The green area's sign stands behind the live figures: where the boss or the player shows under it, it fades, so
    // that neither is ever hidden by a word.
    kit::givesWay(sign->object(), camera, [game = Ref<GameManager>(game)] {
        std::vector<Vec3> places = playerFigure(game);
        const std::vector<Vec3> edge = patchEdge();
        places.insert(places.end(), edge.begin(), edge.end());
        return places;
    }).outlines = bossFigure;
}

void Guides::fadeStick() const {
    // The stick, where the thumb rests, stood over the boxes lying near the player and over the boss: while either
    // shows under its ring, it fades, so that the box walked to is seen and the stick still shows where it is.
    // Drawn where the thumb comes down, it stood over the doors and the boss as it walked: it fades over the boss, a
    // box or a doorway, its ring still showing where the thumb is, and is drawn lighter still while the thumb works it.
    // Over any of a box, where the last box's corner showed beside it and the rest stood under its ring, and over the
    // way's chevrons, which lead from the player under it down the left.
    kit::GivesWay& stickGivesWay = kit::givesWay(game.inputHandle->joystick->object(), camera, [] {
        std::vector<Vec3> places = doorwaysUnderTheControls();
        if (const WayTrail* way = WayTrail::instance.get()) {
            for (const Ref<Object>& mark : way->marks) {
                if (mark && mark->isActiveInTree()) places.push_back(mark->position());
            }
        }
        return places;
    });
    stickGivesWay.fadedAlpha = kStickGivesWayAlpha;
    stickGivesWay.outlines = bossAndBoxes();
    // And while the thumb works it, the ring is drawn lighter wherever it stands, so that the doors and the boss that
    // it is drawn over read through it.
    Object& ring = game.inputHandle->joystick->background->object();
    auto& lighter = game.inputHandle->joystick->object().add<LighterWhileHeld>();
    lighter.stick = *game.inputHandle->joystick;
    lighter.group = ring.get<ui::Group>() ? ring.get<ui::Group>() : Ref<ui::Group>(ring.add<ui::Group>());
    lighter.outer = stickGivesWay.group;
}

void Guides::fadeLook() const {
    // The view's pad beside HIDE fades over a box, where one lay hidden behind LOOK, as the stick does: neither wears a
    // box's ring. Over any of a box that shows under it: by its middle, top and bottom alone, a box whose side lay
    // under the pad stood hidden there, the pad whole.
    givesWayToo(
        *screens.lookSign, [game = Ref<GameManager>(game), camera = camera] { return whatMatters(game, camera, 1); },
        kStickGivesWayAlpha)
        .outlines = whatMattersShows();
}

void Guides::fadeHideAndHidden() const {
    // LOOK, HIDE and the HIDDEN chip cannot move from under the thumb: over what matters they give way, their words
    // still read, where they stood whole over the boss as it walked up, and over the doorways and boxes beside it.
    // While the warning stands HIDE is what the player wants: it gives way then to the boss alone, whose ring stands
    // over it, and stands whole over the green area and the player, where it faded just as the warning said HIDE.
    // And while the boss is near, or the player hides, HIDE with COME OUT and the HIDDEN chip over it only dim: faded
    // as far as over the green area, HIDE all but vanished as the boss walked up under it, just when it was wanted.
    const auto isHideNeeded = [game = Ref<GameManager>(game)] {
        return game && game->hud && game->hud->isHideNeeded();
    };
    const auto isWarned = [game = Ref<GameManager>(game)] {
        return game && game->hud && game->hud->dangerMark && game->hud->dangerMark->isActive();
    };
    kit::GivesWay& hide = givesWayToo(
        *screens.hideButton,
        [isWarned, game = Ref<GameManager>(game), camera = camera] {
            return isWarned() ? patchEdge() : whatMatters(game, camera, 1);
        },
        kButtonGivesWayAlpha);
    hide.isNeeded = isHideNeeded;
    hide.outlines = [isWarned, bossFigure = bossFigure, all = whatMattersShows()] {
        return isWarned() ? bossFigure() : all();
    };
    kit::GivesWay& hidden = givesWayToo(
        *screens.hiddenMark, [game = Ref<GameManager>(game), camera = camera] { return whatMatters(game, camera, 1); },
        kButtonGivesWayAlpha);
    hidden.isNeeded = isHideNeeded;
    hidden.outlines = whatMattersShows();
}

void Guides::fadeCarried() const {
    // What is carried, and its caption, fade over the green area that they send the player to, where the card stood
    // over the area it named, over the boss and the player, where they stood whole over the boss as it came, and over
    // what else matters, the boxes, the doorways and the patch's edge, as the buttons low down do. The well of what is
    // carried, which sends the player to the green area, takes a fine grid of its floor.
    // A well's plate fades only so far, and its rim and the box in it keep their strength, so that it still reads as a
    // slot, empty or full: faded further with all in it, a box of the rooms behind an empty well read as carried.
    for (Object* piece : {&*screens.icon->object().parent(), &*screens.secondSlot, &*screens.carryingCaption}) {
        kit::GivesWay& way = givesWayToo(
            *piece,
            [game = Ref<GameManager>(game), camera = camera] { return whatMatters(game, camera, kGreenShowsSteps); },
            piece == &*screens.carryingCaption ? kStickGivesWayAlpha : kWellGivesWayAlpha);
        way.outlines = whatMattersShows();
        if (piece == &*screens.carryingCaption) continue;
        for (const Ref<Object>& part : piece->children()) {
            const Ref<ui::Group> own =
                part->get<ui::Group>() ? part->get<ui::Group>() : Ref<ui::Group>(part->add<ui::Group>());
            own->unfadedBy = way.group;
        }
    }
}

std::function<std::vector<Rect>()> Guides::bossAndBoxes() const {
    return [bossFigure = bossFigure, camera = camera] {
        std::vector<Rect> outlines = bossFigure();
        for (const Rect& box : boxesShow(camera)) outlines.push_back(box);
        return outlines;
    };
}

std::function<std::vector<Rect>()> Guides::whatMattersShows() const {
    return [boxes = bossAndBoxes(), camera = camera] {
        std::vector<Rect> outlines = boxes();
        for (const Rect& carrier : friendsCarrying(camera)) outlines.push_back(carrier);
        return outlines;
    };
}

}  // namespace funfair::boxrace
