/*
 * Holds the ten levels as plain data and hands them out as a list of MapPlan values. Small
 * builders keep the rows short by turning one call into a pair of gates or a wave. Positions run
 * down the road into negative z, so a value nearer zero is met earlier. Each level's length is
 * greater than the depth of anything planned on it; the lengths rise from 120 to 220, and
 * lastFight goes from 4 to 20.
 */
#include "games/crowd/crowd_runner/content/parts.h"

namespace funfair::crowd_runner {
namespace {

using kit::Land;
using kit::Mood;
using kit::Pattern;
using enum MathType;
using enum RoadEnemy::Kind;
using enum HazardPlan::Kind;

/// A pair of gates that split the road in the middle.
std::pair<Gate, Gate> halves(float z, MathType left, int leftAmount, MathType right, int rightAmount) {
    // Both gates share one z and meet at x = 0, so between -7.8 and 7.8 there is no gap to slip
    // through. The first of the pair is the left gate: halves(-30, Add, 4, Add, 6) gives Add 4
    // from -7.8 to 0 and Add 6 from 0 to 7.8, both at z = -30.
    return {{z, left, leftAmount, -7.8f, 0}, {z, right, rightAmount, 0, 7.8f}};
}

/// A gate to one side, and one over the middle that stands a little nearer, so that a crowd that is not steered runs
/// into it first.
std::pair<Gate, Gate> offCentre(float z, float side, MathType aside, int asideAmount, MathType middle,
                                int middleAmount) {
    // The border lies one unit off the road's middle, towards the aside gate, so x = 0 falls
    // inside the middle gate. That gate is 7.8 + 1 = 8.8 wide and the side one 7.8 - 1 = 6.8.
    constexpr float kSplit = 1;
    // Added to z and not taken from it, because the crowd travels towards negative z: of two gates
    // the one with the larger z is reached first.
    constexpr float kNearer = 0.6f;
    // Only the sign of side counts. offCentre(-75, 1, Mul, 2, Sub, 10) gives Sub 10 from -7.8 to 1
    // at z = -74.4 and Mul 2 from 1 to 7.8 at z = -75.
    if (side > 0) return {{z + kNearer, middle, middleAmount, -7.8f, kSplit}, {z, aside, asideAmount, kSplit, 7.8f}};
    // A side of zero or less lands here, and the aside gate takes -7.8 to -1. The left gate still
    // comes first in the pair, so whether the middle gate is first or second depends on side.
    return {{z, aside, asideAmount, -7.8f, -kSplit}, {z + kNearer, middle, middleAmount, -kSplit, 7.8f}};
}

// The last argument is a list even for one group: {{1, 1}} is a single group, {{1, 1}, {1, 2}} is
// two. It is taken by value and moved on, so the list is not copied a second time.
Wave wave(int bursts, float seconds, std::vector<EnemyInWave> groups) {
    return {.spawnCount = bursts, .spawnTime = seconds, .waveInfos = std::move(groups)};
}

}  // namespace

// Builds the whole list anew on each call, so a caller may change its own without touching a later
// result. The numbers in the row comments are the place in the list plus one; a row put in between
// shifts those behind it.
std::vector<MapPlan> mapPlans() {
    // The language wants the named fields in the order in which MapPlan declares them; one left
    // out, such as guns in levels 1 and 2, keeps its default. Entries give z before x: {LongBox,
    // -48, -3.5f} stands at z = -48, x = -3.5. The key is the other way round: Vec2(4, -140) is x
    // = 4, z = -140. Some hazards also need free road in front of their own z, since their button
    // or trigger stands 9 to 14 nearer.
    return {
        // 1: a meadow, where the crowd grows whether it is steered or not.
        {.length = 120,
         .mood = Mood::Day,
         .land = Land::Meadow,
         .pattern = Pattern::Stripes,
         .road = palette::cream,
         .gates = {halves(-38, Add, 5, Add, 5), halves(-80, Mul, 2, Mul, 2)},
         .runners = {{-12, 0, 3}},
         .waves = {wave(3, 2.5f, {{1, 1}}), wave(4, 2, {{2, 1}})},
         .lastFight = 4},
        // 2: the first choice between a good gate and a bad one.
        {.length = 140,
         .mood = Mood::Day,
         .land = Land::Autumn,
         .pattern = Pattern::Planks,
         .road = palette::wood,
         .gates = {halves(-30, Add, 4, Add, 6), offCentre(-75, 1, Mul, 2, Sub, 10), halves(-110, Add, 5, Add, 8)},
         .runners = {{-12, 0, 3}, {-55, -5, 3}},
         .waves = {wave(4, 2, {{1, 1}}), wave(5, 1.6f, {{2, 1}})},
         .lastFight = 6,
         .enemies = {{-95, 0}},
         .hazards = {{Scenery, -40, 1}, {Axe, -92}, {LongBox, -48, -3.5f}}},
        // 3: sweets, and a faster gun on the side.
        {.length = 150,
         .mood = Mood::Day,
         .land = Land::Sweets,
         .pattern = Pattern::Checks,
         .road = palette::pink,
         .gates = {offCentre(-30, -1, Add, 8, Sub, 3), offCentre(-80, 1, Mul, 2, Sub, 8), halves(-134, Add, 6, Mul, 2)},
         .runners = {{-12, 0, 3}, {-58, 5, 4}},
         .guns = {{-100, -5, "AK47"}},
         .waves = {wave(4, 2, {{1, 1}}), wave(5, 1.5f, {{2, 1}}), wave(3, 2, {{1, 2}})},
         .lastFight = 8,
         .enemies = {{-65, 0, Creeper}},
         .hazards = {{JumpPad, -44}, {Swell, -60, 6}, {Slider, -95, 4}, {Lava, -110, -5}}},
        // 4: a beach at sunset, with the first of the larger chasers.
        {.length = 160,
         .mood = Mood::Sunset,
         .land = Land::Beach,
         .pattern = Pattern::Stripes,
         .road = palette::sand,
         .gates = {offCentre(-30, 1, Add, 8, Sub, 4), offCentre(-75, -1, Mul, 2, Add, 3),
                   offCentre(-125, 1, Mul, 2, Sub, 10)},
         .runners = {{-12, 0, 3}, {-55, 5, 4}},
         .guns = {{-100, -5, "AK47"}},
         .key = Vec2(4, -140),
         .waves = {wave(5, 1.8f, {{1, 1}}), wave(5, 1.5f, {{1, 1}, {1, 2}}), wave(4, 1.5f, {{2, 1}})},
         .lastFight = 10,
         .enemies = {{-48, -3}},
         .jumpers = {{-95, 3}},
         .hazards = {{Spikes, -64, 4}, {BearTraps, -88}, {JumpPad, -110}, {Bouncer, -116, -4}, {Saw, -140, -4}}},
        // 5: snow; a new runner kind waits at the end of it.
        {.length = 170,
         .mood = Mood::Day,
         .land = Land::Snow,
         .pattern = Pattern::Tiles,
         .road = palette::sky,
         .gates = {offCentre(-30, -1, Add, 10, Sub, 5), offCentre(-80, 1, Mul, 2, Sub, 12),
                   offCentre(-130, -1, Mul, 2, Add, 2)},
         .runners = {{-12, 0, 3}, {-105, -5, 4}},
         .guns = {{-55, 5, "Shotgun"}},
         .waves = {wave(5, 1.6f, {{1, 1}}), wave(6, 1.4f, {{1, 1}, {1, 2}}), wave(4, 1.5f, {{2, 2}})},
         .lastFight = 12,
         .enemies = {{-45, 3}, {-95, 0, Creeper}, {-115, 4, Creeper}},
         .hazards = {{Spring, -42, -1}, {Hammer, -68}, {Pendulum, -90}, {Ball, -100, 1}, {ButtonSpikes, -150, -3.5f}}},
        // 6: an autumn evening.
        {.length = 180,
         .mood = Mood::Sunset,
         .land = Land::Autumn,
         .pattern = Pattern::Cobbles,
         .road = palette::orange,
         .gates = {offCentre(-30, 1, Add, 10, Sub, 6), offCentre(-80, -1, Mul, 2, Sub, 14),
                   offCentre(-135, 1, Mul, 2, Add, 3)},
         .runners = {{-12, 0, 3}, {-110, 5, 5}},
         .guns = {{-58, -5, "AK47"}},
         .waves = {wave(6, 1.5f, {{1, 1}}), wave(6, 1.3f, {{1, 1}, {1, 2}}), wave(5, 1.4f, {{2, 2}})},
         .lastFight = 14,
         .enemies = {{-45, -3}, {-150, 0, Creeper}},
         .jumpers = {{-100, 4}},
         .hazards = {{Crusher, -48, -4},
                     {Axe, -65},
                     {SpikePit, -98, 3.75f},
                     {Spikes, -122, 3.5f},
                     {Cannon, -128, -4},
                     {Leap, -140}}},
        // 7: the fair by night.
        {.length = 190,
         .mood = Mood::Night,
         .land = Land::Meadow,
         .pattern = Pattern::Dots,
         .road = palette::violet,
         .gates = {offCentre(-30, -1, Add, 12, Sub, 6), offCentre(-85, 1, Mul, 3, Sub, 15),
                   offCentre(-145, -1, Add, 12, Sub, 20)},
         .runners = {{-12, 0, 3}, {-115, 5, 5}},
         .guns = {{-60, -5, "AK47"}},
         .waves = {wave(6, 1.4f, {{1, 1}}), wave(6, 1.3f, {{1, 1}, {1, 2}}), wave(4, 1.5f, {{1, 2}})},
         .lastFight = 16,
         .enemies = {{-45, 0, Creeper}, {-125, -3, Creeper}, {-160, 2}},
         .jumpers = {{-105, 5}},
         .hazards = {{Hammer, -55},
                     {Bridge, -70, 7.5f},
                     {SawButton, -100},
                     {FallingTree, -132, 1},
                     {ButtonSpikes, -172, 3.5f}}},
        // 8: sweets at sunset.
        {.length = 200,
         .mood = Mood::Sunset,
         .land = Land::Sweets,
         .pattern = Pattern::Rings,
         .road = palette::sun,
         .gates = {offCentre(-30, 1, Add, 12, Sub, 8), offCentre(-85, -1, Mul, 3, Sub, 16),
                   offCentre(-150, 1, Add, 15, Sub, 25)},
         .runners = {{-12, 0, 3}, {-118, -5, 5}},
         .guns = {{-60, 5, "Shotgun"}},
         .key = Vec2(-4, -175),
         .waves = {wave(7, 1.3f, {{1, 1}, {1, 2}}), wave(6, 1.2f, {{2, 2}}), wave(5, 1.5f, {{1, 3}})},
         .lastFight = 18,
         .enemies = {{-45, 0, Creeper}, {-70, -4}, {-135, 3, Creeper}},
         .jumpers = {{-100, 5}},
         .hazards = {{Axe, -62},
                     {SpikeWalls, -100},
                     {Panel, -112},
                     {Slider, -122, 4},
                     {JumpPad, -140},
                     {Tnt, -160, -4},
                     {DropButton, -185, -4}}},
        // 9: snow by night.
        {.length = 210,
         .mood = Mood::Night,
         .land = Land::Snow,
         .pattern = Pattern::Stripes,
         .road = palette::blue,
         .gates = {offCentre(-30, -1, Add, 14, Sub, 8), offCentre(-90, 1, Mul, 3, Sub, 18),
                   offCentre(-155, -1, Add, 15, Sub, 30)},
         .runners = {{-12, 0, 3}, {-168, 5, 6}},
         .guns = {{-62, -5, "AK47"}},
         .waves = {wave(7, 1.2f, {{1, 1}}), wave(6, 1.2f, {{1, 1}, {1, 2}}), wave(5, 1.4f, {{1, 2}, {1, 3}})},
         .lastFight = 20,
         .enemies = {{-45, 0, Creeper}, {-75, 4, Creeper}, {-180, -3}},
         .jumpers = {{-105, 5}, {-198, 5}},
         .hazards = {{Scenery, -40, -1}, {Axe, -60}, {Ramps, -96}, {Roller, -176, -4}, {Spikes, -188, 3.5f}}},
        // 10: the beach, and the last and largest crowd of chasers.
        {.length = 220,
         .mood = Mood::Day,
         .land = Land::Beach,
         .pattern = Pattern::Planks,
         .road = palette::wood,
         .gates = {offCentre(-30, 1, Add, 15, Sub, 10), offCentre(-90, -1, Mul, 3, Sub, 20),
                   offCentre(-160, 1, Add, 18, Sub, 35)},
         .runners = {{-12, 0, 3}, {-125, -5, 6}},
         .guns = {{-62, 5, "AK47"}},
         .waves = {wave(7, 1.3f, {{1, 1}}), wave(6, 1.3f, {{1, 1}, {1, 2}}), wave(4, 1.5f, {{1, 2}, {1, 3}})},
         .lastFight = 20,
         .enemies = {{-45, 0, Creeper}, {-75, -4}, {-115, 4, Creeper}},
         .jumpers = {{-105, 4}},
         .hazards = {{Axe, -55},
                     {Pendulums, -75},
                     {BoxingButton, -130},
                     {BarrierSwing, -142},
                     {BarrierButton, -175},
                     {Turnstile, -185},
                     {ButtonSpikes, -200, -3.5f}}},
    };
}

}  // namespace funfair::crowd_runner
