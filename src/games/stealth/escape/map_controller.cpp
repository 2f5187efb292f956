#include "games/stealth/escape/map_controller.h"

#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "engine/input/input.h"
#include "games/stealth/escape/enemy.h"
#include "games/stealth/escape/keys.h"
#include "games/stealth/escape/player_controller.h"
#include "games/stealth/escape/ui_controller.h"
#include "shell/shell.h"

namespace funfair::Escape {
namespace {

constexpr float kBillboardReach = 100;

}  // namespace

void MapController::onCreate() {
    instance.set(*this);
    player->Initalize(*this);
}

void MapController::onFirstFrame() {
    if (isTest) {
        LoadLevel(levelTest);
    } else {
        // Below 1 names no map: it plays the first.
        player->level = std::max(Keys::Level.get(), 1);
        LoadLevel(player->level);
        uiControl->txtLevel->text = fmt::format("LEVEL {}", player->level);
    }
    HandleEnviroment(player->level);
    player->levelmax = static_cast<int>(maps.size());
    AudioController::instance->playMusic("d1", 1, true);
}

void MapController::HandleEnviroment(int /*level*/) {
    // The light is the map's own: each brings the three-colour ambient of its mood. A fixed white one, set over it,
    // turned the night map into day and washed every map out.
}

int MapController::mapIndexOf(int level) const {
    const int count = static_cast<int>(maps.size());
    return level - 1 > count - 1 ? Random::below(0, count) : std::max(level - 1, 0);
}

void MapController::LoadLevel(int level) {
    stopRoutines();
    countdown.stop();
    if (currentMap) currentMap->destroy();

    Object& root = player->object();
    root.setRotation(maths::euler(0, 0, 0));
    root.child(1).setRotation(maths::euler(0, 0, 0));
    player->charObj->setRotation(maths::euler(0, 0, 0));
    player->isDead = false;
    player->isWin = false;

    const Map& map = maps[mapIndexOf(level)];
    currentMap = instantiate(map.map, object());
    const Ref<ObjectMap> objectMap = currentMap->get<ObjectMap>();
    if (objectMap) enemies = objectMap->enemies;
    time = map.time;
    showTime(time);
    isTimeLevel = true;
    if (objectMap) GenAdmix(objectMap->admixPositions);

    const Ref<Object> start = currentMap->find("PlayerPos");
    root.setPosition(start ? start->position() : player->startPos);
}

void MapController::showTime(float seconds) {
    const int whole = maths::truncate(seconds);
    uiControl->secondTime->text = fmt::format("{:02}", whole);
    uiControl->tickTime->text = fmt::format("{:02}", maths::truncate((seconds - whole) * 100));
}

void MapController::onFrame() {
    if (isTimeLevel && Input::wasPressed() && player->playerInput->active) onStart();
}

void MapController::onStart() {
    AudioController::instance->stopMusic();
    AudioController::instance->playMusic("d2", 0.8f, true);
    countdown.stop();
    countdown = run(DescreaseTime());
    isTimeLevel = false;
    Object& camera = *player->cameraa;
    camera.parent()->setPosition(player->camParentStart->position());
    camera.parent()->setRotation(player->camParentStart->rotation());
    camera.setPosition(player->camStart->position());
    camera.setRotation(player->camStart->rotation());
}

Routine MapController::DescreaseTime() {
    while (true) {
        co_await endOfFrame();
        if (player->isWin || player->isDead) continue;
        if (time > 0) {
            showTime(time);
            time -= Time::delta();
            continue;
        }
        uiControl->secondTime->text = "00";
        uiControl->tickTime->text = "00";
        AudioController::instance->playOneShot("gun 31", 1);
        player->Death(true);
        co_return;
    }
}

void MapController::GenAdmix(const std::vector<Ref<Object>>& posAdmix) {
    AdCanvasHelper::freeAll();
    AdCanvasHelper::onChangeCamera(mainCam);
    for (const Ref<Object>& spot : posAdmix) {
        const auto board =
            AdCanvasHelper::genAd(AdCanvasSize::Size6x5, "MapController", spot->position(), false, Vec3(0),
                                  mainCam->object(), kLookAlways, false, AdCanvasHelper::kNoProvider);
        if (board) board->object().setLocalScale(Vec3(1));
    }
    AdCanvasHelper::initClick(true, kBillboardReach, "");
}

}  // namespace funfair::Escape
