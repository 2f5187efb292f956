/*
 * Runs the things a level is played with: the boxes, the area they are stacked in, the map, its
 * doors and its dressing. A box settles at a random spot on its first frame, then passes between
 * pickUp and dropOnMap until GreenArea::stackBox gives it a slot, with isTaken and the colliders
 * kept in step. GreenArea::prepare has to run first, since without slots stackBox does nothing.
 * Filling the last slot finishes the level through the GameManager.
 */
#include "games/stealth/boxrace/items.h"

#include <cctype>

#include "engine/tween/motion.h"
#include "games/stealth/boxrace/boosters.h"
#include "games/stealth/boxrace/game_manager.h"
#include "games/stealth/boxrace/hud.h"
#include "games/stealth/boxrace/player.h"
#include "shell/sound/audio_controller.h"

namespace funfair::boxrace {
namespace {

const Vec3 kGhostDrop(0, -0.7f, 0);

}  // namespace

void MysteryBox::onFirstFrame() {
    if (!looks.empty()) {
        // One index tints both the box and its minimap mark, so the two match. With no looks
        // given, look stays 0 and the tints stay as made.
        look = Random::below(0, std::ssize(looks));
        meshRenderer->tint = looks[look];
        if (mapMark) mapMark->tint = looks[look];
    }
    collider = object().get<Collider>();
    isTaken = false;
    const Vec3 at = object().position();
    const float x = Random::range(minX->position().x, maxX->position().x);
    const float z = Random::range(minZ->position().z, maxZ->position().z);
    // Replaces the x and z at which the box was created, and keeps its height. The four bounding
    // objects must be set by now.
    object().setPosition({x, at.y, z});
}

void MysteryBox::pickUp(bool endsMarker) {
    isTaken = true;
    if (footprint) footprint->setActive(false);
    // Undoes the shift that dropOnMap gave the model. Before the first drop there is no rest
    // position stored and nothing to undo.
    if (modelRest_ && meshRenderer) meshRenderer->object().setLocalPosition(*modelRest_);
    if (collider) collider->setEnabled(false);
    if (meshCollider) meshCollider->setEnabled(false);
    if (!marker) return;
    if (endsMarker) {
        marker->destroy();
        marker = {};
        return;
    }
    // Carried off by a bot, the box is no longer there to be found: its marker, and its star on the minimap, wait
    // until it lies on the map again, so that nobody runs after a box in a bot's hands.
    marker->setActive(false);
    MiniMapCamera& minimap = *GameManager::instance->miniMapCamera;
    // Cleared only if the minimap points at this box; a mark on another box stays.
    if (minimap.markedBox == marker) minimap.markedBox = {};
}

void MysteryBox::refuse() {
    // Touches that come while the shake still runs do not start a second one over it.
    if (refusal.isRunning() || !meshRenderer) return;
    // A shake of the head, about its foot: no, not now.
    refusal = tween::shakeRotation(meshRenderer->object(), kRefusalSeconds, {.strength = {0, 25, 10}, .perSecond = 9});
}

void MysteryBox::dropOnMap(Object& parent) {
    Object& box = object();
    box.setParent(parent);
    const Vec3 at = box.position();
    // The height goes to 0 whatever the box was carried at; only x and z are kept.
    box.setPosition({at.x, 0, at.z});
    box.setLocalScale(Vec3(1));
    if (meshRenderer) {
        Object& model = meshRenderer->object();
        // Stored once, before the model is moved: a reading after that could take the floor
        // position for the rest position.
        if (!modelRest_) modelRest_ = model.localPosition();
        model.setPosition({at.x, 0, at.z});
    }
    box.setActive(true);
    if (collider) collider->setEnabled(true);
    if (meshCollider) meshCollider->setEnabled(true);
    if (footprint) footprint->setActive(true);
    isTaken = false;
    if (!marker) return;
    marker->setActive(true);
    marker->setPosition(box.position() + marker->get<BoxMarker>()->offset);
    MiniMapCamera& minimap = *GameManager::instance->miniMapCamera;
    // If another box was marked in the meantime, the minimap keeps that one.
    if (!minimap.markedBox) minimap.markedBox = marker;
}

// Sets up slots, places and ghosts for a level. There are never more slots than child objects, so
// the area may fill with fewer than the boxes asked for.
void GreenArea::prepare(int boxes) {
    nextSlot = 0;
    slotPoints.clear();
    const int slots = std::min(boxes, object().childCount());
    for (int i = 0; i < slots; ++i) slotPoints.emplace_back(object().child(i));
    drawnPlaces.clear();
    for (int i = 0; i < boxes && !boxPlaces.empty(); ++i) {
        const int drawn = Random::below(0, std::ssize(boxPlaces));
        drawnPlaces.push_back(boxPlaces[drawn]);
        // Taking the drawn place out of the list keeps two boxes from sharing one: 5 boxes from 8
        // places use 5 different ones and leave 3. With too few places drawnPlaces ends up shorter
        // than boxes, so LevelManager::startGame, which reads one for each box, needs a map with
        // enough of them.
        boxPlaces.erase(boxPlaces.begin() + drawn);
    }
    ghosts.clear();
    for (const Ref<Object>& slot : slotPoints) {
        Object& ghost = instantiate(ghostTemplate, slot, {.position = slot->position() + kGhostDrop});
        ghost.setActive(false);
        ghosts.emplace_back(ghost);
    }
}

void GreenArea::stackBox(Ref<MysteryBox> cube, std::string_view carrier, std::optional<Vec3> from) {
    // A missing box or a full area changes nothing, so the win below cannot be reached a second
    // time by a late delivery.
    if (!cube || nextSlot >= slotCount()) return;
    if (carrier == kYou) ++byPlayer;
    // Stacked, it is no longer there to be taken, however it came here.
    cube->isTaken = true;
    if (cube->footprint) cube->footprint->setActive(false);
    Object& box = cube->object();
    box.setActive(true);
    box.setParent(slotPoints[nextSlot]);
    // The box is put at rest in its slot first. With a starting point given, it is then moved back
    // there and hops to the slot's local zero, so both ways end in the same place.
    box.setLocalPosition(Vec3(0));
    box.setLocalRotation(Quat());
    box.setLocalScale(Vec3(1));
    if (cube->meshCollider) cube->meshCollider->setEnabled(true);
    if (from) {
        box.setPosition(*from);
        tween::jumpLocal(box, Vec3(0), kHopSeconds, {.height = 1.5f})
            .ease(Ease::OutQuad)
            .onComplete({this, [box = Ref<Object>(box)] {
                             // The box may be gone by the time the hop ends, so it is held by a
                             // Ref and checked.
                             if (box) tween::punchScale(*box, Vec3(0.3f), 0.3f);
                         }});
    } else {
        tween::punchScale(box, Vec3(0.3f), 0.3f);
    }
    // Told before nextSlot moves on, so during this call nextSlot is still the index of the slot
    // just filled.
    Hud::instance->addBox();
    if (ghosts[nextSlot]) ghosts[nextSlot]->setActive(false);
    nextSlot += 1;
    if (nextSlot < slotCount()) return;
    // The last box can land after the level has ended another way; finish is then not called
    // again.
    if (gameManager->isOver()) return;
    AudioController::instance->playOneShot("Win");
    // What the team did: a level won by friends while the player hid felt flat, the win unexplained.
    if (!carrier.empty()) {
        std::string who(carrier);
        // toupper is undefined for negative values, which a plain char may hold, hence the cast to
        // unsigned char first.
        for (char& letter : who) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        Hud::instance->showNotification(
            fmt::format("{} BROUGHT THE LAST BOX: THE TEAM WINS! YOU BROUGHT {} OF {}", who, byPlayer, nextSlot), 1, 1,
            1, 1);
    }
    gameManager->finish(true);
}

void GreenArea::showGhosts(bool isShow) {
    // Starts at nextSlot, so the ghosts of filled slots stay hidden.
    for (int i = nextSlot; i < std::ssize(ghosts); ++i) ghosts[i]->setActive(isShow);
}

void Map::initialize(Player& owner) {
    player = owner;
    // Gives each lamp its entry in lightReach, which switchLights writes by index; lamps added
    // later need this run again.
    lightReach.assign(lights.size(), 0);
    doorways.clear();
    // This search leaves inactive objects out, while the two below ask for them too, so doorways
    // can hold fewer entry volumes than doors does.
    for (const Ref<Door>& volume : object().getAllInChildren<Door>()) {
        if (!volume->isExit) doorways.push_back(volume);
    }
    doors = object().getAllInChildren<Door>(Search::IncludeInactive);
    hidingPlaces = object().getAllInChildren<HidingPlace>(Search::IncludeInactive);
}

void Map::onFrame() {
    if (player && !lights.empty()) switchLights();
}

void Map::switchLights() {
    const Vec3 at = player->object().position();
    for (int i = 0; i < std::ssize(lights); ++i) {
        lightReach[i] = glm::distance(lights[i]->position(), at);
        // The distance counts height as well, and the limit itself is dark: at 14, a lamp 13.9
        // away is lit and one exactly 14 away is not.
        lights[i]->setActive(lightReach[i] < lightDistance);
    }
}

void Map::remove(const MysteryBox& box) {
    std::erase_if(boxes, [&](const Ref<MysteryBox>& lying) { return lying.get() == &box; });
    // With no box left lying there is nothing to find, so the button goes.
    if (boxes.empty()) Hud::instance->findBoxButton->object().setActive(false);
}

Vec3 Map::randomWaypoint() const {
    // A map without waypoints answers with the world's origin, as there is nothing to pick from.
    if (waypoints.empty()) return Vec3(0);
    return Random::pick(waypoints)->position();
}

bool Door::isWalker(const Collider& other) {
    return other.hasTag("Player") || other.hasTag("Enemy") || other.hasTag("Bot");
}

void Door::onTriggerEnter(Collider& other) {
    if (isExit || !isWalker(other)) return;
    open();
}

void Door::onTriggerStay(Collider& other) {
    if (isExit || !isWalker(other)) return;
    // Shut, and its way blocked again: someone who stands in the doorway would wait at it for ever.
    const bool isShut =
        std::ranges::any_of(colliders, [](const Ref<Collider>& blocking) { return blocking && blocking->isEnabled(); });
    if (isShut) open();
}

void Door::open() {
    // The way is free at once, before the leaf has turned, so a walker need not wait out the
    // swing.
    for (const Ref<Collider>& blocking : colliders) blocking->setEnabled(false);
    tween::rotateLocal(*door, {0, angle, 0}, kSwingSeconds).ease(Ease::Linear);
    isOpen = true;
    isClose = false;
}

void Door::onTriggerExit(Collider& other) {
    if (!isExit || !isWalker(other)) return;
    tween::rotateLocal(*door, {0, 0, 0}, kSwingSeconds)
        .ease(Ease::Linear)
        .onComplete({this, [this] {
                         // Blocks the way only when the leaf is home; for the kSwingSeconds before
                         // that one can still pass, and isClose is true.
                         for (const Ref<Collider>& blocking : colliders) blocking->setEnabled(true);
                         isClose = false;
                     }});
    isOpen = false;
    isClose = true;
}

void GiftPile::onFirstFrame() {
    if (giftTemplates.empty()) return;
    const int kind = Random::below(0, std::ssize(giftTemplates));
    Object& gift = instantiate(giftTemplates[kind], object());
    // The kind chooses the list: 0 the first, 1 the second, any higher one the third. If that list
    // is empty, the present keeps the look of its template.
    const std::vector<Colour>& looks = kind == 0 ? firstLooks : kind == 1 ? secondLooks : thirdLooks;
    if (!looks.empty()) gift.get<DecoyBox>()->initialize(Random::pick(looks));
}

}  // namespace funfair::boxrace
