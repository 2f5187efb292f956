#include "games/stealth/houseescape/house.h"

#include "engine/physics/collider.h"
#include "engine/tween/motion.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/narrator.h"
#include "games/stealth/houseescape/play_screen.h"
#include "games/stealth/houseescape/player.h"
#include "games/stealth/houseescape/ui_manager.h"
#include "shell/level/level_life.h"

namespace funfair::houseescape {
namespace {

constexpr float kSwingSeconds = 0.5f;
constexpr float kQuarter = 90;

}  // namespace

void Item::initialize(GameManager& /*manager*/) {
    localScale_ = object().localScale();
    localPosition_ = object().localPosition();
    parent_ = object().parent();
    layer_ = object().layer();
    body->setKinematic(false);
    body->setUsesGravity(true);
}

void Item::pickUp(PlayerManager& /*player*/) {
    held_ = true;
    body->setKinematic(true);
    body->setUsesGravity(false);
    // What is in the hand neither stops the interaction ray, or it could never be dropped, nor the walker.
    setSolid(false);
    if (heldLayer) object().setLayerOfTree(*heldLayer);
    object().setLocalPose({.at = heldAt, .turn = heldTurn, .scale = heldScale});
}

void Item::drop(PlayerManager& /*player*/) {
    held_ = false;
    object().setParent(parent_, Keep::WorldPose);
    object().setLocalScale(localScale_);
    if (heldLayer) object().setLayerOfTree(layer_);
    setSolid(true);
    body->setKinematic(false);
    body->setUsesGravity(true);
}

void Item::setSolid(bool solid) {
    for (const Ref<Collider>& collider : object().getAllInChildren<Collider>(Search::IncludeInactive)) {
        collider->setEnabled(solid);
    }
}

void Key::initialize(GameManager& manager) {
    Item::initialize(manager);
    if (shape) shape->setLocalPose(lying);
    if (halo) halo->setActive(true);
    showInTheHand(false);
    sparkle->play();
}

void Key::showInTheHand(bool status) {
    for (const Ref<Object>& part : {heldPlate, heldHand}) {
        if (!part) continue;
        if (status) {
            part->setParent(object().parent());
        } else {
            part->setParent(object());
        }
        part->setActive(status);
    }
}

void Key::pickUp(PlayerManager& player) {
    Item::pickUp(player);
    if (shape) shape->setLocalPose({});
    if (halo) halo->setActive(false);
    // Beside it in the hand rather than on it, so that what measures the key in the hand measures the key.
    showInTheHand(true);
    sparkle->stop();
}

void Key::placeHeldPlate() {
    // Once the hand has set the key where it holds it: the plate stands square to the eye, round the key as drawn,
    // a little behind it, so that the key stays whole over it.
    const Ref<Camera> eye = Camera::main();
    if (!heldPlate || !heldPlate->isActive() || !isHeld() || !shape || !eye) return;
    Bounds drawn;
    for (const Ref<MeshRenderer>& part : shape->getAllInChildren<MeshRenderer>()) drawn.include(part->bounds());
    if (drawn.min.x > drawn.max.x) return;
    // Behind it along the line from the eye, so that it stays round the key as drawn, and the larger for being
    // further off.
    const Transform& view = eye->object();
    const Vec3 toKey = drawn.centre() - view.position();
    const float distance = glm::length(toKey);
    if (distance <= 0) return;
    // Its half width and height across the view, the key lying along it.
    Vec2 half(0);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at((corner & 1) ? drawn.max.x : drawn.min.x, (corner & 2) ? drawn.max.y : drawn.min.y,
                      (corner & 4) ? drawn.max.z : drawn.min.z);
        const Vec3 off = at - drawn.centre();
        half = glm::max(half, glm::abs(Vec2(glm::dot(off, view.right()), glm::dot(off, view.up()))));
    }
    const float behind = std::max(0.04f, glm::length(drawn.size()) / 2);
    // An oval hugging it with a margin of a fifth of its height, and of a fifth of its length at the ends, which the
    // eye sees the larger for being nearer: a round plate as wide as the key stood far below it, over the bottom edge.
    const Vec2 radii = (half + Vec2(0.2f * half.y) + Vec2(0.2f * half.x, 0)) * (distance + behind) / distance;
    heldPlate->setPosition(drawn.centre() + toKey / distance * behind);
    heldPlate->setRotation(view.rotation());
    heldPlate->setLocalScale(Vec3(radii, 1));
    // The glove holds the ring, the end towards the middle of the view, from under it, over the plate and a touch
    // behind the key, sized to the key as drawn, so that it reads as the player's own hand at any pose of the hand.
    if (heldHand) {
        const float size = kGloveSize * half.y;
        // Its face just behind the key's, the glove's depth being a little short of its height.
        const float back = std::min(kGloveDepth * size, behind * 0.9f);
        heldHand->setPosition(drawn.centre() - view.right() * (kRingAlong * half.x) -
                              view.up() * (kRingBelow * half.y) + toKey / distance * back);
        heldHand->setRotation(view.rotation());
        heldHand->setLocalScale(Vec3(size));
    }
}

void Key::drop(PlayerManager& player) {
    Item::drop(player);
    // Out of the hand, which held it on its side and tipped with the view, it falls level and lies flat, as a key let
    // go of does, keeping only the way it pointed across the floor; its body's rotation is held, so that it never
    // comes to stand on its end.
    object().setEuler({0, object().euler().y, 0});
    body->setRotationFrozen(true);
    body->setAngularVelocity(Vec3(0));
    if (shape) shape->setLocalPose(lying);
    if (halo) halo->setActive(true);
    showInTheHand(false);
    sparkle->play();
}

