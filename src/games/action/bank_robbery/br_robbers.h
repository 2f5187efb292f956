#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "shell/controls/joystick.h"
#include "shell/util/ragdoll.h"

namespace funfair {

class BRGameController;
class BRMoneyController;

/// The tags of what a robber runs into.
inline constexpr const char* kMoneyBankTag = "MoneyBank";
inline constexpr const char* kTruckTag = "Truck";
inline constexpr const char* kCarTag = "Obs";

/// What every robber has: a score line, a bag, and a body that a car knocks flat.
class BRCharacter : public Component {
public:
    /// Its line on the score board.
    int id = 0;
    std::string characterName;
    /// Money deposited so far.
    int currentMoney = 0;
    Ref<BRGameController> controller;
    Ref<BRMoneyController> moneyController;
    Ref<Animator> animator;
    /// The start point of its truck.
    Ref<Object> startPos;
    /// A point of its body, where it stands up again after a fall.
    Ref<Object> targetFollow;
    Ref<Ragdoll> ragdoll;

    virtual void initialize(BRGameController& gc);
    /// Adds the bag to the score.
    virtual void GrabMoney();
    /// Goes limp, each limb thrown along `direction` at a speed of its own.
    void knockFlat(Vec3 direction);
};

/// The player's robber, which walks where the stick points while a finger is down.
class BRCharacterController : public BRCharacter {
public:
    /// The player stays within these.
    static constexpr float kMostX = 10, kMostZ = 19;

    float speed = 6;
    Ref<Joystick> joystick;
    Ref<CharacterController> characterController;
    bool isPickup = false;
    /// May move.
    bool isRun = true;
    /// Knocked down, or still protected after it.
    bool isFall = false;

    void initialize(BRGameController& gc) override;
    void CharacterMovement();

private:
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void knockedDown(Object& car);
    Routine DelayRun();
    Routine DelayFall();

    RoutineSlot rising, guarding;
};

/// A rival: it walks to the bank, fills its bag at the nearest tables with money on them, walks back and deposits,
/// and waits at the road while its sensor sees a car, unless it is being careless.
class BREnemyAI : public BRCharacter {
public:
    /// How near counts as there.
    static constexpr float kThere = 0.2f;

    Ref<Object> bankPos;
    float speed = 3.5f;
    /// Held by its car sensor.
    bool isStop = true;
    bool isMoveBackTurck = false;
    bool isMoveToBank = false;
    /// Inside the bank, going from table to table.
    bool isCame = false;
    /// Has passed the entrance on the way back.
    bool moveTruck = false;
    Ref<Object> nextTarGet;
    bool isFalling = false;
    bool isSafe = false;

    void initialize(BRGameController& gc) override;
    void MoveToTarget(Object& target);
    /// The table with money on it that is nearest, or itself when no table has any.
    Object& NearestTarget();
    void MoveBackTruck();

private:
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    /// Takes what is on the table that it touches, if its bag has room.
    void touchTable(Object& table);
    Routine DelayStart();
    Routine DelayFalling();
    Routine DelaySafe();

    RoutineSlot starting, rising, guarding;
};

/// A rival's eye on the road: a ray along x through a point ahead of it.
class BREnemyAware : public Component {
public:
    Ref<BREnemyAI> ai;
    /// Half the length of the ray.
    float distance = 6;
    LayerMask obsLayer;
    bool checkCar = false;
    /// Careless for now: it walks on whatever comes.
    bool isNoob = false;
    float timeCheckNoob = 3;
    float m_timeCheckNoob = 0;

private:
    void onFrame() override;
};

/// A car, which drives to the end of its lane and waits there, switched off, to be used again.
class BRCar : public Component {
public:
    /// Its looks, one shown at a time.
    std::vector<Ref<Object>> skin;
    float speed = 9;
    Ref<Object> target;

    void MoveToTarget(Ref<Object> goal) { target = std::move(goal); }
    void ChangeSkin(int i);

private:
    void onCreate() override;
    void onFrame() override;
};

/// The road, with a lane each way, and the trucks.
class BRMapController : public Component {
public:
    Ref<Object> spawnPos01, targetPos01, spawnPos02, targetPos02;
    Template car;
    std::vector<Ref<BRCar>> cars;
    float spawnTime = 2;
    float m_spawnTime = 0;
    std::vector<Ref<Object>> startPoss, robberyCars, arrows;
    Ref<BRGameController> controller;

    void initialize(BRGameController& gc);
    void SpawnCar(Object& spawnPos, Object& targetPos, float eulerAngleY);
    void SpawnInWay01();
    void SpawnInWay02();

private:
    void onFrame() override;
};

}  // namespace funfair
