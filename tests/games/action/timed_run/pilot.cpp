#include "playtest/pilot.h"

#include <map>

#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "games/action/timed_run/game_manager.h"
#include "games/action/timed_run/keys.h"
#include "games/action/timed_run/obstacles.h"
#include "games/action/timed_run/runner.h"

namespace funfair::timed_run {
namespace {

using playtest::Hands;

const Vec2 kThumb(540, 900);
constexpr float kRunnerRadius = 0.35f;
constexpr float kMargin = 0.25f;
constexpr float kPhysicsStep = 0.02f;
constexpr int kHistoryFrames = 600;
constexpr int kSlack = 2;
/// How far past the runner a run must be clear before it is begun.
constexpr float kClearAhead = 6;
constexpr int kStandFrames = 100;

/// A sliding obstacle, followed forward in physics steps as it bounces between the walls.
struct Slide {
    float z, halfDepth, halfWidth, speed;
    float x, velocity;

    /// Where it will be this many seconds from now.
    float xIn(float seconds, float left, float right) const {
        float at = x;
        float way = velocity;
        for (float t = 0; t < seconds; t += kPhysicsStep) {
            at += way * kPhysicsStep;
            if (way < 0 && at - halfWidth <= left) way = speed;
            if (way > 0 && at + halfWidth >= right) way = -speed;
        }
        return at;
    }
};

/// A glove, whose reach across the runner's line is remembered frame by frame, since it repeats every two swings.
struct Glove {
    Ref<Object> spring;
    float z = 0;
    int period = 0;
    /// For each frame of the history, which frame it was seen in, and whether the glove then reached the line.
    std::vector<std::int64_t> seenIn;
    std::vector<bool> reaches;
};

/// What was seen of the gloves of the level on screen. A pilot made after a pause remembers their rhythm, as a person
/// would, rather than watching each for two swings again; what went unseen meanwhile counts as a reach.
std::vector<Glove>& rememberedGloves() {
    static std::vector<Glove> gloves;
    return gloves;
}

/// Runs down the line when neither a slide nor a glove will be in the way while it crosses, and waits otherwise.
class TimedRunPilot : public playtest::Pilot {
public:
    static constexpr int kLevels = 10;
    static void storeLevel(int level) { courseNumber.set(level - 1); }

    bool start(Hands& hands) override {
        const auto ui = Screens::instance;
        if (!ui || !ui->tutorial) return false;
        if (!ui->tutorial->isActive()) return true;
        hands.tap("play");
        return false;
    }

    void play(Hands& hands) override {
        const auto runner = Runner::instance;
        if (!runner || !runner->allowMove || GameManager::instance->isOver()) return hands.letGo();
        if (!isLearnt) learn();
        std::erase_if(rememberedGloves(), [](const Glove& glove) { return !glove.spring; });
        watchGloves();
        shouldRun(*runner) ? hands.hold(kThumb) : hands.lift();
    }

    void lose(Hands& hands) override { hands.hold(kThumb); }

private:
    void learn() {
        isLearnt = true;
        for (const auto& wall : scenes::findAll<BoxCollider>()) {
            if (wall->object().layer() == Layer(kLeftWallLayer)) left = wall->bounds().max.x;
            if (wall->object().layer() == Layer(kRightWallLayer)) right = wall->bounds().min.x;
        }
        std::vector<Glove>& gloves = rememberedGloves();
        for (const Ref<PunchingGlove>& boxing : scenes::findAll<PunchingGlove>()) {
            const Ref<Object> spring(boxing->object());
            if (std::ranges::any_of(gloves, [&](const Glove& glove) { return glove.spring == spring; })) continue;
            gloves.push_back({.spring = spring,
                              .z = boxing->object().position().z,
                              .period = static_cast<int>(std::lround(2 * boxing->time * Time::kFramesPerSecond)),
                              .seenIn = std::vector<std::int64_t>(kHistoryFrames, -1),
                              .reaches = std::vector<bool>(kHistoryFrames, false)});
        }
    }

    void watchGloves() {
        const std::int64_t frame = Time::frameCount();
        for (Glove& glove : rememberedGloves()) {
            const Vec3 at(laneX(), 0.95f, glove.z);
            const auto hits =
                physics::overlapBox(at, {2 * (kRunnerRadius + kMargin), 1.8f, 0.1f}, {}, LayerMask{kObstacleLayer});
            glove.seenIn[frame % kHistoryFrames] = frame;
            glove.reaches[frame % kHistoryFrames] = std::ranges::any_of(
                hits, [&](const Ref<Collider>& hit) { return &hit->object() == glove.spring.get(); });
        }
    }

    static float laneX() { return Runner::instance->object().position().x; }

    std::vector<Slide> slides() const {
        std::vector<Slide> all;
        for (const Ref<Slider>& slider : scenes::findAll<Slider>()) {
            const Bounds box = slider->object().get<BoxCollider>()->bounds();
            all.push_back({.z = box.centre().z,
                           .halfDepth = box.size().z / 2,
                           .halfWidth = box.size().x / 2,
                           .speed = slider->speed,
                           .x = box.centre().x,
                           .velocity = slider->rb->velocity().x});
        }
        return all;
    }

    bool gloveReaches(const Glove& glove, int ahead) const {
        const std::int64_t frame = Time::frameCount();
        const int periods = (ahead + kSlack) / glove.period + 1;
        for (int slack = -kSlack; slack <= kSlack; ++slack) {
            const std::int64_t seen = frame + ahead - periods * glove.period + slack;
            if (seen < 0 || glove.seenIn[seen % kHistoryFrames] != seen) return true;
            if (glove.reaches[seen % kHistoryFrames]) return true;
        }
        return false;
    }

    /// Whether a runner standing at `z`, `ahead` frames from now, would be touched.
    bool isHit(const std::vector<Slide>& all, float z, int ahead) const {
        const float seconds = static_cast<float>(ahead) / Time::kFramesPerSecond;
        for (const Slide& slide : all) {
            if (std::abs(z - slide.z) > slide.halfDepth + kRunnerRadius + kMargin) continue;
            // Its place is known only at physics steps, so a step either side is looked at too.
            for (const float when : {seconds - kPhysicsStep, seconds, seconds + kPhysicsStep}) {
                const float x = slide.xIn(std::max(when, 0.0f), left, right);
                if (std::abs(x - laneX()) < slide.halfWidth + kRunnerRadius + kMargin) return true;
            }
        }
        for (const Glove& glove : rememberedGloves()) {
            if (std::abs(z - glove.z) < 0.45f + kRunnerRadius + kMargin && gloveReaches(glove, ahead)) return true;
        }
        return false;
    }

    bool shouldRun(const Runner& runner) const {
        const std::vector<Slide> all = slides();
        const float here = runner.object().position().z;
        const float perFrame = runner.speed / Time::kFramesPerSecond;
        int running = -1;
        for (int frame = 1; here + frame * perFrame < here + kClearAhead; ++frame) {
            if (isHit(all, here + frame * perFrame, frame)) {
                running = frame;
                break;
            }
        }
        if (running < 0) return true;
        for (int frame = 1; frame <= kStandFrames; ++frame) {
            if (isHit(all, here, frame)) return running > frame;
        }
        return false;
    }

    bool isLearnt = false;
    float left = -1e9f, right = 1e9f;
};

const playtest::PilotRegistration<TimedRunPilot> kRegistration("timed_run");

}  // namespace
}  // namespace funfair::timed_run
