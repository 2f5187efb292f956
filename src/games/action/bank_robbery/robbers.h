#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "shell/controls/joystick.h"
#include "shell/util/ragdoll.h"

namespace funfair::bank_robbery {

class BankRobbery;
class CarriedCash;

/// The tags of what a robber runs into.
inline constexpr const char* kMoneyBankTag = "MoneyBank";
inline constexpr const char* kTruckTag = "Truck";
inline constexpr const char* kCarTag = "Obs";

/// What every robber has: a score line, a bag, and a body that a car knocks flat.
class Robber : public Component {
public:
    /// Its line on the score board.
    int id = 0;
    std::string robberName;
    /// Money deposited so far.
    int banked = 0;
    Ref<BankRobbery> controller;
    Ref<CarriedCash> cash;
    Ref<Animator> animator;
    /// The start point of its truck.
    Ref<Object> startPoint;
    /// A point of its body, where it stands up again after a fall.
    Ref<Object> followPoint;
    Ref<Ragdoll> ragdoll;

    virtual void initialize(BankRobbery& game);
    /// Adds the bag to the score.
    virtual void grabCash();
    /// Goes limp, each limb thrown along `direction` at a speed of its own.
    void knockFlat(Vec3 direction);
};

/// The player's robber, which walks where the stick points while a finger is down.
class PlayerRobber : public Robber {
public:
    /// The player stays within these.
    static constexpr float kMostX = 10, kMostZ = 19;

    float speed = 6;
    Ref<Joystick> joystick;
    Ref<CharacterController> characterController;
    bool isPickedUp = false;
    /// May move.
    bool canRun = true;
    /// Knocked down, or still protected after it.
    bool isRecovering = false;

    void initialize(BankRobbery& game) override;
    void walk();

private:
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void knockedDown(Object& car);
    Routine recover();
    Routine guardAfterFall();

    RoutineSlot rising_, guarding_;
};

/// A rival: it walks to the bank, fills its bag at the nearest tables with money on them, walks back and deposits,
/// and waits at the road while its sensor sees a car, unless it is being careless.
class RivalRobber : public Robber {
public:
    /// How near counts as there.
    static constexpr float kThere = 0.2f;

    Ref<Object> bank;
    float speed = 3.5f;
    /// Held by its car sensor.
    bool isWaiting = true;
    bool isGoingToTruck = false;
    bool isGoingToBank = false;
    /// Inside the bank, going from table to table.
    bool isAtTable = false;
    /// Has passed the entrance on the way back.
    bool isAtTruck = false;
    Ref<Object> nextTarget;
    bool isFalling = false;
    bool isSafe = false;

    void initialize(BankRobbery& game) override;
    void walkTo(Object& target);
    /// The table with money on it that is nearest, or itself when no table has any.
    Object& nearestTable();
    void walkToTruck();

private:
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    /// Takes what is on the table that it touches, if its bag has room.
    void touchTable(Object& table);
    Routine waitForTheCount();
    Routine recover();
    Routine guardAfterFall();

    RoutineSlot starting_, rising_, guarding_;
};

/// A rival's eye on the road: a ray along x through a point ahead of it.
class TrafficWatch : public Component {
public:
    Ref<RivalRobber> rival;
    /// Half the length of the ray.
    float distance = 6;
    LayerMask carLayer;
    bool isCarAhead = false;
    /// Careless for now: it walks on whatever comes.
    bool isCareless = false;
    float moodSeconds = 3;
    float moodLeft = 0;

private:
    void onFrame() override;
};

/// A car, which drives to the end of its lane and waits there, switched off, to be used again.
class Car : public Component {
public:
    /// Its looks, one shown at a time.
    std::vector<Ref<Object>> skins;
    float speed = 9;
    Ref<Object> target;

    void walkTo(Ref<Object> goal) { target = std::move(goal); }
    void setSkin(int i);

private:
    void onCreate() override;
    void onFrame() override;
};

/// The road, with a lane each way, and the trucks.
class Street : public Component {
public:
    Ref<Object> lane1Start, lane1End, lane2Start, lane2End;
    Template car;
    std::vector<Ref<Car>> cars;
    float spawnSeconds = 2;
    float spawnLeft = 0;
    std::vector<Ref<Object>> starts, trucks, arrows;
    /// The words on each marker that name the player's truck. They go when the level ends: the camera then comes down
    /// to the player, and they would stand huge across the end.
    std::vector<Ref<Object>> truckNames;
    Ref<BankRobbery> controller;

    void initialize(BankRobbery& game);
    void spawnCar(Object& from, Object& to, float yaw);
    void spawnInLane1();
    void spawnInLane2();

private:
    void onFrame() override;
};

}  // namespace funfair::bank_robbery
