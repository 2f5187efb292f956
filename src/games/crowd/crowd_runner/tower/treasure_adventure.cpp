/*
 * Runs the tower mode from entry to exit: it loads a level, turns drags into visits to rooms, and
 * ends the level in a win or a loss. Loading replaces the castle, and the theme if it changed, but
 * keeps one hero, who has to be out of the castle before it is destroyed. During play, onFrame
 * lets handleControl follow the pointer and hand a dropped hero to the room's heroEnterRoom. The
 * Ready state shuts off the drags and bars a second result, while routines wait for the animations
 * before the result screens appear.
 */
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

namespace funfair::crowd_runner::tower {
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
    // A second run would fit a size that has already been fitted and widen the view again.
    if (std::exchange(initialized, true)) return;
    const float size = mainCamera->orthographicSize;
    setOrthoCameraSize(2 * size * kDesignWidth / kDesignHeight, 2 * size, 0);
    // Taken after the fit, this puts the lower edge of the view at height -1 whatever the screen's
    // shape; a taller view grows upwards.
    offset.y = mainCamera->orthographicSize - 1;
}

void TowerCamera::setOrthoCameraSize(float width, float height, float duration) {
    const float aspect = mainCamera->aspect();
    const float design = width / height;
    // A screen narrower than the design gets a taller view, so that the full width still fits. For
    // a design of 0.5625, a half height of 5 and an aspect of 0.45, the size becomes 5 * 1.25 =
    // 6.25.
    setOrthoSize(aspect >= design ? height / 2 : height / 2 * design / aspect, duration);
}

void TowerCamera::setOrthoSize(float size, float duration) {
    // A running zoom would go on writing over a size set at once.
    orthoTween.kill();
    if (duration <= 0) {
        mainCamera->orthographicSize = size;
        return;
    }
    orthoTween = tween::orthographicSize(*mainCamera, size, duration);
}

void TowerCamera::resetCamera() {
    moving.kill();
    object().setPosition(offset);
}

void TowerCamera::moveToX(float x, float time, Callback<> onComplete) {
    // The target is measured from the offset, not from where the camera is now, so repeated calls
    // do not add up.
    moving = tween::move(object(), {offset.x + x, offset.y, offset.z}, time).ease(Ease::Linear).onComplete(onComplete);
}

int TreasureAdventure::level() {
    return std::max(1, GameResources::levelCommon());
}

int TreasureAdventure::themeIndex() const {
    // The inner max keeps the upper bound at 0 when there are no themes, since clamp needs bounds
    // in order.
    return std::clamp(crowd_runner::keys::treasureThemeId.get(), 0, std::max(0, static_cast<int>(themes.size()) - 1));
}

int TreasureAdventure::templateFor(int level, int count) {
    // Gives index 0 for an empty list too, so the caller needs at least one template.
    if (count < 3) return 0;
    // The first levels go through the templates in order: with 5 of them, levels 1 to 4 take
    // indexes 0 to 3, and from level 5 on one is drawn at random.
    if (level < count) return std::max(level, 1) - 1;
    return Random::below(1, count - 1) - 1;
}

void TreasureAdventure::initialize() {
    // loadLevel comes through here each time, but the wiring of the buttons must happen once.
    if (std::exchange(initialized, true)) return;
    // No theme has this index, so the first call of generateEnvironment builds one.
    shownTheme = -1;
    raida->manager = *this;
    cameraHandle->initialize();
    uiManager->initialize(*this);
}

void TreasureAdventure::enter() {
    crowd_runner::UiManager::instance->canvas->object().setActive(false);
    ShellUi::instance->inGameUi->closeText();
    showMode(true);
    loadLevel();
}

void TreasureAdventure::showMode(bool shown) {
    object().setActive(shown);
}

void TreasureAdventure::loadLevel() {
    crowd_runner::AudioManager::instance->play("MedievalBGM", true);
    initialize();
    // Set before onStart, where the in-game screen may clear it again to show its hint.
    isActive = true;
    isDragging_ = false;
    roomSelect_ = {};
    cameraHandle->resetCamera();
    generateEnvironment();

    // The hero lives on from level to level: it is taken out of the old level's room before that goes.
    raida->object().setParent(object());
    if (currentLevel_) currentLevel_->object().destroy();
    const std::vector<Template>& levels = levelContainer.levels;
    const int index = templateFor(level(), static_cast<int>(levels.size()));
    // Stored before it is initialized, because the level's objects may ask this class for the
    // current level while they are set up.
    currentLevel_ = instantiate(levels[index], object()).get<CastleLevel>();
    currentLevel_->initialize(*this);
    uiManager->onStart();
    FirebaseHelper::logEvent(fmt::format("tower_level_{:03}_play", level()));
}

void TreasureAdventure::generateEnvironment() {
    const int count = static_cast<int>(themes.size());
    const int stored = crowd_runner::keys::treasureThemeId.get();
    // winLevel raises the stored id without a limit, and this brings it round: with 4 themes, an
    // id of 4 becomes 0.
    if (stored >= count || stored < 0) crowd_runner::keys::treasureThemeId.set(0);
    const int index = themeIndex();
    // An unchanged theme is kept rather than built again.
    if (index == shownTheme) return;
    if (currentThemes) currentThemes->destroy();
    shownTheme = index;
    currentThemes = instantiate(themes[index], object());
}

