/*
 * Drives what the player sees and hears around a level: the overlay, the camera rig and the
 * sounds. Play starts when the overlay swaps its upgrade panel for the stick and the enemy count;
 * setBarFinish then takes each new count and opens the clear panel at zero. The overlay, the
 * camera and the boss ending read the game manager for the map or the stage, while the free
 * functions at the end let other code play a sound or shake the camera without holding a
 * reference.
 */
#include "games/brawler/hud.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "games/brawler/game_manager.h"
#include "games/brawler/map.h"
#include "games/brawler/player.h"
#include "shell/shell.h"

namespace funfair::brawler {
namespace {

const Vec3 kRestTilt(52, 0, 0);
constexpr float kTiltSeconds = 1;
constexpr float kGunRingPulse = 0.95f;

}  // namespace

void InGameUi::onFirstFrame() {
    joystickBackground->setActive(false);
    iconEnemyMission->setActive(false);
    panelUpgradeInfo->setActive(true);
    dragToHoldTutorial->setActive(true);
}

void InGameUi::startGame() {
    joystickBackground->setActive(true);
    joystick->setActive(true);
    iconEnemyMission->setActive(true);
    panelUpgradeInfo->setActive(false);
    ShellUi::instance->inGameUi->closeText();
    const Ref<MapController> map = GameManager::instance->mapController();
    // Without a map the count starts at 0, but the clear panel stays shut, as only setBarFinish
    // opens it.
    enemiesLeftText->text = std::to_string(map ? map->listEnemies.size() : 0);
}

void InGameUi::setBarFinish(int countEnemies) {
    enemiesLeftText->text = std::to_string(countEnemies);
    if (countEnemies > 0) return;
    Object& count = enemiesLeftText->object();
    count.setActive(false);
    const Ref<Object> parent = count.parent();
    // The third child, index 2, takes the place of the hidden count, so the parent needs at least
    // three children for anything to appear.
    if (parent && parent->childCount() > 2) parent->child(2).setActive(true);
    // A boss map is won where the boss falls: nobody walks out of it.
    const Ref<MapController> map =
        GameManager::instance ? GameManager::instance->mapController() : Ref<MapController>();
    // The wording is changed before the panel is switched on, so the boss text is there from its
    // first frame.
    const Ref<ui::Label> notice = panelLevelClear->getInChildren<ui::Label>();
    if (notice && map && map->gameMode == GameMode::Boss) notice->text = "BOSS DOWN! 🏆";
    panelLevelClear->setActive(true);
}

void InGameUi::updateInfoItemGun(float timer) {
    run(countDown(timer));
}

// Runs one step per frame until the time is used up. With a total of 10 and 7.5 seconds left, the
// ring is three quarters full and the label reads 8. A total of zero or less skips the loop, so
// the ring goes on and off in the same call.
Routine InGameUi::countDown(float total) {
    Object& ring = gunTimeRing->object();
    ring.setActive(true);
    if (ring.childCount() > 0) {
        // This pulse repeats back and forth with no end of its own; the kill after the loop is
        // what stops it.
        tween::scale(ring.child(0), kGunRingPulse, 0.25f).loops(-1, Loop::BackAndForth);
    }
    float left = total;
    while (left > 0) {
        gunTimeRing->fillAmount = total > 0 ? left / total : 0;
        timeExistItemsGun->text = std::to_string(maths::roundHalfAway(left));
        co_await nextFrame();
        left -= Time::delta();
    }
    if (ring.childCount() > 0) tween::kill(ring.child(0));
    ring.setActive(false);
}

void UIController::onFirstFrame() {
    btnHome = ShellUi::instance->homeButton;
    updateMoneyUI();
    AdAudioHelper::show(canvas, recAdAudio);
}

void UIController::updateMoneyUI() {
    if (moneyText) moneyText->text = std::to_string(ShellSettings::money.get());
}

void UIController::startGame() {
    inGameUi->startGame();
}

Routine UIController::delayShowPanelReward() {
    {
        const Ref<GameManager> game = GameManager::instance.get();
        // A level already won or lost stops here, which also keeps a second call from raising the
        // map counter twice.
        if (!game || game->isOver()) co_return;
        if (game->playerCharacter) game->playerCharacter->state = State::Win;
        GameManager::raiseMapCounter();
        game->decide(GameStage::GameCompleted);
    }
    co_await seconds(2);
    if (const Ref<GameManager> game = GameManager::instance.get()) game->gameCompleted();
}

void CameraController::onFirstFrame() {
    // The offset is taken from where the rig stands on its first frame, so rig and target must be
    // in place by then.
    if (target) offset = object().position() - target->position();
}

void CameraController::onLateFrame() {
    if (!target) return;
    const Ref<GameManager> game = GameManager::instance.get();
    if (game && game->gameStage == GameStage::GameCompleted) {
        Vec3 at = object().position();
        // Closes half of the sideways gap each frame: a gap of 8 becomes 4, then 2, then 1. Height
        // and depth stay as they were when the level was won.
        at.x += (target->position().x - at.x) / 2;
        object().setPosition(at);
        return;
    }
    FollowCamera::onLateFrame();
}

void CameraController::resetRotCamMainUD() {
    camMainRot_.kill();
    camMainRot_ = tween::rotate(cameraMain->object(), kRestTilt, kTiltSeconds);
}

// Keeps no handle to its tween, so resetRotCamMainUD cannot stop a tilt started here.
void CameraController::resetRotCamMain() {
    tween::rotate(cameraMain->object(), kRestTilt, kTiltSeconds);
}

void CameraController::lookAt(Vec3 point, float seconds) {
    tween::lookAt(cameraMain->object(), point, seconds);
}

void CameraController::doFieldOfview(float field, float time) {
    tween::field(*cameraMain, tween::Nothing, cameraMain->fieldOfView, field, time);
}

// The fourth argument is ignored, so the 90 that the free shakeCamera passes has no effect.
void CameraController::shakeCamera(float duration, float strength, int vibrato, float, bool fadeOut) {
    shake(*cameraMain, duration, strength, vibrato, fadeOut);
}

void CameraController::shake(Camera& camera, float duration, float strength, int vibrato, bool fadeOut) {
    tween::shakePosition(camera.object(), duration,
                         {.strength = Vec3(strength),
                          .perSecond = static_cast<float>(vibrato) / std::max(duration, 0.01f),
                          .fadeOut = fadeOut});
}

void AudioManager::playMusic() {
    if (!musicSource) return;
    musicSource->clip = audioMusic.sound;
    musicSource->loop = audioMusic.loops;
    musicSource->volume = audioMusic.volume;
    musicSource->play();
}

void AudioManager::stopMusic() {
    if (musicSource) musicSource->stop();
}

void AudioManager::playOneShot(int index) {
    // An index outside the list, or an entry with no clip, is silently skipped, so a scene may
    // leave sounds unset.
    if (!sfxSource || index < 0 || index >= std::ssize(audio) || !audio[index].sound) return;
    sfxSource->playOneShot(audio[index].sound, audio[index].volume);
}

void AudioManager::playClip(const AudioClipPtr& clip) {
    if (sfxSource && clip) sfxSource->playOneShot(clip);
}

void playSound(int index) {
    if (const Ref<AudioManager> sound = AudioManager::instance.get()) sound->playOneShot(index);
}

void shakeCamera(float duration, float strength, int vibrato, bool fadeOut) {
    if (const Ref<CameraController> rig = CameraController::instance.get()) {
        rig->shakeCamera(duration, strength, vibrato, 90, fadeOut);
    }
}

}  // namespace funfair::brawler
