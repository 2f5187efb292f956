/*
 * Drives the runner through a level: the ride up to the roof, the walks over the bridges and the
 * fall that ends the run. onFrame() works by activity: Building grows the current bridge until
 * onBridgeLaid() sets a destination, and Walking then ends either in arrive(), which scores and
 * goes back to Building, or in the fall, which sets Stopped and starts dying(). The rooftop count
 * and bridgeIndex move on when a bridge is laid, not when the runner arrives. initialize() has to
 * come before walkIn() or startOnRoof(), which both lead to the start of the level.
 */
#include "engine/physics/collider.h"
#include "games/party/bridge_runner/game_manager.h"
#include "shell/shell.h"

namespace funfair::bridge_runner {
namespace {

constexpr float kArrived = 0.01f;
constexpr float kIntroSeconds = 3.5f;
constexpr float kTurnSeconds = 0.3f;
constexpr float kRideSeconds = 3;
constexpr float kOntoRoofSeconds = 1;
constexpr float kPointsSeconds = 1.25f;
constexpr float kUntilCaught = 0.86f;
constexpr float kUntilBoard = 1.5f;
constexpr float kOverrun = 0.5f;

}  // namespace

void Runner::initialize(GameManager& master) {
    gameManager = master;
    lift->initialize(*this, master);
    police->initialize(master);
    blood->object().setActive(false);
    for (const auto& bridge : bridges) {
        bridge->initialize(master);
        bridge->object().setActive(false);
        bridge->rb->setKinematic(true);
        bridge->isShow = true;
    }
    // onFrame() does nothing until the level is playing, so no bridge grows during the
    // introduction.
    activity = Building;
    // Starting from the last bridge makes takeNextBridge() wrap to the first: with three bridges,
    // (2 + 1) % 3 is 0.
    bridgeIndex = static_cast<int>(std::ssize(bridges)) - 1;
    takeNextBridge();
    ragdoll->recover();
}

void Runner::takeNextBridge() {
    bridgeIndex = (bridgeIndex + 1) % static_cast<int>(std::ssize(bridges));
    const Rooftop& current = gameManager->rooftops->currentRooftop();
    currentBridge().resetAt(Vec3(current.maxPoint().x, 0, current.object().localPosition().z));
}

void Runner::onFrame() {
    if (!gameManager || !LevelLife::instance->isPlaying()) return;
    if (activity == Building) {
        currentBridge().updateGrowth(growthSpeed, {this, &Runner::onBridgeLaid});
        return;
    }
    if (activity != Walking) return;

    Object& runner = object();
    const Vec3 at = runner.localPosition();
    const Vec3 way = destination - at;
    const float step = kWalkSpeed * Time::delta();
    // The last step lands exactly on the destination, so the walk can't overshoot, and a zero
    // vector is not normalized.
    runner.setLocalPosition(glm::length(way) <= step ? destination : at + glm::normalize(way) * step);

    if (nextState == ToFall) {
        // A bridge that missed did not raise reachedCount, so this is still the rooftop being
        // left. The return below keeps a falling runner from reaching arrive() and scoring.
        const Rooftop& current = gameManager->rooftops->currentRooftop();
        if (runner.localPosition().x >= current.maxPoint().x + kFallReach) {
            // The run is over; the level is reported when the board that the fall opens is closed.
            LevelLife::instance->decide();
            GameData& data = gameManager->record();
            data.place = gameManager->screens->board->placePlayer(data.maxTotal);
            gameManager->playerData->saveData();
            gameManager->playOneShot("Scream", 1);
            ragdoll->goLimp();
            die();
            activity = Stopped;
        }
        return;
    }
    if (glm::length(destination - runner.localPosition()) <= kArrived) arrive();
}

void Runner::onBridgeLaid() {
    gameManager->playOneShot("Bum", 1);
    activity = Walking;
    animator->setBool("IsRun", true);
    Rooftops& level = *gameManager->rooftops;
    const Rooftop& current = level.currentRooftop();
    Rooftop& next = level.nextRooftop();
    // One unit of scale is one unit of length: an edge at x 2 and a scale of 3.5 put the tip at
    // 5.5. It is worked out before bridgeIndex moves on, because currentBridge() is then the next
    // bridge.
    const float tip = current.maxPoint().x + currentBridge().scale;
    const Vec3 at = current.object().localPosition();

    destination = Vec3(tip, 0, at.z);
    // The fall is the default. It is replaced only if the tip reaches the next rooftop and the two
    // rooftops are less than 0.5 apart in z.
    nextState = ToFall;
    isLastPerfect = false;
    const Vec3 nextAt = next.object().localPosition();
    if (next.isReached(tip) && std::abs(at.z - nextAt.z) < 0.5f) {
        // next was taken before the count changes, so the lines below still mean the rooftop
        // reached; arrive() finds it through currentRooftop().
        ++level.reachedCount;
        destination = Vec3(next.maxPoint().x - Rooftop::kStandBack, nextAt.y, nextAt.z);
        // The next bridge waits at the edge of the rooftop that this one reaches.
        bridgeIndex = (bridgeIndex + 1) % static_cast<int>(std::ssize(bridges));
        // The runner has yet to cross the bridge just laid, so the level needs at least two: with
        // one, the index would come back to the bridge underfoot and reset it.
        currentBridge().resetAt(Vec3(next.maxPoint().x, 0, nextAt.z));
        nextState = ToRooftop;
        // Negative when the tip is short of the rooftop's position: a tip at 5.5 with nextAt.x at
        // 5.75 gives -0.25, which is perfect only if kPerfectBelow is at least 0.25.
        const float offCentre = tip - nextAt.x;
        isLastPerfect = offCentre >= -kPerfectBelow && offCentre <= kPerfectAbove;
        return;
    }
    currentBridge().fall();
    // The walk ends at the edge plus scale plus 0.5. That has to be at least kFallReach past the
    // edge, or onFrame() would not see the fall.
    destination.x += kOverrun;
}

void Runner::arrive() {
    animator->setBool("IsRun", false);
    Rooftops& level = *gameManager->rooftops;
    const Rooftop& reached = level.currentRooftop();
    score(isLastPerfect ? reached.point * 2 : reached.point);
    if (nextState == ToRooftop) activity = Building;
}

void Runner::score(int points) {
    pointLabel->text = fmt::format("+{}", points);
    if (perfectText) perfectText->setActive(isLastPerfect);
    gameManager->playOneShot("upgrade_chess", 1);
    points_ = run(showPoints());
    gameManager->setTotal(gameManager->total + points);
}

Routine Runner::showPoints() {
    Object& text = pointText->object();
    text.setActive(true);
    pointText->crossFade("AddMoney", 0.1f);
    buff->object().setActive(true);
    buff->play();
    co_await seconds(kPointsSeconds);
    buff->object().setActive(false);
    pointText->crossFade("Empty", 0.1f);
    text.setActive(false);
}

void Runner::startOnRoof() {
    // The local position of path[5] becomes the runner's own, so both have to be placed relative
    // to the same parent.
    object().setLocalPosition(path[5]->localPosition());
    cam->goToView(0);
    tween::rotateLocal(*thief, Vec3(0), 0.5f);
    animator->setBool("IsRun", false);
    LevelLife::instance->start();
    gameManager->screens->showHint(true, 1);
}

void Runner::walkIn() {
    story_ = run(introduction());
}

Routine Runner::introduction() {
    GameManager& master = *gameManager;
    animator->setBool("IsRun", true);
    master.playOneShot("Coi", 1);
    std::vector<Vec3> waypoints;
    for (int i = 0; i < 5; ++i) waypoints.push_back(path[i]->position());
    master.playOneShot("tho", 0.6f);

    tween::Path way{.onWaypoint = {this, [this](int i) {
                                       if (i < 0 || i > 4) return;
                                       tween::lookAt(*thief, path[i]->position(), kTurnSeconds);
                                       if (i == 1) {
                                           lift->openDoors();
                                           animator->crossFade("Cat_Run", 0.1f);
                                           animator->setBool("IsRun", true);
                                       } else if (i == 4) {
                                           tween::rotateLocal(*thief, Vec3(0, 90, 0), 1);
                                           animator->setBool("IsRun", false);
                                           gameManager->playOneShot("stop", 1.5f);
                                           const Vec3 end = path[4]->position();
                                           police->object().setPosition(end - Vec3(0, 0, 2));
                                           police->runAndPunch(end - Vec3(0, 0, 0.8f));
                                           tween::rotateLocal(*police->model, Vec3(0, -90, 0), 1);
                                       } else {
                                           animator->crossFade("Cat_Run", 0.1f);
                                           animator->setBool("IsRun", true);
                                       }
                                   }}};
    co_await tween::follow(object(), waypoints, kIntroSeconds, way).ease(Ease::Linear);

    animator->setBool("IsRun", false);
    tween::rotateLocal(*thief, Vec3(0, 90, 0), 1);
    cam->goToView(1);
    // As a child of the cabin the runner is carried up by the cabin's tween alone. The parent
    // changes back before the walk onto the roof, whose target is not relative to the cabin.
    object().setParent(*lift->cabin);
    co_await lift->closeDoors();

    master.playOneShot("thangmay", 1);
    Object& cabin = *lift->cabin;
    co_await tween::moveLocalY(cabin, cabin.localPosition().y + Lift::kRise, kRideSeconds).ease(Ease::InOutSine);

    cam->goToView(0);
    animator->setBool("IsRun", true);
    tween::rotateLocal(*thief, Vec3(0), 0.5f);
    object().setParent(master.object());
    co_await tween::moveLocal(object(), path[5]->localPosition(), kOntoRoofSeconds).ease(Ease::Linear);
    tween::kill(lift->object());

    animator->setBool("IsRun", false);
    // Comes after the last awaited tween, so that onFrame() does not take over while the runner is
    // still being moved.
    LevelLife::instance->start();
    master.screens->showHint(true, 1);
}

void Runner::die() {
    story_ = run(dying());
}

Routine Runner::dying() {
    GameManager& master = *gameManager;
    cam->goToView(2);
    master.playOneShot("Coi", 1);
    co_await seconds(kUntilCaught);

    master.playOneShot("die", 1);
    master.playOneShot("eff_male_die", 1);
    blood->object().setActive(true);
    blood->play();
    // The officer comes up behind the edge that the runner went over, on the roof rather than in the air.
    Object& officer = police->object();
    const Vec3 at = object().localPosition();
    const float edge = master.rooftops->currentRooftop().maxPoint().x - Rooftop::kStandBack;
    // A runner at x 12.3 with the edge value at 9.5 puts the officer at 9.5; a runner short of
    // that value is met at his own x.
    const float x = std::min(at.x, edge);
    officer.setLocalPosition(Vec3(x, 0, at.z - 2));
    police->runAndStand(Vec3(x, 0, at.z - 0.2f));
    tween::rotateLocal(*police->model, Vec3(0, -90, 0), 1);
    // The officer's run takes 1 second of this wait, which leaves half a second of standing before
    // the board opens.
    co_await seconds(kUntilBoard);

    master.screens->openBoard();
    co_await seconds(kUntilBoard);
    master.finish(false);
}

}  // namespace funfair::bridge_runner
