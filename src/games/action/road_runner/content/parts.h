#pragma once

#include "engine/render/camera.h"
#include "games/action/road_runner/course_maker.h"
#include "games/action/road_runner/runner.h"
#include "games/action/road_runner/runner_camera.h"
#include "kit/figures/figure.h"
#include "kit/places/places.h"
#include "shell/util/clear_sight.h"

namespace funfair::road_runner {

/// Half the width of the walkway.
inline constexpr float kPathHalfWidth = 2;
/// The runner's own half width: a swing strikes it this much before the swing's own edge.
inline constexpr float kRunnerRadius = 0.35f;

/// The pieces of a course, each built at the origin of `parent` for a walkway that runs along its +z.
enum class Piece { Pendulum, Hammer, Flipper, Sweeper, Mill, Windmill, Cannon, Springboard, Coin };

struct PieceOptions {
    /// Seconds a swing or flip, degrees a second for what spins, seconds between shots.
    float pace = 1;
    /// Which way it starts, or which side of the walkway it stands on: 0 or 1.
    int phase = 0;
    /// How far a springboard throws.
    float reach = 7;
};

// pieces.cpp
void addPiece(Object& parent, Piece piece, const PieceOptions& options);
/// Lets the camera see through a tall thing that it passes close over (see `addCamera`).
void seeThrough(Object& tall, SeeThrough::Hiding hiding);

// runner.cpp
Runner& addRunner(Object& parent);
RunnerCamera& addCamera(Object& parent, Runner& runner);
kit::Figure& addRunnerFigure(Object& parent, const Pose& pose = {});

// courses.cpp
/// By level, from 1.
std::vector<Template> courses();
/// The start of the first course, for the menu card.
void buildFirstStretch(Object& parent);

// screens.cpp
void addScreens(Object& root, CourseMaker& map, Runner& runner);

}  // namespace funfair::road_runner
