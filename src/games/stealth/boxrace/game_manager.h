#pragma once

#include "engine/scene/component.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::D {

class D_CameraHandle;
class D_CamMiniMap;
class D_InputHandle;
class D_ItemUI;
class D_LevelManager;
class D_Player;
class D_SupportItem;

enum class GameState { StartGame, WinGame, LoseGame };

/// The course of one level of the box race: the pre-start panel, the countdown, the race, and its one ending, which is
/// told to the shell two seconds later.
class D_GameManager : public Component {
public:
    static inline SoleInstance<D_GameManager> instance;

    /// From the ending to the shell's panel.
    static constexpr float kReportDelay = 2;
    static constexpr float kBoostedSpeed = 15;
    static constexpr float kMoreSeconds = 30;
    static constexpr int kMoreBots = 2;

    GameState gameState = GameState::StartGame;
    Ref<D_CameraHandle> cameraHandle;
    Ref<D_LevelManager> levelManager;
    Ref<D_InputHandle> inputHandle;
    Ref<D_ItemUI> itemUI;
    Ref<D_SupportItem> supportItem;
    Ref<D_Player> player;
    Ref<D_CamMiniMap> camMiniMap;

    /// The countdown has ended.
    bool isStartGame = false;
    /// The agents of bots and boss stand, and the HUD's clocks and the camera stop; the player still walks.
    bool isPause = false;
    /// A booster panel is open.
    bool isSupportItem = false;
    /// The player may carry two boxes.
    bool isDoubleItem = false;
    bool isUpSpeed = false;
    /// Boxes that the player carries, 0 to 2.
    int countItem = 0;

    void startGame();
    /// Ends the level. Only the first call of a level counts: it closes the game's panels, and the shell hears of it
    /// once.
    void finish(bool isWin);
    bool isOver() const { return gameState != GameState::StartGame; }

    // The boosters.
    void doubleItem();
    void upSpeed();
    void moreTime();
    void addBot();

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
};

}  // namespace funfair::D
