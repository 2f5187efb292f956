#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "playtest/hands.h"

namespace funfair::playtest {

/// Plays one game the way a person could. It may look at anything, and touches only the screen: it never calls the
/// game's operations, moves an object, writes a field or draws from Random. A new one is made for each command, and is
/// asked once before each frame.
class Pilot {
public:
    virtual ~Pilot() = default;

    /// Makes the touches that begin play. True once it has begun, whoever began it.
    virtual bool start(Hands& hands) = 0;
    /// Plays to win, from wherever the level stands. Only called once `start` has answered true.
    virtual void play(Hands& hands) = 0;
    /// Plays to lose, for the test that a level can be lost. Most are lost by doing nothing.
    virtual void lose(Hands& /*hands*/) {}
    /// For a game that is never won: what the run has scored so far, as the pilot last saw it.
    virtual int score() const { return 0; }
};

/// What the driver knows of how a game is played.
struct PilotEntry {
    /// How many are authored.
    int levels = 0;
    /// Stores what makes the game play this level, from 1.
    std::function<void(int level)> storeLevel;
    std::function<std::unique_ptr<Pilot>()> make;
    /// For a game that is never won, whose every run ends as a loss: what the pilot scores in a level before it ends
    /// the run. 0 for a game that can be won.
    int endlessScore = 0;
    /// Commands that take a person from the game's start to its other screens, which read records that no level
    /// writes: for the test of damaged settings. Empty where a level reads them all.
    std::string_view tour;
};

/// The `storeLevel` of a game that takes its level from the shell: stores one win less than `level` for this game id.
void storeShellLevel(int id, int level);

/// How to push a stick to walk over the ground from `from` towards `to`, under a camera that looks along +z: one long,
/// or zero where they meet.
Vec2 stickTowards(Vec3 from, Vec3 to);

/// Two thumbs of a first-person game: one works a stick that walks along the view, the other drags on a pad that turns
/// it, by `degreesPerPixel` of yaw and pitch. Yaw is a turn about +y, pitch a tilt downwards, as Euler angles are.
class FirstPerson {
public:
    struct Layout {
        /// Where the stick's ring comes up.
        Vec2 stick;
        /// Where the dragging thumb comes down, away from the stick and the buttons.
        Vec2 pad;
        float degreesPerPixel = 0.1f;
        /// The most that a thumb drags in a frame.
        float fastestDrag = 40;
        int stickFinger = 0;
        int padFinger = 1;
    };

    explicit FirstPerson(const Layout& layout) : layout_(layout) {}

    /// One frame: turns the view that looks along `forward` from `eye` towards `target`, and walks along `walk`, a way
    /// over the ground; a zero way stands still.
    void act(Hands& hands, Vec3 eye, Vec3 forward, Vec3 target, Vec3 walk);
    void letGo(Hands& hands);

    /// The stick's way for walking along `walk` while looking along `forward`: y ahead, x to the view's right.
    static Vec2 stickAlong(Vec3 forward, Vec3 walk);
    /// Degrees of yaw and of pitch that turn `forward` to look from `eye` at `target`.
    static Vec2 turnTowards(Vec3 eye, Vec3 forward, Vec3 target);
    /// Whether the view looks at `target` to within `degrees`.
    static bool isFacing(Vec3 eye, Vec3 forward, Vec3 target, float degrees);

private:
    Layout layout_;
    /// The dragging thumb's offset from where it came down.
    std::optional<Vec2> drag_;
};

/// Throws if the game has none.
const PilotEntry& pilotOf(std::string_view game);
void addPilot(std::string game, PilotEntry entry);

/// Define one in the pilot's file. T has `static constexpr int kLevels` and `static void storeLevel(int level)`, a game
/// that is never won `static constexpr int kEndlessScore` too, and one with screens besides its levels
/// `static constexpr std::string_view kTour`.
///
///     const PilotRegistration<RedLightPilot> kRegistration("redlight");
template <std::derived_from<Pilot> T>
struct PilotRegistration {
    explicit PilotRegistration(std::string game) {
        int endlessScore = 0;
        if constexpr (requires { T::kEndlessScore; }) endlessScore = T::kEndlessScore;
        std::string_view tour;
        if constexpr (requires { T::kTour; }) tour = T::kTour;
        addPilot(std::move(game),
                 {T::kLevels, &T::storeLevel, [] { return std::make_unique<T>(); }, endlessScore, tour});
    }
};

}  // namespace funfair::playtest
