#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/util/follow_camera.h"
#include "shell/util/sole_instance.h"

namespace funfair::brawler {

/// The in-level overlay: the upgrade panel and the drag hint before play, then the stick and the enemies left, and
/// a ring while a timed gun lasts.
class InGameUi : public Component {
public:
    Ref<ui::Label> enemiesLeftText;
    Ref<ui::Label> timeExistItemsGun;
    Ref<Object> panelLevelClear;
    Ref<Object> iconEnemyMission;
    Ref<ui::Image> gunTimeRing;
    Ref<Object> joystick;
    Ref<Object> joystickBackground;
    Ref<Object> panelUpgradeInfo;
    Ref<Object> dragToHoldTutorial;

    void startGame();
    void setBarFinish(int countEnemies);
    void updateInfoItemGun(float timer);

private:
    void onFirstFrame() override;
    Routine countDown(float total);
};

/// The root of the HUD.
class UIController : public Component {
    void onCreate() override { instance.set(*this); }

public:
    static inline SoleInstance<UIController> instance;

    Ref<ui::Canvas> canvas;
    /// Where an audio advertisement may show its icon.
    Ref<ui::Box> recAdAudio;
    /// The shell's home button.
    Ref<ui::Button> btnHome;
    Ref<ui::Label> moneyText;
    Ref<InGameUi> inGameUi;

    void updateMoneyUI();
    void startGame();
    /// The end of a boss map, run by the fallen boss: the level is won at once, and reported two seconds later.
    static Routine delayShowPanelReward();
    Object& hud() const { return inGameUi->object(); }

private:
    void onFirstFrame() override;
};

/// The camera rig, which follows the player at the offset it was built at, tilts, zooms and shakes. Once the level is
/// won it only keeps the player across the screen, for the dance.
class CameraController : public FollowCamera {
    void onCreate() override { instance.set(*this); }

public:
    static inline SoleInstance<CameraController> instance;

    Ref<Camera> cameraMain;

    /// Tilts back to rest; the one that this starts replaces the last.
    void resetRotCamMainUD();
    void resetRotCamMain();
    void doFieldOfview(float field, float time);
    void shakeCamera(float duration, float strength, int vibrato, float randomness, bool fadeOut);
    /// The same shake of any camera.
    static void shake(Camera& camera, float duration, float strength, int vibrato, bool fadeOut);
    /// Turns the view towards a point over this long.
    void lookAt(Vec3 point, float seconds);

private:
    void onFirstFrame() override;
    void onLateFrame() override;
    Tween camMainRot_;
};

/// One sound of the list.
struct Audio {
    AudioClipPtr sound;
    float volume = 1;
    bool loops = false;
};

/// The brawler's sounds, by index.
enum Sound {
    kSoundPlayerDeath = 0,
    kSoundDeath = 1,
    /// A shot that lands on an enemy.
    kSoundHit = 2,
    kSoundPickUp = 3,
    kSoundDash = 4,
    kSoundSuitcase = 5,
    kSoundCoin = 6,
    kSoundDoorClose = 7,
    kSoundMelee = 8,
    kSoundHurt = 9,
    kSoundStart = 10,
    kSoundDoorOpen = 11,
    kSoundUpgrade = 12,
    kSoundBomb = 13,
    kSoundComplete = 14,
    kSoundCount
};

/// The brawler's own music and effects. They play whatever the shell's switches say.
class AudioManager : public Component {
    void onCreate() override { instance.set(*this); }

public:
    static inline SoleInstance<AudioManager> instance;

    std::vector<Audio> audio;
    Audio audioMusic;
    Ref<AudioSource> musicSource;
    Ref<AudioSource> sfxSource;

    void playMusic();
    void stopMusic();
    void playOneShot(int index);
    /// A clip of a gun, on the effect source.
    void playClip(const AudioClipPtr& clip);
};

/// Plays sound `index` of the running game, if there is one.
void playSound(int index);
/// Shakes the running game's camera, if there is one.
void shakeCamera(float duration, float strength, int vibrato, bool fadeOut);

}  // namespace funfair::brawler
