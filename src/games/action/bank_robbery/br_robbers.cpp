/*
 * Moves the robbers and the cars, and decides what happens when they touch. Every robber carries
 * money from the tables to its truck, and a car's hit empties the bag and throws the body down for
 * a while. The player is steered by the joystick, whereas a rival goes through its legs by flags:
 * to the bank, from table to table, and back. A separate sensor halts the rival through `isStop`.
 * The map sends cars down two lanes and takes them back into use once they have switched
 * themselves off.
 */
#include "games/action/bank_robbery/br_robbers.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "games/action/bank_robbery/br_level.h"

namespace funfair {
namespace {

constexpr int kThrow[] = {5, 9};
constexpr float kRiseSeconds = 2.5f;
// Counted from the knock, like the rise, so a robber has 4 - 2.5 = 1.5 seconds on its feet in
// which cars do nothing to it.
constexpr float kGuardSeconds = 4;
// Compared with a squared length. A direction this short gives no heading, so the robber keeps the
// one it has.
constexpr float kStill = 1e-10f;
constexpr int kFirstSkins = 5;
/// A car this near the end of its lane is there.
constexpr float kLaneEnd = 1;
// Places in the audio manager's `sources`, which have to agree with the same names in
// br_level.cpp.
enum Sound { kDeposit = 4, kTake = 5, kKnock = 7 };

/// The way a car pushes what it hits: along its nose.
Vec3 pushOf(const Object& car) {
    return car.right();
}

}  // namespace

void BRCharacter::initialize(BRGameController& gc) {
    controller = gc;
    currentMoney = 0;
    gc.uiController->scoreBoard->UpdateBoard(id, characterName, 0);
    ragdoll->recover();
}

void BRCharacter::knockFlat(Vec3 direction) {
    ragdoll->goLimp();
    for (const Ref<Rigidbody>& body : ragdoll->bodies) {
        body->setVelocity(direction * static_cast<float>(Random::inclusive(kThrow[0], kThrow[1])));
    }
}

// Leaves the bag as it is. The caller must empty it straight afterwards, or the same money would
// be scored again at the next deposit.
void BRCharacter::GrabMoney() {
    currentMoney += moneyController->GetCurAmountMoney();
    controller->uiController->scoreBoard->UpdateBoard(id, characterName, currentMoney);
}

void BRCharacterController::initialize(BRGameController& gc) {
    BRCharacter::initialize(gc);
    object().setPosition(startPos->position());
}

void BRCharacterController::onFrame() {
    // Nothing moves until the start count is over, though the robber already stands at its truck.
    if (!controller || !controller->isStart) return;
    if (controller->isGameOver) {
        animator->setFloat("Carry", 0);
        return;
    }
    isPickup = moneyController->GetCurAmountMoney() > 0;
    const bool isHeld = Input::isHeld();
    if (isHeld) CharacterMovement();
    animator->setBool("isRun", isHeld);
    animator->setFloat("Carry", isPickup ? 1 : 0);
}

void BRCharacterController::CharacterMovement() {
    if (!isRun) return;
    const Vec2 stick = joystick->direction();
    const Vec3 direction(stick.x, 0, stick.y);
    characterController->move(direction * speed * Time::delta());
    const Vec3 at = object().position();
    // Applied after the move, so a step that ends at x = 10.4 is brought back to 10, and the
    // height is held at 0.
    object().setPosition({std::clamp(at.x, -kMostX, kMostX), 0, std::clamp(at.z, -kMostZ, kMostZ)});
    if (maths::squaredLength(direction) > kStill) object().setForward(direction);
}

void BRCharacterController::onTriggerEnter(Collider& other) {
    Object& thing = other.object();
    if (thing.hasTag(kMoneyBankTag)) {
        BankManager& table = *thing.get<BankManager>();
        moneyController->IncreaseMoney(table.amountMoney);
        if (!moneyController->isTakeIt) return;
        // Has to come before `TakeIt`, which sets the amount to 0. An empty table makes no sound.
        if (table.amountMoney > 0) controller->audioManager->PlaySound(kTake);
        table.TakeIt();
    } else if (thing.hasTag(kTruckTag)) {
        if (moneyController->GetCurAmountMoney() > 0) controller->audioManager->PlaySound(kDeposit);
        GrabMoney();
        moneyController->ResetMoneyBag();
    } else if (thing.hasTag(kCarTag) && !isFall) {
        // `isFall` outlasts the time on the ground, so a car cannot knock the player down again
        // just after the rise.
        knockedDown(thing);
    }
}

void BRCharacterController::knockedDown(Object& car) {
    // Takes the exact content instead of resetting the bag, so that the overlay reports the loss:
    // a bag of 40 shows "-40$". An empty bag shows nothing.
    moneyController->DecreaseMoney(moneyController->GetCurAmountMoney());
    knockFlat(pushOf(car));
    controller->audioManager->PlaySound(kKnock);
    isRun = false;
    isFall = true;
    rising = run(DelayRun());
    guarding = run(DelayFall());
}

Routine BRCharacterController::DelayRun() {
    co_await seconds(kRiseSeconds);
    // The place is read while the body is still limp, then the robber is stood there, within the
    // same bounds as when walking.
    const Vec3 body = targetFollow->position();
    ragdoll->recover();
    object().setPosition({std::clamp(body.x, -kMostX, kMostX), 0, std::clamp(body.z, -kMostZ, kMostZ)});
    isRun = true;
}

Routine BRCharacterController::DelayFall() {
    co_await seconds(kGuardSeconds);
    isFall = false;
}

void BREnemyAI::initialize(BRGameController& gc) {
    BRCharacter::initialize(gc);
    object().setPosition(startPos->position());
    starting = run(DelayStart());
}

Routine BREnemyAI::DelayStart() {
    // `onFrame` does not look at `isStart` for rivals. This wait, as long as the start count, is
    // what holds them back.
    co_await seconds(static_cast<float>(controller->timeStart));
    isMoveToBank = true;
}

void BREnemyAI::onFrame() {
    if (!controller) return;
    if (controller->isGameOver) {
        animator->setBool("isRun", false);
        return;
    }
    animator->setFloat("Carry", moneyController->GetCurAmountMoney() > 0 ? 1 : 0);
    if (isMoveToBank) MoveToTarget(*bankPos);
    // Reaching the bank sets `isCame` in the call above, so the first table can be chosen in the
    // same frame. The choice is made again every frame, and a rival turns elsewhere when somebody
    // else empties its table.
    if (isCame && !isMoveBackTurck) {
        nextTarGet = NearestTarget();
        MoveToTarget(*nextTarGet);
    }
    if (isMoveBackTurck) MoveBackTruck();
}

void BREnemyAI::MoveToTarget(Object& target) {
    if (isFalling) return;
    if (isStop) {
        animator->setBool("isRun", false);
        return;
    }
    const Vec3 here = object().position();
    const Vec3 there = target.position();
    if (glm::distance(here, there) <= kThere) {
        animator->setBool("isRun", false);
        // Only a rival with room in its bag and not on its way home goes on to the tables.
        isCame = moneyController->cur_amountMoney < moneyController->maxAmountMoney && !isMoveBackTurck;
        isMoveToBank = false;
        return;
    }
    const Vec3 way = maths::normalised(there - here);
    // The step is cut to what is left, so it cannot overshoot: with 0.25 to go, a step of 0.35
    // becomes 0.25.
    object().setPosition(here + way * std::min(speed * Time::delta(), glm::distance(here, there)));
    const Vec3 flat = maths::flat(way);
    if (maths::squaredLength(flat) > kStill) object().setForward(flat);
    animator->setBool("isRun", true);
}

Object& BREnemyAI::NearestTarget() {
    const Vec3 here = object().position();
    Object* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < std::ssize(controller->tableMoneys); ++i) {
        // Tables keep these marks up to date themselves as piles come and go.
        if (!controller->checkMoneyInTable[i]) continue;
        const float distance = glm::distance(controller->tableMoneys[i]->position(), here);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = controller->tableMoneys[i].get();
        }
    }
    // Its own position is at distance 0, so `MoveToTarget` treats it as reached and the rival
    // stands and waits.
    return best ? *best : object();
}

