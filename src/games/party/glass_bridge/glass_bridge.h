#pragma once

#include "engine/render/camera.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "games/party/glass_bridge/my_drone.h"
#include "games/party/glass_bridge/player_manager.h"
#include "games/party/glass_bridge/set_up_bridge.h"
#include "shell/util/sole_instance.h"
#include "shell/wheel/booster.h"

namespace funfair::Bridge {

/// The wheel's skills, by the ids of their pieces.
enum Skill { kReveal = 1, kDrone = 2, kPortal = 3, kMoreTime = 4 };

/// The course of a level of the glass bridge: the start screen and its wheel, play, the skills, and the one report of
/// how the level ended.
class GlassBridge : public Component {
public:
    static constexpr float kMoreSeconds = 30;

    static inline SoleInstance<GlassBridge> instance;

    // Wired by the template.

    Ref<Object> UIMenu;
    Ref<PlayerManager> player;
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> recAdAudio;
    Ref<Booster> booster;
    Ref<SetUpBridge> setUpBridge;
    Ref<Portal> portal;
    Ref<MyDrone> myDrone;
    /// Where billboards stand.
    std::vector<Ref<Object>> admixPos;
    Ref<Camera> mainCam;
    /// How to jump, shown once play starts, until the first touch.
    Ref<Object> playHint;

    // The state of the level, for the rules and the pilot to read.

    /// The loss has been decided.
    bool isDefeat = false;
    /// The reveal skill is showing the safe path for good.
    bool isFlickerAll = false;

    void OnClickPlay();
    /// Uses the held skill, unless the level is over or its end is under way.
    void UseSkill();
    void ActiveDrone();
    void OnComplete();
    void OnLose();

private:
    void onCreate() override;
    void onFirstFrame() override;

    Routine DelayStart();
    Routine startBots();
    void placeBillboards();
    bool canUseSkill(int id) const;

    Task start_, bots_;
    bool hasReported_ = false;
};

}  // namespace funfair::Bridge
