#include "games/stealth/prophide/item_map.h"

#include "engine/tween/motion.h"
#include "games/stealth/prophide/in_game_screen.h"
#include "games/stealth/prophide/player_controller.h"
#include "games/stealth/prophide/ui_controller.h"
#include "shell/shell.h"

namespace funfair::HN {
namespace {

constexpr float kGateSeconds = 0.3f;
constexpr float kGateOpen = 140;
constexpr float kWaterFade = 0.1f;

}  // namespace

void ItemMap::Initialize(GameManager& manager) {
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
    AudioController::Instance->PlayOneShot("OpenDoor", 0.8f);
    tween::rotateLocal(*Gate, {0, kGateOpen, 0}, kGateSeconds).ease(Ease::Linear);
}

void ItemMap::closeGate() {
    AudioController::Instance->PlayOneShot("OpenDoor", 0.8f);
    tween::rotateLocal(*Gate, {0, 0, 0}, kGateSeconds).ease(Ease::Linear);
}

void ItemMap::changerWater(int id) {
    if (!meshWater) return;
    if (id != 0) return meshWater->crossFade("ChangerColorBan", kWaterFade);
    meshWater->crossFade("ChangerColor", kWaterFade);
    AudioController::Instance->PlayOneShot("Flush", 1, 1);
}

void TutLine::onFirstFrame() {
    posPlayer = GameManager::Instance()->playerController->object();
    auto& screen = *GameManager::Instance()->uiController->GetScreen<InGameScreen>(ScreenName::InGameScreen);
    handTut = screen.tapTut;
}

void TutLine::onFrame() {
    const Vec3 from = posPlayer->position() + Vec3(0, 1, 0);
    const Vec3 to = posTut->position();
    dis = glm::distance(from, to);
    lineRenderer->setPosition(from);
    lineRenderer->lookAt(to);
    lineRenderer->setLocalScale({1, 1, dis});
    const bool near = dis <= disMax;
    teddy->setActive(!near);
    handTut->setActive(near);
}

}  // namespace funfair::HN
