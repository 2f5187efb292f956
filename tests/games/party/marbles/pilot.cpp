#include "playtest/pilot.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "games/party/marbles/ball_pit.h"
#include "games/party/marbles/drag_marble.h"
#include "games/party/marbles/keys.h"
#include "games/party/marbles/marbles_camera.h"
#include "games/party/marbles/marbles_controller.h"
#include "games/party/marbles/marbles_screens.h"
#include "shell/level/level_life.h"

namespace funfair::marbles {
namespace {

using playtest::Hands;

/// Where the thumb comes down for a swipe, in virtual pixels.
constexpr float kPressY = 260;
/// The most sideways that a swipe may lean and still throw, with a little to spare.
constexpr float kMostLean = 0.19f;
constexpr float kShortestSwipe = 150, kLongestSwipe = 1550;
/// A swipe that throws far over the fence.
constexpr float kWildSwipe = 1450;
/// Frames that a marble is left in hand before it is thrown, as a person would take a moment.
constexpr int kSteadyFrames = 20;
/// Each later marble aims a little nearer or farther, in case the one before bounced out.
constexpr std::array kAimAlong{0.0f, 0.12f, -0.12f, 0.24f, -0.06f};

/// Where a marble thrown from `from` with `velocity` comes down through the height `level`, stepping as the physics
/// does.
Vec3 landing(Vec3 from, Vec3 velocity, float level) {
    const Vec3 gravity = physics::gravity();
    const float step = Time::physicsStep();
    Vec3 at = from;
    for (int i = 0; i < 1000; ++i) {
        velocity += gravity * step;
        const Vec3 next = at + velocity * step;
        if (velocity.y < 0 && next.y <= level) {
            const float share = (at.y - level) / std::max(at.y - next.y, 1e-6f);
            return at + (next - at) * share;
        }
        at = next;
    }
    return at;
}

struct Swipe {
    float length;
    /// The sideways part of the way from the release back to the press.
    float lean;
};

Vec2 wayBack(float lean) {
    return {lean, -std::sqrt(1 - lean * lean)};
}

/// The swipe that throws a marble from `from` through `target`, found by halving: first the lean that points the
/// throw at it, then the length that carries it there.
Swipe aimAt(Vec3 from, Vec3 target, Quat camera) {
    const auto velocityOf = [&](const Swipe& swipe) {
        const Vec2 back = wayBack(swipe.lean) * swipe.length;
        return DragMarble::flick(back, Vec2(0), camera).value_or(Vec3(0));
    };
    const Vec2 wanted(target.x - from.x, target.z - from.z);
    Swipe swipe{600, 0};
    float low = -kMostLean, high = kMostLean;
    for (int i = 0; i < 30; ++i) {
        swipe.lean = (low + high) / 2;
        const Vec3 velocity = velocityOf(swipe);
        // Leaning the swipe to the right throws to the left: the cross product says which side it points to.
        const float side = wanted.x * velocity.z - wanted.y * velocity.x;
        (side > 0 ? high : low) = swipe.lean;
    }
    low = kShortestSwipe, high = kLongestSwipe;
    for (int i = 0; i < 30; ++i) {
        swipe.length = (low + high) / 2;
        const Vec3 down = landing(from, velocityOf(swipe), target.y);
        const float reach = glm::length(Vec2(down.x - from.x, down.z - from.z));
        (reach < glm::length(wanted) ? low : high) = swipe.length;
    }
    return swipe;
}

/// Works out the swipe that throws each marble through the hole's middle, a little nearer or farther each time, and
/// makes it with one thumb: down, up the screen, and off.
class MarblesPilot : public playtest::Pilot {
public:
    /// Before and after the first win.
    static constexpr int kLevels = 2;
    static void storeLevel(int level) {
        playtest::storeShellLevel(3, level);
        hasWonOnce.set(std::clamp(level, 1, kLevels) - 1);
    }

    bool start(Hands& hands) override {
        const auto& screens = *MarblesController::instance->screens;
        if (!screens.startScreen->isActive()) return true;
        hands.tap(Vec2(540, 900));
        return false;
    }

    void play(Hands& hands) override { throwEach(hands, true); }
    /// Throws every marble far over the fence.
    void lose(Hands& hands) override { throwEach(hands, false); }

private:
    void throwEach(Hands& hands, bool toWin) {
        const MarblesController& game = *MarblesController::instance;
        if (stroke_ > 0) return swipeOn(hands);
        const Ref<Object> marble = game.marbleInHand();
        if (LevelLife::instance->isDecided() || !marble || marble->get<DragMarble>()->marbleBody->isKinematic() ||
            hands.isDown()) {
            steady_ = 0;
            return;
        }
        if (++steady_ < kSteadyFrames) return;
        steady_ = 0;
        const Quat camera = MarblesCamera::instance->eye->object().rotation();
        Swipe swipe{kWildSwipe, 0};
        if (toWin) {
            const Vec3 pit = BallPit::instance->object().position();
            const Vec3 from = marble->position();
            const Vec3 along = maths::normalised(Vec3(pit.x - from.x, 0, pit.z - from.z));
            const int index = std::clamp(game.marbleIndex, 0, static_cast<int>(kAimAlong.size()) - 1);
            swipe = aimAt(from, pit + along * kAimAlong[index], camera);
        }
        const Vec2 back = wayBack(swipe.lean) * swipe.length;
        press_ = {540 + back.x / 2, kPressY};
        release_ = press_ - back;
        stroke_ = 1;
        swipeOn(hands);
    }

    /// One step of the swipe a frame, so that the game sees the press, the move and the release apart.
    void swipeOn(Hands& hands) {
        switch (stroke_++) {
            case 1: hands.hold(press_); break;
            case 2: hands.hold(release_); break;
            default:
                hands.lift();
                stroke_ = 0;
                break;
        }
    }

    int steady_ = 0;
    int stroke_ = 0;
    Vec2 press_{0}, release_{0};
};

const playtest::PilotRegistration<MarblesPilot> kRegistration("marbles");

}  // namespace
}  // namespace funfair::marbles
