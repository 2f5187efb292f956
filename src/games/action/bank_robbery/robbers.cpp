/*
 * Moves the robbers and the traffic frame by frame and settles what happens when they touch.
 * Robbers and street do nothing until initialize has given them their controller. Triggers then
 * move money between tables, bag and score, or start a knockdown, which runs two timed routines
 * side by side: one stands the robber up, the other ends its protection. Rivals are steered by
 * flags that walkTo, walkToTruck and the triggers change, while TrafficWatch holds them through
 * `isWaiting`. Street keeps its cars in a list and uses a switched-off one again before it makes
 * another.
 */
#include "games/action/bank_robbery/robbers.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "games/action/bank_robbery/bank_robbery.h"

namespace funfair::bank_robbery {
namespace {

constexpr int kThrow[] = {5, 9};
constexpr float kRiseSeconds = 2.5f;
constexpr float kGuardSeconds = 4;
// Compared with a squared length, so it stands for a length of 0.00001. Anything shorter has no
// usable direction to face.
constexpr float kStill = 1e-10f;
constexpr int kFirstSkins = 5;
/// A car this near the end of its lane is there.
constexpr float kLaneEnd = 1;
enum Sound { kDeposit = 4, kTake = 5, kKnock = 7 };

/// The way a car pushes what it hits: along its nose.
Vec3 pushOf(const Object& car) {
    // The nose is local +x, so a car in lane 1, turned by 180, pushes towards -x. The spawn yaw
    // thus decides the throw as well as the look.
    return car.right();
}

}  // namespace

// The score board must already hang on the game's hud, as the score is written at once.
void Robber::initialize(BankRobbery& game) {
    controller = game;
    banked = 0;
    game.hud->scoreBoard->setScore(id, robberName, 0);
    ragdoll->recover();
}

void Robber::knockFlat(Vec3 direction) {
    ragdoll->goLimp();
    for (const Ref<Rigidbody>& body : ragdoll->bodies) {
        body->setVelocity(direction * static_cast<float>(Random::inclusive(kThrow[0], kThrow[1])));
    }
}

// Leaves the bag as it is. The caller must reset the bag straight afterwards, or the same money is
// banked again on the next visit.
void Robber::grabCash() {
    banked += cash->carriedAmount();
    controller->hud->scoreBoard->setScore(id, robberName, banked);
}

void PlayerRobber::initialize(BankRobbery& game) {
    Robber::initialize(game);
    object().setPosition(startPoint->position());
}

void PlayerRobber::onFrame() {
    if (!controller || LevelLife::instance->isReady()) return;
    if (LevelLife::instance->isDecided()) {
        animator->setFloat("Carry", 0);
        return;
    }
    isPickedUp = cash->carriedAmount() > 0;
    const bool isHeld = Input::isHeld();
    if (isHeld) walk();
    animator->setBool("isRun", isHeld);
    animator->setFloat("Carry", isPickedUp ? 1 : 0);
}

void PlayerRobber::walk() {
    if (!canRun) return;
    const Vec2 stick = joystick->direction();
    const Vec3 direction(stick.x, 0, stick.y);
    // The controller moves first, so that walls can stop the robber; the clamp then keeps it
    // within the bounds and on the ground. An x of 10.3 becomes 10, and y goes back to 0.
    characterController->move(direction * speed * Time::delta());
    const Vec3 at = object().position();
    object().setPosition({std::clamp(at.x, -kMostX, kMostX), 0, std::clamp(at.z, -kMostZ, kMostZ)});
    if (maths::squaredLength(direction) > kStill) object().setForward(direction);
}

void PlayerRobber::onTriggerEnter(Collider& other) {
    Object& thing = other.object();
    if (thing.hasTag(kMoneyBankTag)) {
        CashTable& table = *thing.get<CashTable>();
        // The amount must be read before the table is emptied. A bag that does not take the pile
        // leaves it lying there.
        cash->add(table.amount);
        if (!cash->isTaking) return;
        if (table.amount > 0) controller->sounds->play(kTake);
        table.empty();
    } else if (thing.hasTag(kTruckTag)) {
        if (cash->carriedAmount() > 0) controller->sounds->play(kDeposit);
        grabCash();
        cash->reset();
    } else if (thing.hasTag(kCarTag) && !isRecovering) {
        knockedDown(thing);
    }
}

void PlayerRobber::knockedDown(Object& car) {
    cash->remove(cash->carriedAmount());
    knockFlat(pushOf(car));
    controller->sounds->play(kKnock);
    canRun = false;
    isRecovering = true;
    // Both clocks start at the hit. The player stands up after 2.5 seconds and is protected until
    // 4, which leaves 1.5 seconds to get off the road. As rising comes first, no second fall can
    // begin while one is still under way.
    rising_ = run(recover());
    guarding_ = run(guardAfterFall());
}

Routine PlayerRobber::recover() {
    co_await seconds(kRiseSeconds);
    const Vec3 body = followPoint->position();
    ragdoll->recover();
    // The throw can carry the body past the edge, so the place is clamped as in walk: a body at x
    // 11.4 gets up at 10.
    object().setPosition({std::clamp(body.x, -kMostX, kMostX), 0, std::clamp(body.z, -kMostZ, kMostZ)});
    canRun = true;
}

Routine PlayerRobber::guardAfterFall() {
    co_await seconds(kGuardSeconds);
    isRecovering = false;
}

void RivalRobber::initialize(BankRobbery& game) {
    Robber::initialize(game);
    object().setPosition(startPoint->position());
    starting_ = run(waitForTheCount());
}

Routine RivalRobber::waitForTheCount() {
    co_await seconds(static_cast<float>(controller->countSeconds));
    // Until this flag is set no branch of onFrame walks, so the rival stands at its start point
    // through the count.
    isGoingToBank = true;
}

void RivalRobber::onFrame() {
    if (!controller) return;
    if (LevelLife::instance->isDecided()) {
        animator->setBool("isRun", false);
        return;
    }
    animator->setFloat("Carry", cash->carriedAmount() > 0 ? 1 : 0);
    if (isGoingToBank) walkTo(*bank);
    // Reaching the bank sets `isAtTable` within walkTo, so the rival can turn to its first table
    // in the same frame. The nearest table is chosen anew each frame, as others may empty it on
    // the way.
    if (isAtTable && !isGoingToTruck) {
        nextTarget = nearestTable();
        walkTo(*nextTarget);
    }
    if (isGoingToTruck) walkToTruck();
}

void RivalRobber::walkTo(Object& target) {
    if (isFalling) return;
    if (isWaiting) {
        animator->setBool("isRun", false);
        return;
    }
    const Vec3 here = object().position();
    const Vec3 there = target.position();
    if (glm::distance(here, there) <= kThere) {
        animator->setBool("isRun", false);
        // Runs on arrival at any target, bank, table or start point. A rival with room left goes
        // on among the tables; one that is full or heading home does not.
        isAtTable = cash->carried < cash->capacity && !isGoingToTruck;
        isGoingToBank = false;
        return;
    }
    const Vec3 way = maths::normalised(there - here);
    // The step is cut to what is left, so that a slow frame cannot overshoot: at 3.2 a second, a
    // frame of 0.1 seconds would go 0.32, but with 0.25 left it goes 0.25.
    object().setPosition(here + way * std::min(speed * Time::delta(), glm::distance(here, there)));
    const Vec3 flat = maths::flat(way);
    if (maths::squaredLength(flat) > kStill) object().setForward(flat);
    animator->setBool("isRun", true);
}

Object& RivalRobber::nearestTable() {
    const Vec3 here = object().position();
    Object* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < std::ssize(controller->tableCash); ++i) {
        // The two lists share the table's index, so they must be filled in the same order. On
        // equal distances the lower index wins.
        if (!controller->isCashOnTable[i]) continue;
        const float distance = glm::distance(controller->tableCash[i]->position(), here);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = controller->tableCash[i].get();
        }
    }
    // Walking to itself is a distance of 0, which walkTo counts as arrived, so the rival stands
    // and looks again next frame.
    return best ? *best : object();
}

