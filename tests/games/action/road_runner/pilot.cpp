#include "playtest/pilot.h"

#include <map>

#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "games/action/road_runner/course_maker.h"
#include "games/action/road_runner/hazards.h"
#include "games/action/road_runner/pads.h"
#include "games/action/road_runner/runner.h"

namespace funfair::road_runner {
namespace {

using playtest::Hands;

const Vec2 kThumb(540, 900);
constexpr float kStep = 0.25f;
/// How far ahead the hazards are watched, so that a whole turn of each has been seen before the runner gets there.
constexpr float kWatch = 34;
/// How far ahead a run must be clear before it is begun.
constexpr float kClearAhead = 7;
constexpr int kHistoryFrames = 900;
/// A hazard's motion is taken to repeat this exactly, in frames either way.
constexpr int kSlack = 2;
/// The room that the runner takes, a little more than its capsule.
const Vec3 kRoom(1.05f, 1.8f, 1.05f);

/// The course as a line through the waypoints, from the start.
struct Line {
    std::vector<Vec3> points{Vec3(0)};
    std::vector<float> lengths{0};

    Vec3 at(float s) const {
        for (int i = 1; i < std::ssize(points); ++i) {
            if (s <= lengths[i] || i == std::ssize(points) - 1) {
                const float t = std::clamp((s - lengths[i - 1]) / (lengths[i] - lengths[i - 1]), 0.0f, 1.0f);
                return maths::lerp(points[i - 1], points[i], t);
            }
        }
        return points.back();
    }
};

/// The period of whatever moves, in seconds, or 0 for what stands still.
float periodOf(const Object& object) {
    if (const auto anchor = object.get<Anchor>()) return 2 * anchor->time;
    if (const auto hammer = object.get<Hammer>()) return 2 * hammer->time;
    if (const auto flipper = object.get<SpikeFlipper>()) return 2 * flipper->time;
    if (const auto spinner = object.get<SpinX>()) return 360 / std::abs(spinner->speed);
    if (const auto spinner = object.get<SpinY>()) return 360 / std::abs(spinner->speed);
    if (const auto spinner = object.get<SpinZ>()) return 360 / std::abs(spinner->speed);
    if (const auto shooter = object.get<Shooter>()) return shooter->duration;
    return 0;
}

/// Watches the walkway ahead, remembers when each stretch of it was in a hazard's way, and runs only when what it
/// saw one period earlier says the way will be clear while the runner crosses it.
class RoadRunnerPilot : public playtest::Pilot {
public:
    static constexpr int kLevels = 5;
    static void storeLevel(int level) { playtest::storeShellLevel(13, level); }

    bool start(Hands& hands) override {
        const auto runner = scenes::find<Runner>();
        if (!runner || !runner->tutorials) return false;
        if (!runner->tutorials->isActive()) return true;
        hands.tap("play");
        return false;
    }

    void play(Hands& hands) override {
        const auto runner = scenes::find<Runner>();
        if (!runner || !runner->isRunning() || !runner->courseMaker) return hands.letGo();
        if (line.points.size() == 1) recall(*runner);
        const float here = distanceRun(*runner);
        watch(here);
        shouldRun(*runner, here) ? hands.hold(kThumb) : hands.lift();
    }

    void lose(Hands& hands) override { hands.hold(kThumb); }

    /// What was seen is kept for the next command, which may take over in the middle of a hazard.
    ~RoadRunnerPilot() override {
        if (course) memory() = {course, line, jumps, pieces, samples};
    }

private:
    struct Sample {
        std::vector<bool> history;
        std::int64_t since = 0;
        int period = 0;
        bool now = false;
    };

    struct Memory {
        Ref<Object> course;
        Line line;
        std::vector<std::pair<float, float>> jumps;
        std::vector<Ref<Object>> pieces;
        std::map<int, Sample> samples;
    };

    static Memory& memory() {
        static Memory kept;
        return kept;
    }

    /// Takes up what an earlier command saw of this same course, or else starts to learn it.
    void recall(const Runner& runner) {
        course = runner.courseMaker->waypoints.front();
        if (memory().course == course) {
            line = memory().line;
            jumps = memory().jumps;
            pieces = memory().pieces;
            samples = memory().samples;
            return;
        }
        learn(runner);
    }

    void learn(const Runner& runner) {
        for (const Ref<Object>& waypoint : runner.courseMaker->waypoints) {
            line.lengths.push_back(line.lengths.back() + glm::distance(line.points.back(), waypoint->position()));
            line.points.push_back(waypoint->position());
        }
        for (const Ref<JumpPath>& pad : scenes::findAll<JumpPath>()) {
            const float from = nearestOnLine(pad->object().position());
            jumps.emplace_back(from, nearestOnLine(pad->landing->position()));
        }
        const auto take = [this]<class T>(T*) {
            for (const Ref<T>& each : scenes::findAll<T>()) pieces.emplace_back(each->object());
        };
        take(static_cast<Anchor*>(nullptr));
        take(static_cast<Hammer*>(nullptr));
        take(static_cast<SpikeFlipper*>(nullptr));
        take(static_cast<SpinX*>(nullptr));
        take(static_cast<SpinY*>(nullptr));
        take(static_cast<SpinZ*>(nullptr));
        take(static_cast<Shooter*>(nullptr));
    }

