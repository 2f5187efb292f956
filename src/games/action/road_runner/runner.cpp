/*
 * Plays the runner's part in a level, from having the course made to reporting a win or a loss.
 * Held input calls `move` through `setState` in each frame, which steps towards the next waypoint
 * and turns the body and camera as one is reached. Whether the level is still open is kept in the
 * shared LevelLife, which both endings tell through `decide`. The course maker must have been
 * created before the runner's first frame, which reads its instance.
 */
#include "games/action/road_runner/runner.h"

#include "engine/input/input.h"
#include "games/action/road_runner/course_maker.h"
#include "games/action/road_runner/hazards.h"
#include "games/action/road_runner/runner_camera.h"
#include "shell/shell.h"
#include "shell/sound/audio_manager.h"

namespace funfair::road_runner {
namespace {

constexpr int kDances = 3;
constexpr float kDanceDelay = 1;

}  // namespace

void Runner::onFirstFrame() {
    nextWaypoint = 0;
    setState(State::Idle);
    courseMaker = *CourseMaker::instance;

    const int level = GameHost::instance->curGameLevel;
    // The level number is one more than its template's index, so level 3 makes template 2; a
    // number outside the list gets a random course.
    if (level >= 1 && level <= std::ssize(courseMaker->courseTemplates)) {
        courseMaker->makeCourse(level - 1);
    } else {
        courseMaker->makeRandomCourse();
    }

    ragdoll->recover();
    // Taken before the first step, because `progress` measures the whole way from here.
    start_ = object().position();
    body->lookAt(courseMaker->waypoints.front()->position());
    AudioManager::instance->play("BackGround", false);
    isLevelTextShown = true;
    playButton->onClick.add(this, &Runner::onStart);
    homeButton = ShellUi::instance->homeButton;
}

void Runner::onFrame() {
    if (!isRunning()) return;
    RunnerCamera::instance->followRunner();
    setState(Input::isHeld() ? State::Move : State::Idle);
    if (progressFill) progressFill->fillAmount = progress();
}

float Runner::progress() const {
    const auto& waypoints = courseMaker->waypoints;
    if (waypoints.empty() || nextWaypoint >= std::ssize(waypoints)) return 1;
    // Along the way from the runner's start, through each waypoint in turn.
    const auto flat = [](Vec3 point) { return Vec2(point.x, point.z); };
    // Only x and z are measured, so the height of a jump does not count as way run.
    float whole = glm::distance(flat(start_), flat(waypoints.front()->position()));
    float covered = 0;
    for (int index = 0; index < std::ssize(waypoints); ++index) {
        if (index > 0)
            whole += glm::distance(flat(waypoints[index - 1]->position()), flat(waypoints[index]->position()));
        // The loop goes on after this to finish summing `whole`. With legs of 10 and 20 and 4 left
        // on the first, `covered` is 6 and the share 6 / 30 = 0.2.
        if (index == nextWaypoint)
            covered = whole - glm::distance(flat(object().position()), flat(waypoints[index]->position()));
    }
    return whole > 0 ? maths::clamp01(covered / whole) : 1;
}

void Runner::onStart() {
    // After the level has ended the button can still be pressed in the frame that hides it.
    if (!isRunning()) return;
    // Pressing play starts the level's life only if it is still waiting to start.
    if (LevelLife::instance->isReady()) LevelLife::instance->start();
    setState(State::Move);
    tutorials->setActive(false);
    if (!std::exchange(isLevelTextShown, false)) return;
    ShellUi::instance->inGameUi->closeText();
}

void Runner::setState(State next) {
    state = next;
    switch (next) {
        case State::Move: return move();
        case State::Idle: return animator->setFloat("speed", 0);
        case State::Die: return animator->crossFade("Die", kFade);
        // Gives Dance1 to Dance3, the names under which the figure's states were added.
        case State::Dance: return animator->crossFade(fmt::format("Dance{}", Random::inclusive(1, kDances)), kFade);
    }
}

void Runner::move() {
    const auto& waypoints = courseMaker->waypoints;
    if (nextWaypoint < std::ssize(waypoints) &&
        glm::distance(object().position(), waypoints[nextWaypoint]->position()) < kReach) {
        // This can raise `nextWaypoint` to the size of the list, so the end is tested again before
        // the list is indexed.
        reachWaypoint();
    }
    if (nextWaypoint >= std::ssize(waypoints)) return finish();

    Vec3 way = waypoints[nextWaypoint]->position() - object().position();
    way.y = 0;
    object().setPosition(object().position() + maths::normalised(way) * speed * Time::delta());
    animator->setFloat("speed", 1);
}

void Runner::reachWaypoint() {
    const auto& waypoints = courseMaker->waypoints;
    // After the last waypoint there is nothing to face, and `move` goes on to finish.
    if (++nextWaypoint >= std::ssize(waypoints)) return;
    faceNextWaypoint();
    const Vec3 way = waypoints[nextWaypoint]->position() - body->position();
    RunnerCamera& camera = *RunnerCamera::instance;
    if (std::abs(way.x) > std::abs(way.z)) {
        way.x > 0 ? camera.turnRight() : camera.turnLeft();
    } else {
        way.z > 0 ? camera.turnForward() : camera.turnBack();
    }
}

void Runner::faceNextWaypoint() {
    const Vec3 way = courseMaker->waypoints[nextWaypoint]->position() - body->position();
    // The angle is measured from +z towards +x: a way of x -1, z 0 gives -90 degrees.
    lastYaw = glm::degrees(std::atan2(way.x, way.z));
    body->setEuler({0, lastYaw, 0});
}

void Runner::finish() {
    // If the level's outcome cannot be decided here, none of the win's effects follow.
    if (!LevelLife::instance->decide()) return;
    animator->setFloat("speed", 0);
    // The runner stands still for this second, then the camera changes mode and the dance begins.
    after(kDanceDelay, [this] { startDance(); });
    AudioManager::instance->stop();
    AudioManager::instance->playOneShot("Win");
    homeButton->object().setActive(false);
    GameHost::instance->onCompleteGame();
}

void Runner::startDance() {
    RunnerCamera::instance->setMode(RunnerCamera::Mode::Action);
    setState(State::Dance);
}

void Runner::onTriggerEnter(Collider& other) {
    // A hazard may still brush the runner after the win, or after its fall.
    if (!isRunning() || other.object().layer() != Layer(kObstacleLayer)) return;
    // Decided before the effects below, so a further touch is turned away by the check above.
    LevelLife::instance->decide();
    setState(State::Die);
    capsule->setEnabled(false);
    ragdoll->goLimp();
    AudioManager::instance->stop();
    AudioManager::instance->playOneShot("Hurt");
    hitFx->play();
    RunnerCamera::instance->showHit();
    homeButton->object().setActive(false);
    // The collider may sit below the piece that carries the Harm, so its parents are searched;
    // with none found, the reason is left empty.
    const Ref<Harm> harm = other.object().getInParents<Harm>();
    GameHost::instance->onLoseGame(false, harm ? harm->reason : std::string_view{});
}

}  // namespace funfair::road_runner