void RivalRobber::walkToTruck() {
    // The way home goes by the bank's point first and only then to the start point. The flag stays
    // set once that point is reached; without it the rival would turn back as soon as it had
    // walked on.
    if (glm::distance(object().position(), bank->position()) <= kThere) isAtTruck = true;
    walkTo(isAtTruck ? *startPoint : *bank);
    // A rival deposits by its distance from the start point, not by a trigger as the player does.
    // The flags are then set for a new round.
    if (glm::distance(object().position(), startPoint->position()) > kThere) return;
    grabCash();
    cash->reset();
    isGoingToTruck = false;
    isGoingToBank = true;
    isAtTable = false;
    isAtTruck = false;
}

void RivalRobber::onTriggerEnter(Collider& other) {
    Object& thing = other.object();
    if (thing.hasTag(kCarTag)) {
        if (isFalling || isSafe) return;
        controller->sounds->play(kKnock);
        isFalling = true;
        isSafe = true;
        // The bag is lost and the round begins again from the bank, whichever way the rival was
        // going.
        cash->reset();
        isGoingToTruck = false;
        isGoingToBank = true;
        isAtTable = false;
        isAtTruck = false;
        knockFlat(pushOf(thing));
        rising_ = run(recover());
        guarding_ = run(guardAfterFall());
    } else if (thing.hasTag(kMoneyBankTag)) {
        touchTable(thing);
    }
}

