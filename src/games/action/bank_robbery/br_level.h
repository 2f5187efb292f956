#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/trail.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/action/bank_robbery/br_robbers.h"
#include "shell/util/sole_instance.h"

namespace funfair {

/// One kind of pile that a table can show.
struct MoneyBank_The {
    Ref<Object> moneyObject;
    int amountMoney = 0;
};

/// A money table: it puts out a pile, and another some time after the last was taken.
class BankManager : public Component {
public:
    Ref<BRGameController> controller;
    /// Its place in the controller's tables.
    int k = 0;
    std::vector<MoneyBank_The> moneyBanks;
    /// Of the pile out now; 0 while the table is empty.
    int amountMoney = 0;
    float timeDuration = 3;
    float m_timeDuration = 0;
    /// Empty.
    bool isPickup = true;

    void HandleMoneyBag();
    void TakeIt();

private:
    void onFrame() override;
};

class BRPlayerCanvas;
class BREnemyAI;

/// A robber's bag, whose size shows how full it is.
class BRMoneyController : public Component {
public:
    float maxAmountMoney = 100;
    int cur_amountMoney = 0;
    Ref<Object> moneyBag;
    /// The last pile offered was taken.
    bool isTakeIt = false;
    bool isPlayer = false;
    bool isEnemy = false;
    Ref<BRPlayerCanvas> plCV;
    Ref<BREnemyAI> EAI;

    void IncreaseMoney(int amount);
    void DecreaseMoney(int amount);
    void ResetMoneyBag();
    int GetCurAmountMoney() const { return cur_amountMoney; }

private:
    void onCreate() override { ResetMoneyBag(); }
    void showFullness();
};

/// One robber's line on the board.
class BRScoreUI : public Component {
public:
    Ref<ui::Label> nameText, scoreText;
    int id = 0;
    int currentScore = 0;
    std::string playerName;

    void UpdateText(int idx, const std::string& name, int score);
    void UpdateIndex(int idx);
};

/// The robbers' scores, best first.
class BRScoreBoard : public Component {
public:
    /// Siblings, whose order on the screen is their order here.
    std::vector<Ref<BRScoreUI>> scoreUis;

    void UpdateBoard(int id, const std::string& charName, int score);
};

/// Plays its clips by number, each on its own source.
class BRAudioManager : public Component {
public:
    std::vector<Ref<AudioSource>> sources;

    void PlaySound(int i);
    void stopSound(int i);
};

class BRGameController;

/// The count before play, the clock, the board and the home button.
class BRUIController : public Component {
public:
    int time = 0;
    int timeStart = 0;
    Ref<ui::Label> txt_Time;
    /// Its fill sweeps each second of the clock.
    Ref<ui::Image> roleImg;
    Colour red, white;
    float timeRoleImg = 1000;
    Ref<BRScoreBoard> scoreBoard;
    Ref<BRGameController> gctrl;
    Ref<ui::Label> txtTimeStart;
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> recAdAudio;
    Ref<ui::Button> home;
    /// The clock and its ring, hidden through the count before play, while the shell's level number stands there.
    Ref<Object> clockFace;

    void initialize(BRGameController& controller);

private:
    void onFrame() override;
    Routine countDown();
    Routine clock();

    RoutineSlot counting, ticking;
};

/// The player's overlay: what a pile or a fall did to the bag, and how full it is.
class BRPlayerCanvas : public Component {
public:
    Ref<ui::Label> statusMoney;
    /// Seconds that a line stays.
    float timeActive = 1;
    float m_timeActive = 0;
    Colour green, red;
    /// Shown until play begins.
    Ref<Object> tutorial;
    Ref<BRGameController> gc;
    Ref<ui::Image> fillMoney;
    Ref<BRMoneyController> plrMoney;
    /// The level's number is still to be closed.
    bool isShow = true;

    void ChangeStatusMoney(int amount);

private:
    void onCreate() override;
    void onFrame() override;
};

/// Follows the player from behind and above.
class BRCameraFollow : public Component {
public:
    Ref<Object> target;
    Vec3 cameraOffset{0, 15, -15};

    void initialize(BRGameController& controller);
    /// Comes down in front of the player for the end.
    void EndCamera();

private:
    void onLateFrame() override;

    Trail trail{.lag = Vec3(0.5f)};
};

/// The course of the one level: a start count, a minute of robbing, and a win for a player who leads the board.
class BRGameController : public Component {
public:
    static inline SoleInstance<BRGameController> instance;

    Ref<BRMapController> mapCtrl;
    Ref<BRAudioManager> audioManager;
    std::vector<Ref<BREnemyAI>> enemys;
    std::vector<Ref<BankManager>> bankManager;
    Ref<BRUIController> uiController;
    Ref<BRCameraFollow> cameraFollow;
    Ref<BRCharacterController> player;
    int playerStart = 0;
    /// Index for index with `checkMoneyInTable`.
    std::vector<Ref<Object>> tableMoneys;
    std::vector<bool> checkMoneyInTable;
    int timeGame = 60;
    int timeStart = 3;
    bool isStart = false;
    bool isGameOver = false;

    void OnFinishGame();
    /// Whether the player's line heads the board.
    bool isPlayerFirst() const;

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
    Routine EndGame(bool isWin);
};

}  // namespace funfair