bool Usable::mayUse(PlayerManager* player) const {
    if (!neededItem) return true;
    return player && player->holds(neededItem.get());
}

void Door::initialize(GameManager& owner) {
    Usable::initialize(owner);
    startEuler_ = door->localEuler();
    isSwungClockwise_ = isClockwise;
    isOpen = false;
    isInteracting = false;
    audioPlayer = object().get<AudioPlayer>();
}

bool Door::admits(PlayerManager* player) {
    if (!player && neededItem) return false;
    if (mayUse(player)) return true;
    if (player && !hints.empty()) {
        // Said only while the door still cannot be used: once the needed thing is in hand, that it is locked is no
        // longer true, and the words below already tell the player to open it. And only while no other door has its
        // button: turned to the next door, its OPEN under "IT'S LOCKED!" read as if that door were the locked one.
        std::vector<Narrator::Line> lines;
        for (const std::string& hint : hints) {
            lines.push_back({hint, [player = Ref<PlayerManager>(*player), door = Ref<Door>(*this)] {
                                 if (!player || !door || door->mayUse(player.get())) return false;
                                 const Ref<Usable> shown = player->useShownFor;
                                 return !shown || shown.get() == door.get();
                             }});
        }
        UIManager::instance->findScreen<PlayScreen>(ScreenName::InGame)->narrator->showLines(std::move(lines));
    }
    return false;
}

void Door::useBy(PlayerManager* player) {
    if (!admits(player) || isInteracting) return;
    // Turned anticlockwise seen from above, the leaf swings towards the frame's back; so it swings clockwise, to the
    // front, away from one who stands behind it.
    if (!isOpen) isSwungClockwise_ = player ? object().toLocal(player->object().position()).z < 0 : isClockwise;
    swing(!isOpen);
}

void Door::swing(bool opening) {
    isOpen = opening;
    isInteracting = true;
    audioPlayer->playOneShot(opening ? openSound : closeSound, 1);
    const float way = (opening == isSwungClockwise_) ? -kQuarter : kQuarter;
    Vec3 to = door->localEuler();
    to.y += way;
    // Opening, the leaf stops nobody at once, so that it neither shoves one who stands in its sweep nor makes a pocket
    // against the wall that holds one who comes at it; shut, it stops all again once it is home.
    if (opening) setLeafSolid(false);
    // Seen to swing open whole, it then goes from further off the eye; swinging shut, it is seen again at once.
    if (!opening && leafFade) leafFade->nearReach.reset();
    turning_.kill();
    turning_ = tween::rotateLocal(*door, to, kSwingSeconds).onComplete({this, [this] {
                                                                            isInteracting = false;
                                                                            if (!isOpen) {
                                                                                stepOutOfTheLeaf();
                                                                                setLeafSolid(true);
                                                                            }
                                                                            if (isOpen && leafFade)
                                                                                leafFade->nearReach = openLeafReach;
                                                                        }});
}

void Door::stepOutOfTheLeaf() {
    PlayerManager* player = PlayerManager::instance.get();
    if (!player || !player->controller || !player->yawPivot) return;
    const Vec3 at = object().toLocal(player->object().position());
    const float reach = player->controller->radius() + kClearOfTheLeaf;
    const float leaf = object().toLocal(door->position()).z;
    if (at.x < opening.min.x - reach || at.x > opening.max.x + reach || std::abs(at.z - leaf) >= reach) return;
    const Vec3 facing = object().toLocal(player->object().position() + player->yawPivot->forward()) - at;
    const float side = facing.z != 0 ? std::copysign(1.0f, facing.z) : std::copysign(1.0f, at.z - leaf);
    player->object().setPosition(object().toWorld({at.x, at.y, leaf + side * reach}));
}

void Door::setLeafSolid(bool solid) {
    // A trigger still answers the interaction ray, so that an open door can be shut again.
    for (const Ref<Collider>& collider : door->getAllInChildren<Collider>(Search::IncludeInactive)) {
        collider->setTrigger(!solid);
    }
}

void Door::resetState() {
    turning_.kill();
    door->setLocalEuler(startEuler_);
    setLeafSolid(true);
    if (leafFade) leafFade->nearReach.reset();
    isSwungClockwise_ = isClockwise;
    isOpen = false;
    isInteracting = false;
}

void VictoryDoor::useBy(PlayerManager* player) {
    if (!admits(player)) return;
    isOpen = !isOpen;
    if (isOpen) swing(true);
    manager_->onWin();
}

void HidingPlace::useBy(PlayerManager* player) {
    if (!player) return;
    const bool wasUsed = std::exchange(used, !used);
    if (wasUsed) {
        // Out, facing as they looked through the slats: turned back to the room in one frame, the view jumped off what
        // they had watched, the stalker mostly, and they had to find it again.
        player->getOut(outsideSpot->position());
    } else {
        // In, facing the room, level, whichever way they faced its doors going in.
        player->hide(insideSpot->position());
        player->faceAlong(object().forward());
    }
}

void RoundKeepsakes::onFrame() {
    // Only as a round begins: the level grows with the win, and the ending still shows the round that was escaped.
    if (shownFor_ != 0 && !LevelLife::instance->isPlaying()) return;
    const int round = GameManager::currentLevel();
    if (round == shownFor_) return;
    shownFor_ = round;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i]) tokens[i]->setActive(static_cast<int>(i) + 1 < round);
    }
    const int uncounted = round - 1 - static_cast<int>(tokens.size());
    if (beyond) {
        beyond->object().setActive(uncounted > 0);
        beyond->text = "+" + std::to_string(uncounted);
    }
}

}  // namespace funfair::houseescape