void RivalRobber::onTriggerStay(Collider& other) {
    // One that stands at a table when a pile comes back takes it, as if it had just come.
    Object& thing = other.object();
    if (!thing.hasTag(kMoneyBankTag) || isFalling) return;
    // This is called again and again while they touch, so a table already picked up is passed
    // over.
    if (const Ref<CashTable> table = thing.get<CashTable>(); table && !table->isPickedUp) touchTable(thing);
}

void RivalRobber::touchTable(Object& table) {
    CashTable& cashTable = *table.get<CashTable>();
    cash->add(cashTable.amount);
    if (cash->isTaking) cashTable.empty();
}

Routine RivalRobber::recover() {
    co_await seconds(kRiseSeconds);
    const Vec3 body = followPoint->position();
    ragdoll->recover();
    // Keeps the rival's own height, since the limp body may lie at another.
    object().setPosition({body.x, object().position().y, body.z});
    isFalling = false;
}

Routine RivalRobber::guardAfterFall() {
    co_await seconds(kGuardSeconds);
    isSafe = false;
}

void TrafficWatch::onFrame() {
    if (moodLeft > 0) moodLeft -= Time::delta();
    if (moodLeft <= 0) {
        moodLeft = moodSeconds;
        // Two draws in ten, 8 and 9, make it careless, and that mood lasts half as long: 1.5
        // seconds against 3. `moodLeft` starts at 0, so the first frame draws a mood.
        isCareless = Random::inclusive(0, 9) > 7;
        if (isCareless) moodLeft = moodSeconds * 0.5f;
    }
    // The ray starts to one side and runs twice the distance: with 7 it covers 7 each way. It
    // follows the world's x, along the road, whichever way the rival faces.
    const Vec3 from = object().position() - axis::right * distance;
    isCarAhead = physics::raycast({from, axis::right}, 2 * distance, carLayer).has_value();
    rival->isWaiting = isCarAhead && !isCareless;
}

void Car::onCreate() {
    setSkin(Random::below(0, std::ssize(skins)));
}

void Car::setSkin(int i) {
    for (int each = 0; each < std::ssize(skins); ++each) skins[each]->setActive(each == i);
}

void Car::onFrame() {
    if (!target) return;
    const Vec3 here = object().position();
    const Vec3 there = target->position();
    if (glm::distance(here, there) > kLaneEnd) {
        // The step needs no cap: at speed 6 and 60 frames a second it is 0.1, far less than the
        // stretch of 1 either side of the end that counts as arrived.
        object().setPosition(here + maths::normalised(there - here) * speed * Time::delta());
    } else {
        // Being switched off is also the sign by which spawnCar finds a car to use again.
        object().setActive(false);
    }
}

void Street::initialize(BankRobbery& game) {
    controller = game;
    spawnLeft = 0;
}

void Street::onFrame() {
    if (!controller || LevelLife::instance->isDecided()) return;
    if (spawnLeft > 0) {
        spawnLeft -= Time::delta();
        return;
    }
    // Each lane draws for itself, so a quarter of the rounds bring no car, and a quarter bring
    // two.
    spawnInLane1();
    spawnInLane2();
    spawnLeft = spawnSeconds;
}

void Street::spawnInLane1() {
    if (Random::inclusive(1, 2) == 1) spawnCar(*lane1Start, *lane1End, 180);
}

void Street::spawnInLane2() {
    if (Random::inclusive(1, 2) == 1) spawnCar(*lane2Start, *lane2End, 0);
}

void Street::spawnCar(Object& from, Object& to, float yaw) {
    // The list grows only while every car is driving. A lane of 28 takes about 4.5 seconds at
    // speed 6, so with a round every 3 seconds four cars are enough.
    const auto idle = std::ranges::find_if(cars, [](const Ref<Car>& each) { return !each->object().isActive(); });
    if (idle != cars.end()) {
        Car& reused = **idle;
        reused.target = to;
        reused.object().setActive(true);
        reused.object().setPosition(from.position());
        reused.object().setEuler({0, yaw, 0});
        // A car used again draws from the first five skins at most, while a new one has drawn from
        // all of them in onCreate.
        reused.setSkin(Random::below(0, std::min<int>(kFirstSkins, std::ssize(reused.skins))));
        return;
    }
    Car& made = *instantiate(car, object(), {.position = from.position()}).get<Car>();
    made.target = to;
    made.object().setEuler({0, yaw, 0});
    cars.emplace_back(made);
}

}  // namespace funfair::bank_robbery