void BREnemyAI::MoveBackTruck() {
    // The way home leads through the entrance first. The flag stays set once that is reached;
    // without it the rival would turn back as soon as it had left the entrance behind.
    if (glm::distance(object().position(), bankPos->position()) <= kThere) moveTruck = true;
    MoveToTarget(moveTruck ? *startPos : *bankPos);
    if (glm::distance(object().position(), startPos->position()) > kThere) return;
    // Score first, then empty the bag, then set the flags for another round.
    GrabMoney();
    moneyController->ResetMoneyBag();
    isMoveBackTurck = false;
    isMoveToBank = true;
    isCame = false;
    moveTruck = false;
}

void BREnemyAI::onTriggerEnter(Collider& other) {
    Object& thing = other.object();
    if (thing.hasTag(kCarTag)) {
        if (isFalling || isSafe) return;
        controller->audioManager->PlaySound(kKnock);
        isFalling = true;
        isSafe = true;
        // The bag is lost and the flags go back to the first leg, so after rising the rival sets
        // out for the bank again.
        moneyController->ResetMoneyBag();
        isMoveBackTurck = false;
        isMoveToBank = true;
        isCame = false;
        moveTruck = false;
        knockFlat(pushOf(thing));
        rising = run(DelayFalling());
        guarding = run(DelaySafe());
    } else if (thing.hasTag(kMoneyBankTag)) {
        touchTable(thing);
    }
}

