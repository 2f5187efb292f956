#include "games/crowd/crowd_runner/tower/treasure_adventure.h"

#include "analytics/firebase_helper.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/tweens.h"
#include "foundation/settings/game_resources.h"
#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/keys.h"
#include "games/crowd/crowd_runner/tower/castle.h"
#include "games/crowd/crowd_runner/tower/hero.h"
#include "games/crowd/crowd_runner/tower/tower_ui.h"
#include "games/crowd/crowd_runner/ui_manager.h"
#include "shell/shell.h"
#include "shell/sound/audio_manager.h"

namespace funfair::Treasure {
namespace {

/// The design area that the camera keeps in view, as a portrait screen's.
constexpr float kDesignWidth = 720, kDesignHeight = 1280;
constexpr float kRayLength = 500;
/// The hero hangs this far under the finger, and in front of the rooms.
constexpr float kHeldBelow = 0.35f;
constexpr float kHeldZ = -1;
constexpr int kThemeEvery = 5;
constexpr float kTurnSeconds = 0.5f;
constexpr float kWinScreenSeconds = 3;
constexpr float kLoseScreenSeconds = 2;

}  // namespace

void TowerCamera::initialize() {
    if (std::exchange(initialized, true)) return;
    const float size = mainCamera->orthographicSize;
    SetOrthoCameraSize(2 * size * kDesignWidth / kDesignHeight, 2 * size, 0);
    offset.y = mainCamera->orthographicSize - 1;
}

void TowerCamera::SetOrthoCameraSize(float width, float height, float duration) {
    const float aspect = mainCamera->aspect();
    const float design = width / height;
    SetOrthoSize(aspect >= design ? height / 2 : height / 2 * design / aspect, duration);
}

void TowerCamera::SetOrthoSize(float size, float duration) {
    orthoTween.kill();
    if (duration <= 0) {
        mainCamera->orthographicSize = size;
        return;
    }
    orthoTween = tween::orthographicSize(*mainCamera, size, duration);
}

void TowerCamera::ResetCamera() {
    moving.kill();
    object().setPosition(offset);
}

void TowerCamera::MoveToX(float x, float time, Callback<> onComplete) {
    moving = tween::move(object(), {offset.x + x, offset.y, offset.z}, time).ease(Ease::Linear).onComplete(onComplete);
}

int TreasureAdventure::level() {
    return std::max(1, GameResources::levelCommon());
}

int TreasureAdventure::themeIndex() const {
    return std::clamp(MCR::keys::treasureThemeId.get(), 0, std::max(0, static_cast<int>(themes.size()) - 1));
}

int TreasureAdventure::templateFor(int level, int count) {
    if (count < 3) return 0;
    if (level < count) return std::max(level, 1) - 1;
    return Random::below(1, count - 1) - 1;
}

void TreasureAdventure::initialize() {
    if (std::exchange(initialized, true)) return;
    idxTheme = -1;
    raida->manager = *this;
    cameraHandle->initialize();
    uiManager->initialize(*this);
}

void TreasureAdventure::Enter() {
    MCR::UIManager::instance->canvas->object().setActive(false);
    ShellUi::instance->inGameUi->closeText();
    showMode(true);
    LoadLevel();
}

void TreasureAdventure::showMode(bool shown) {
    object().setActive(shown);
}

void TreasureAdventure::LoadLevel() {
    MCR::AudioManager::instance->play("MedievalBGM", true);
    initialize();
    isActive = true;
    isDragging_ = false;
    roomSelect_ = {};
    cameraHandle->ResetCamera();
    GenerateEnviroment();

    // The hero lives on from level to level: it is taken out of the old level's room before that goes.
    raida->object().setParent(object());
    if (currentLevel_) currentLevel_->object().destroy();
    const std::vector<Template>& levels = levelContainer.levels;
    const int index = templateFor(level(), static_cast<int>(levels.size()));
    currentLevel_ = instantiate(levels[index], object()).get<CastleLevel>();
    currentLevel_->initialize(*this);
    uiManager->onStart();
    FirebaseHelper::logEvent(fmt::format("tower_level_{:03}_play", level()));
}

void TreasureAdventure::GenerateEnviroment() {
    const int count = static_cast<int>(themes.size());
    const int stored = MCR::keys::treasureThemeId.get();
    if (stored >= count || stored < 0) MCR::keys::treasureThemeId.set(0);
    const int index = themeIndex();
    if (index == idxTheme) return;
    if (currentThemes) currentThemes->destroy();
    idxTheme = index;
    currentThemes = instantiate(themes[index], object());
}

void TreasureAdventure::onFrame() {
    if (gameState_ == GameState::PLAYING && isActive) HandleControl();
}

void TreasureAdventure::HandleControl() {
    const Camera& camera = *cameraHandle->mainCamera;
    const Vec2 pointer = Input::position();
    if (Input::wasPressed()) {
        isDragging_ = physics::raycast(camera.screenPointToRay(pointer), kRayLength, layerPlayer).has_value();
        if (raida->isInteracting) isDragging_ = false;
        if (isDragging_) funfair::AudioManager::instance->playOneShot("HeroPick", 1);
    }
    if (Input::wasReleased() && isDragging_) {
        isDragging_ = false;
        onRoomSelected();
        // A drop where no room was ever under the finger sends the hero back too, rather than leaving it in the air.
        CastleRoom* room = roomSelect_.get();
        if (room && room->IsValid()) {
            raida->MoveToRoom(room);
            room->HeroEnterRoom(*raida);
            uiManager->inGameUi->SetActiveTutorial(false);
        } else {
            raida->MoveToRoom(nullptr);
            funfair::AudioManager::instance->playOneShot("HeroBack", 1);
        }
        roomSelect_ = {};
    }
    if (!isDragging_) return;
    onSelectRoom();
    const Ray ray = camera.screenPointToRay(pointer);
    if (const auto hit = physics::raycast(ray, kRayLength, layerContact)) {
        roomSelect_ = hit->object().getInParents<CastleRoom>();
        if (roomSelect_ && roomSelect_->IsValid()) roomSelect_->Hover();
    }
    // Where the finger points on the plane in which the hero stands.
    const float along = ray.direction.z != 0 ? (kHeldZ - ray.origin.z) / ray.direction.z : 0;
    const Vec3 point = ray.origin + ray.direction * along;
    raida->object().setPosition({point.x, point.y - kHeldBelow, kHeldZ});
}

void TreasureAdventure::Victory() {
    if (gameState_ == GameState::READY) return;
    SwitchGameState(GameState::READY);
    isDragging_ = false;
    const int won = level();
    FirebaseHelper::logEvent(fmt::format("tower_level_{:03}_win", won));
    GameResources::increaseLevel(LevelType::Common);
    if (level() % kThemeEvery == 0) MCR::keys::treasureThemeId.set(MCR::keys::treasureThemeId.get() + 1);
    run(victory());
}

Routine TreasureAdventure::victory() {
    const Ref<Raida> hero = raida;
    co_await seconds(kTurnSeconds);
    co_await tween::rotateLocal(*hero->holder, {0, 180, 0}, kTurnSeconds);
    hero->characterAnimator().animator().crossFade("Victory", 0.1f);
    co_await seconds(kWinScreenSeconds - 2 * kTurnSeconds);
    funfair::AudioManager::instance->playOneShot("level_completed", 1);
    hero->object().setParent(object());
    uiManager->OnWin();
}

void TreasureAdventure::Defeat() {
    if (gameState_ == GameState::READY) return;
    SwitchGameState(GameState::READY);
    isDragging_ = false;
    FirebaseHelper::logEvent(fmt::format("tower_level_{:03}_lose", level()));
    DelayCallBack(kLoseScreenSeconds, {this, [this] {
                                           raida->object().setParent(object());
                                           uiManager->OnLose();
                                       }});
}

void TreasureAdventure::DelayCallBack(float duration, Callback<> callBack, Callback<> onUdate) {
    run(delayCallBack(duration, std::move(callBack), std::move(onUdate)));
}

Routine TreasureAdventure::delayCallBack(float duration, Callback<> callBack, Callback<> onUdate) {
    while (duration > 0) {
        onUdate();
        co_await nextFrame();
        duration -= Time::delta();
    }
    callBack();
}

void TreasureAdventure::BackToMainGame() {
    SwitchGameState(GameState::READY);
    isDragging_ = false;
    raida->object().setParent(object());
    showMode(false);
    MCR::UIManager::instance->canvas->object().setActive(true);
    // The run's menu shows the shell's level number until its run starts, as it did before the tower was opened.
    ShellUi::instance->inGameUi->levelText->setActive(true);
    MCR::GameManager::instance->BackToMainGame();
    MCR::AudioManager::instance->play("BG1", true);
}

}  // namespace funfair::Treasure
