#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "games/action/imposter/ig_camera.h"
#include "games/action/imposter/ig_character.h"
#include "shell/util/sole_instance.h"

namespace funfair::IG {

/// The course of a level: a crowd of monsters wanders an arena, and the player's monster must eat every one before the
/// clock runs out without being eaten.
class ImposterGame : public Component {
public:
    static inline SoleInstance<ImposterGame> instance;

    /// What `gameState` holds.
    static constexpr float kWaiting = 0, kPlaying = 1, kOver = 2;

    Ref<IGPlayer> player;
    Ref<IGCameraHandle> cameraHandle;
    float gameState = kWaiting;
    /// Seconds left.
    float levelTime = 0;
    /// Only the second is made.
    std::vector<Template> maps;
    /// Wanderers still alive.
    int otherCount = 0;
    /// Spawn point i holds wanderer i.
    std::vector<Ref<Object>> posSpawns;
    Template otherGuy;
    Ref<Object> otherHolder;
    /// Every live monster: the wanderers, then the player.
    std::vector<Ref<IGCharacter>> otherGuys;
    /// A hint that goes at the first touch of play; the start panel; the hand.
    Ref<Object> startButton, playObj, handTut;
    /// Where billboards stand, and which way they face.
    std::vector<Ref<Object>> posAdmix;
    Ref<ui::Label> timeDisplay, countOtherTxt;
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> recAdAudio;
    Ref<ui::Button> btnStart, btnHome;
    Ref<Object> joyStick;

    void ClickOnStart();
    void EndGame(bool isWin);
    void OnOtherGuyDie(IGCharacter& other);
    /// The player has been eaten.
    void OnDead();
    void GenAdmix(const std::vector<Ref<Object>>& anchors);

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
    void onFrame() override;
    void spawnWanderers();
    /// The level is over: what tells how to play goes.
    void hideHints();
    Routine IEEndGame(bool isWin);
};

}  // namespace funfair::IG