void BREnemyAI::onTriggerStay(Collider& other) {
    // One that stands at a table when a pile comes back takes it, as if it had just come.
    Object& thing = other.object();
    if (!thing.hasTag(kMoneyBankTag) || isFalling) return;
    if (const Ref<BankManager> table = thing.get<BankManager>(); table && !table->isPickup) touchTable(thing);
}

void BREnemyAI::touchTable(Object& table) {
    BankManager& bank = *table.get<BankManager>();
    // A pile that fills the bag also turns the rival for home, inside this call.
    moneyController->IncreaseMoney(bank.amountMoney);
    if (moneyController->isTakeIt) bank.TakeIt();
}

Routine BREnemyAI::DelayFalling() {
    co_await seconds(kRiseSeconds);
    const Vec3 body = targetFollow->position();
    ragdoll->recover();
    // Only x and z come from the fallen body; the height stays that of the robber.
    object().setPosition({body.x, object().position().y, body.z});
    isFalling = false;
}

Routine BREnemyAI::DelaySafe() {
    co_await seconds(kGuardSeconds);
    isSafe = false;
}

void BREnemyAware::onFrame() {
    if (m_timeCheckNoob > 0) m_timeCheckNoob -= Time::delta();
    if (m_timeCheckNoob <= 0) {
        m_timeCheckNoob = timeCheckNoob;
        // Of the ten values, 8 and 9 count, so two rolls in ten make it careless. That lasts half
        // as long as a careful spell: 1.5 seconds instead of 3.
        isNoob = Random::inclusive(0, 9) > 7;
        if (isNoob) m_timeCheckNoob = timeCheckNoob * 0.5f;
    }
    // The ray starts one `distance` to the left and is two long: a sensor at x = 2 covers -4 to 8.
    const Vec3 from = object().position() - axis::right * distance;
    checkCar = physics::raycast({from, axis::right}, 2 * distance, obsLayer).has_value();
    ai->isStop = checkCar && !isNoob;
}

void BRCar::onCreate() {
    ChangeSkin(Random::below(0, std::ssize(skin)));
}

void BRCar::ChangeSkin(int i) {
    for (int each = 0; each < std::ssize(skin); ++each) skin[each]->setActive(each == i);
}

void BRCar::onFrame() {
    if (!target) return;
    const Vec3 here = object().position();
    const Vec3 there = target->position();
    if (glm::distance(here, there) > kLaneEnd) {
        object().setPosition(here + maths::normalised(there - here) * speed * Time::delta());
    } else {
        // Being switched off is also the sign by which `SpawnCar` finds a car to use again.
        object().setActive(false);
    }
}

void BRMapController::initialize(BRGameController& gc) {
    controller = gc;
    m_spawnTime = 0;
}

void BRMapController::onFrame() {
    // The controller is set in the game's first frame, and the start count is not checked, so cars
    // already drive during it.
    if (!controller || controller->isGameOver) return;
    if (m_spawnTime > 0) {
        m_spawnTime -= Time::delta();
        return;
    }
    SpawnInWay01();
    SpawnInWay02();
    m_spawnTime = spawnTime;
}

void BRMapController::SpawnInWay01() {
    // Each lane tosses its own coin, so a round brings no car, one or two. A car's nose is its
    // local x axis: 180 points it along negative x, 0 along positive x.
    if (Random::inclusive(1, 2) == 1) SpawnCar(*spawnPos01, *targetPos01, 180);
}

void BRMapController::SpawnInWay02() {
    if (Random::inclusive(1, 2) == 1) SpawnCar(*spawnPos02, *targetPos02, 0);
}

void BRMapController::SpawnCar(Object& spawnPos, Object& targetPos, float eulerAngleY) {
    const auto idle = std::ranges::find_if(cars, [](const Ref<BRCar>& each) { return !each->object().isActive(); });
    if (idle != cars.end()) {
        BRCar& reused = **idle;
        reused.target = targetPos;
        reused.object().setActive(true);
        reused.object().setPosition(spawnPos.position());
        reused.object().setEuler({0, eulerAngleY, 0});
        // A reused car draws from the first five looks at most, or from fewer if it has fewer.
        reused.ChangeSkin(Random::below(0, std::min<int>(kFirstSkins, std::ssize(reused.skin))));
        return;
    }
    // Made only when every car is on the road, so the list grows no longer than the most that were
    // ever needed at once.
    BRCar& made = *instantiate(car, object(), {.position = spawnPos.position()}).get<BRCar>();
    made.target = targetPos;
    made.object().setEuler({0, eulerAngleY, 0});
    cars.emplace_back(made);
}

}  // namespace funfair
