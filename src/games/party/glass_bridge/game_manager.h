#pragma once

#include "engine/render/camera.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "games/party/glass_bridge/bridge.h"
#include "games/party/glass_bridge/drone.h"
#include "games/party/glass_bridge/player.h"
#include "shell/level/level_life.h"
#include "shell/util/sole_instance.h"
#include "shell/wheel/booster.h"

namespace funfair::glass_bridge {

/// The wheel's skills, by the ids of their pieces.
enum Skill { kReveal = 1, kDrone = 2, kPortal = 3, kMoreTime = 4 };

/// The course of a level of the glass bridge: the start screen and its wheel, play, the skills, and the one report of
/// how the level ended.
class GameManager : public Component {
public:
    static constexpr float kMoreSeconds = 30;

    static inline SoleInstance<GameManager> instance;

    // Wired by the template.

    Ref<Object> startScreen;
    Ref<Player> player;
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> recAdAudio;
    Ref<Booster> booster;
    Ref<Bridge> bridge;
    Ref<Portal> portal;
    Ref<Drone> myDrone;
    /// Where billboards stand.
    std::vector<Ref<Object>> billboardPlaces;
    Ref<Camera> camera;
    /// How to jump, shown once play starts, until the first touch.
    Ref<Object> playHint;

    // The state of the level, for the rules and the pilot to read.

    /// The loss has been decided.
    bool isDefeat = false;
    /// The reveal skill is showing the safe path for good.
    bool isFlickerAll = false;

    void onClickPlay();
    /// Uses the held skill, unless the level is over or its end is under way.
    void useSkill();
    void activateDrone();
    void onComplete();
    void onLose();

private:
    void onCreate() override;
    void onFirstFrame() override;

    Routine delayStart();
    Routine startBots();
    void placeBillboards();
    bool canUseSkill(int id) const;

    Task start_, bots_;
};

}  // namespace funfair::glass_bridge