    float nearestOnLine(Vec3 point) const {
        float best = 0;
        for (float s = 0; s <= line.lengths.back(); s += kStep / 2) {
            if (glm::distance(line.at(s), point) < glm::distance(line.at(best), point)) best = s;
        }
        return best;
    }

    float distanceRun(const Runner& runner) const {
        const int next = std::min(runner.nextWaypoint + 1, static_cast<int>(std::ssize(line.points)) - 1);
        Vec3 apart = line.points[next] - runner.object().position();
        apart.y = 0;
        return line.lengths[next] - glm::length(apart);
    }

    static int sampleOf(float s) { return static_cast<int>(std::lround(s / kStep)); }

    void watch(float here) {
        const std::int64_t frame = Time::frameCount();
        for (int k = std::max(0, sampleOf(here) - 4); k <= sampleOf(here + kWatch); ++k) {
            Sample& sample = samples[k];
            if (sample.history.empty()) {
                sample.history.assign(kHistoryFrames, false);
                sample.since = frame;
                sample.period = periodNear(line.at(k * kStep));
            }
            const Vec3 at = line.at(k * kStep) + axis::up * (kRoom.y / 2);
            const bool isBlocked = !physics::overlapBox(at, kRoom, {}, LayerMask{kObstacleLayer}).empty();
            sample.history[frame % kHistoryFrames] = isBlocked;
            sample.now = isBlocked;
        }
    }

    int periodNear(Vec3 point) const {
        constexpr float kNear = 6.5f;
        float best = kNear;
        float period = 0;
        for (const Ref<Object>& piece : pieces) {
            const float distance = maths::flatDistance(piece->position(), point);
            if (distance < best) {
                best = distance;
                period = periodOf(*piece);
            }
        }
        return static_cast<int>(std::lround(period * Time::kFramesPerSecond));
    }

    /// Whether the stretch at sample k will be in a hazard's way `ahead` frames from now. Unknown counts as blocked.
    bool willBeBlocked(int k, int ahead) const {
        const auto found = samples.find(k);
        if (found == samples.end()) return true;
        const Sample& sample = found->second;
        if (sample.period == 0) return sample.now;
        const std::int64_t frame = Time::frameCount();
        // What it was a whole number of periods ago.
        const int periods = (ahead + kSlack) / sample.period + 1;
        for (int slack = -kSlack; slack <= kSlack; ++slack) {
            const std::int64_t seen = frame + ahead - periods * sample.period + slack;
            if (seen < sample.since || seen > frame || frame - seen >= kHistoryFrames) return true;
            if (sample.history[seen % kHistoryFrames]) return true;
        }
        return false;
    }

    /// Frames from now until the runner, running on, first stands in a hazard's way; or -1 if it does not within
    /// `reach`.
    int firstBlockedRunning(const Runner& runner, float here, float reach) const {
        const float perFrame = runner.speed / Time::kFramesPerSecond;
        float s = here;
        for (int frame = 1; s < here + reach && s < line.lengths.back(); ++frame) {
            s += perFrame;
            for (const auto& [from, to] : jumps) {
                if (s >= from - 0.6f && s < to) {
                    frame += static_cast<int>(JumpPath::kSeconds * Time::kFramesPerSecond) - 1;
                    s = to;
                }
            }
            if (willBeBlocked(sampleOf(s), frame)) return frame;
        }
        return -1;
    }

    int firstBlockedStanding(float here, int frames) const {
        for (int frame = 1; frame <= frames; ++frame) {
            if (willBeBlocked(sampleOf(here), frame)) return frame;
        }
        return -1;
    }

    /// Runs when the way ahead will be clear; else waits where it stands, if that stays clear for a good while; else
    /// does whichever is in the way later.
    bool shouldRun(const Runner& runner, float here) const {
        constexpr int kStandFrames = 100;
        const int running = firstBlockedRunning(runner, here, kClearAhead);
        if (running < 0) return true;
        const int standing = firstBlockedStanding(here, kStandFrames);
        return standing >= 0 && running > standing;
    }

    /// Its first waypoint, which tells one course made from another.
    Ref<Object> course;
    Line line;
    std::vector<std::pair<float, float>> jumps;
    /// Whatever moves in a hazard's way.
    std::vector<Ref<Object>> pieces;
    std::map<int, Sample> samples;
};

const playtest::PilotRegistration<RoadRunnerPilot> kRegistration("road_runner");

}  // namespace
}  // namespace funfair::road_runner