void TreasureAdventure::onFrame() {
    if (gameState_ == GameState::Playing && isActive) handleControl();
}

void TreasureAdventure::handleControl() {
    const Camera& camera = *cameraHandle->mainCamera;
    const Vec2 pointer = Input::position();
    if (Input::wasPressed()) {
        isDragging_ = physics::raycast(camera.screenPointToRay(pointer), kRayLength, layerPlayer).has_value();
        // A hero in the middle of an animation cannot be picked up, even when the ray hits.
        if (raida->isInteracting) isDragging_ = false;
        if (isDragging_) funfair::AudioManager::instance->playOneShot("HeroPick", 1);
    }
    if (Input::wasReleased() && isDragging_) {
        isDragging_ = false;
        onRoomSelected();
        // A drop where no room was ever under the finger sends the hero back too, rather than leaving it in the air.
        CastleRoom* room = roomSelect_.get();
        // The room is the one found on an earlier frame, as the release is handled before this
        // frame's search.
        if (room && room->isValid()) {
            // The hero becomes the room's child first, because the objects met there place the
            // hero by local position.
            raida->moveToRoom(room);
            room->heroEnterRoom(*raida);
            uiManager->inGameUi->setActiveTutorial(false);
        } else {
            raida->moveToRoom(nullptr);
            funfair::AudioManager::instance->playOneShot("HeroBack", 1);
        }
        // Otherwise a drag that touches no room would end in the room of the drag before it.
        roomSelect_ = {};
    }
    if (!isDragging_) return;
    onSelectRoom();
    const Ray ray = camera.screenPointToRay(pointer);
    // Only a hit replaces the choice: a finger that slides off into empty space keeps the last
    // result, while a hit outside any room clears it.
    if (const auto hit = physics::raycast(ray, kRayLength, layerContact)) {
        roomSelect_ = hit->object().getInParents<CastleRoom>();
        if (roomSelect_ && roomSelect_->isValid()) roomSelect_->hover();
    }
    // Where the finger points on the plane in which the hero stands.
    const float along = ray.direction.z != 0 ? (kHeldZ - ray.origin.z) / ray.direction.z : 0;
    // A ray from z = -10 with direction (0, 0, 1) has to run 9 units to reach -1. One parallel to
    // the plane stays at its origin, which avoids a division by 0.
    const Vec3 point = ray.origin + ray.direction * along;
    raida->object().setPosition({point.x, point.y - kHeldBelow, kHeldZ});
}

void TreasureAdventure::winLevel() {
    // The first result counts: after a win or a loss the state is Ready, and later calls end here.
    if (gameState_ == GameState::Ready) return;
    switchGameState(GameState::Ready);
    isDragging_ = false;
    // Read before the increase below, so the event names the level that was won.
    const int won = level();
    FirebaseHelper::logEvent(fmt::format("tower_level_{:03}_win", won));
    GameResources::increaseLevel(LevelType::Common);
    // This tests the level to come: winning level 4 makes it 5 and moves the theme on, which is
    // seen at the next loadLevel.
    if (level() % kThemeEvery == 0)
        crowd_runner::keys::treasureThemeId.set(crowd_runner::keys::treasureThemeId.get() + 1);
    run(victory());
}

Routine TreasureAdventure::victory() {
    const Ref<Hero> hero = raida;
    co_await seconds(kTurnSeconds);
    co_await tween::rotateLocal(*hero->holder, {0, 180, 0}, kTurnSeconds);
    hero->characterAnimator().animator().crossFade("Victory", 0.1f);
    // The wait and the turn before this took 0.5 seconds each, so 2 remain of the 3 before the win
    // screen.
    co_await seconds(kWinScreenSeconds - 2 * kTurnSeconds);
    funfair::AudioManager::instance->playOneShot("level_completed", 1);
    hero->object().setParent(object());
    uiManager->onWin();
}

void TreasureAdventure::loseLevel() {
    // Hero::setHealth reports a loss on any call that ends at 0, so repeats have to be harmless
    // here.
    if (gameState_ == GameState::Ready) return;
    switchGameState(GameState::Ready);
    isDragging_ = false;
    FirebaseHelper::logEvent(fmt::format("tower_level_{:03}_lose", level()));
    run(defeat());
}

Routine TreasureAdventure::defeat() {
    // Leaves time for the fall to be seen before the screen covers it.
    co_await seconds(kLoseScreenSeconds);
    raida->object().setParent(object());
    uiManager->onLose();
}

void TreasureAdventure::backToMainGame() {
    // Entering again goes through loadLevel, so the level left here is not resumed.
    switchGameState(GameState::Ready);
    isDragging_ = false;
    raida->object().setParent(object());
    showMode(false);
    crowd_runner::UiManager::instance->canvas->object().setActive(true);
    // The run's menu shows the shell's level number until its run starts, as it did before the tower was opened.
    ShellUi::instance->inGameUi->levelText->setActive(true);
    crowd_runner::GameManager::instance->backToMainGame();
    crowd_runner::AudioManager::instance->play("BG1", true);
}

}  // namespace funfair::crowd_runner::tower
