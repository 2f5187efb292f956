/*
 * Drives a map's zones, door and water. Setup leaves the zones inactive, and they come on only for
 * the second that a coroutine holds them active. The door and the water are started on their way
 * by a tween or a cross-fade, and the calls return at once.
 */
#include "games/stealth/prophide/item_map.h"

#include "engine/tween/motion.h"
#include "shell/shell.h"

namespace funfair::prophide {
namespace {

constexpr float kGateSeconds = 0.3f;
/// The door swings into the room: behind it there is too little room for its sweep, which would pass through the
/// dino waiting there.
constexpr float kGateOpen = -140;
constexpr float kWaterFade = 0.1f;

}  // namespace

void ItemMap::initialize(GameManager& manager) {
    gameManager = &manager;
    setZones(false);
    if (tutorialLine) tutorialLine->object().setActive(false);
    // A map set up after a decoy visit has been counted starts in this water state, without
    // waiting for a call to change it.
    if (GameManager::decoysVisited.get() > 0 && waterAnimator) waterAnimator->crossFade("NuocBan", kWaterFade);
}

void ItemMap::setZones(bool active) {
    for (const auto& zone : hidingZones) zone->object().setActive(active);
}

Routine ItemMap::switchZones() {
    setZones(true);
    co_await seconds(1);
    setZones(false);
}

void ItemMap::openGate() {
    AudioController::instance->playOneShot("OpenDoor", 0.8f);
    tween::rotateLocal(*gateDoor, {0, kGateOpen, 0}, kGateSeconds).ease(Ease::Linear);
}

void ItemMap::closeGate() {
    AudioController::instance->playOneShot("OpenDoor", 0.8f);
    // The angle is absolute, not a turn back by the opening angle, so the door must be modelled
    // shut at zero local rotation.
    tween::rotateLocal(*gateDoor, {0, 0, 0}, kGateSeconds).ease(Ease::Linear);
}

void ItemMap::changeWater(int id) {
    if (!waterAnimator) return;
    // Any id but 0 leaves here, so the flush sounds only for 0.
    if (id != 0) return waterAnimator->crossFade("ChangerColorBan", kWaterFade);
    waterAnimator->crossFade("ChangerColor", kWaterFade);
    AudioController::instance->playOneShot("Flush", 1, 1);
}

}  // namespace funfair::prophide
