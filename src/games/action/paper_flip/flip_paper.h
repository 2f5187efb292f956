#pragma once

#include "engine/ui/image.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair {
class AudioManager;
}

namespace funfair::FP {

class BotCtrl;
class PlayerCtrl;
class PowerBar;

/// The duel's manager: it moves the camera in, gives the player the first turn, and reports the knock-out once.
class FlipPaper : public Component {
public:
    /// Only `play` is ever set; the player throws only then.
    enum class GameState { play, pause, resume, None };

    static inline SoleInstance<FlipPaper> instance;

    Ref<AudioManager> audio;
    Ref<PlayerCtrl> player;
    Ref<BotCtrl> bot;
    /// The papers fly by physics, or along tweened paths with a drawn flip.
    bool usePhysic = true;
    GameState gameState = GameState::None;

    void startGame();
    /// Once, for whichever knock-out comes first.
    void OnGameWin();
    void OnGameLose();

private:
    static constexpr float kMusicVolume = 0.5f;

    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
    Routine win();
    Routine lose();

    bool isOver_ = false;
};

/// Three views: the opening one, the one over the paper for a throw, and the one beside the duellists for a slap.
class CameraCtrl : public Component {
public:
    static inline SoleInstance<CameraCtrl> instance;

    Ref<Object> startCam, posCam1, posCam2;
    /// Seconds that a move takes, and that it waits before it starts.
    float speed = 0.8f;
    float delay = 0.2f;

    void ResetCam();
    void Move2Throw(Callback<> done) { moveTo(*posCam1, std::move(done)); }
    void Move2Slap(Callback<> done) { moveTo(*posCam2, std::move(done)); }

private:
    void onCreate() override { instance.set(*this); }
    void onEnable() override { ResetCam(); }
    void moveTo(const Object& pose, Callback<> done);
};

/// The hit-point bar of whoever is being slapped, and the power bar.
class UICtrl : public Component {
public:
    static inline SoleInstance<UICtrl> instance;

    Ref<PowerBar> powerBar;
    Ref<Object> hpBar;
    Ref<ui::Image> hpFill;
    /// Tells how to throw until the first throw.
    Ref<Object> hint;

    void UpdateHpBar(float amount, bool active);

private:
    void onCreate() override { instance.set(*this); }
};

}  // namespace funfair::FP
