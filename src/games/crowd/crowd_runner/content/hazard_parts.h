#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "games/crowd/crowd_runner/hazards.h"
#include "kit/mesh/model.h"

/// What the builders of the road's hazards share.
namespace funfair::crowd_runner {

/// Red and white where it hurts; the frames that carry the hazards are plain.
inline const Colour kHurtRed = Colour::hex(0xe8414a);
inline const Colour kHurtWhite = Colour::hex(0xf4eee8);
inline const Colour kFrame = Colour::hex(0x8a8f9c);

/// A deadly part: runners that touch its volume die.
Object& deadly(Object& parent, std::string name, Vec3 size, const Pose& pose = {});
/// A bar striped red and white along x.
MeshPtr stripedBar(float length);
/// Red and white bands on the road where a swinging part comes down, `size` across and along it, so that the place it
/// strikes shows before it strikes.
void strikeZone(Object& module, Vec3 centre, Vec2 size);
MeshPtr spikeBed(Vec2 size);
/// Two posts at the road's sides and a beam between them, `height` high, for what hangs over the road.
void gantry(Object& site, float height);
/// A button on the floor at `at`, pressed by the first runner anywhere in the `across` wide band around its x (around
/// the road's middle when it spans the road), that sets off `traps`.
TriggerButton& floorButton(Object& module, Vec3 at, float across, std::vector<Ref<TriggeredObstacle>> traps);

struct HazardPlan;

// traps.cpp
/// A ramp up to a narrow raised lane with sliding bars on it, and the end ramp down from it.
void addRamps(Object& module, const HazardPlan& plan);
/// A pit of lava on one half of the road.
void addLava(Object& module, const HazardPlan& plan);
/// A ball that rolls down from beside the road and across it towards the crowd.
void addRollingBall(Object& module, const HazardPlan& plan);
/// A gap across the road that the crowd leaps.
void addLeap(Object& module, const HazardPlan& plan);

// obstacles.cpp
/// The moving hazards beyond the first few, and the scenery of the same kit.
void addObstacle(Object& module, const HazardPlan& plan);

}  // namespace funfair::crowd_runner
