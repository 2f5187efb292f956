#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "games/action/imposter/camera_rig.h"
#include "games/action/imposter/monsters.h"
#include "shell/level/level_life.h"
#include "shell/util/sole_instance.h"

namespace funfair::imposter {

/// The course of a level: a crowd of monsters wanders an arena, and the player's monster must eat every one before the
/// clock runs out without being eaten.
class ImposterGame : public Component {
public:
    static inline SoleInstance<ImposterGame> instance;

    Ref<PlayerMonster> player;
    Ref<CameraRig> cameraRig;
    /// Seconds left.
    float timeLeft = 0;
    /// Only the second is made.
    std::vector<Template> maps;
    /// Wanderers still alive.
    int monstersLeft = 0;
    /// Spawn point i holds wanderer i.
    std::vector<Ref<Object>> spawnPoints;
    Template wandererTemplate;
    Ref<Object> wanderersHolder;
    /// Every live monster: the wanderers, then the player.
    std::vector<Ref<Monster>> monsters;
    /// A hint that goes at the first touch of play; the start panel; the hand.
    Ref<Object> tip, startPanel, hint;
    /// Where billboards stand, and which way they face.
    std::vector<Ref<Object>> billboardAnchors;
    Ref<ui::Label> clock, monstersLeftText;
    /// Says, in the moments between the end and the shell's panel, why the level was won or lost.
    Ref<ui::Label> verdict;
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> audioAdPlace;
    Ref<ui::Button> playButton, homeButton;
    Ref<Object> stickObject;

    void onPlay();
    void endLevel(bool isWin);
    void onMonsterEaten(Monster& other);
    /// The player has been eaten.
    void onPlayerEaten();
    void placeBillboards(const std::vector<Ref<Object>>& anchors);

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
    void onFrame() override;
    void spawnWanderers();
    /// The level is over: what tells how to play goes, and the stick.
    void hideHints();
    Routine finish(bool isWin);
};

}  // namespace funfair::imposter
