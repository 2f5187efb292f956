#include "games/stealth/prophide/item_map.h"

#include "engine/tween/motion.h"
#include "shell/shell.h"

namespace funfair::HN {
namespace {

constexpr float kGateSeconds = 0.3f;
constexpr float kGateOpen = 140;
constexpr float kWaterFade = 0.1f;

}  // namespace

void ItemMap::initialize(GameManager& manager) {
    gameManager = &manager;
    setZones(false);
    if (tutLine) tutLine->object().setActive(false);
    if (GameManager::idTut.get() > 0 && meshWater) meshWater->crossFade("NuocBan", kWaterFade);
}

void ItemMap::setZones(bool active) {
    for (const auto& zone : zoneColliders) zone->object().setActive(active);
}

Routine ItemMap::switchZones() {
    setZones(true);
    co_await seconds(1);
    setZones(false);
}

void ItemMap::openGate() {
    AudioController::instance->playOneShot("OpenDoor", 0.8f);
    tween::rotateLocal(*Gate, {0, kGateOpen, 0}, kGateSeconds).ease(Ease::Linear);
}

void ItemMap::closeGate() {
    AudioController::instance->playOneShot("OpenDoor", 0.8f);
    tween::rotateLocal(*Gate, {0, 0, 0}, kGateSeconds).ease(Ease::Linear);
}

void ItemMap::changerWater(int id) {
    if (!meshWater) return;
    if (id != 0) return meshWater->crossFade("ChangerColorBan", kWaterFade);
    meshWater->crossFade("ChangerColor", kWaterFade);
    AudioController::instance->playOneShot("Flush", 1, 1);
}

}  // namespace funfair::HN
