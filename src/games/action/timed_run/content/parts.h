#pragma once

#include "engine/render/camera.h"
#include "games/action/timed_run/clock.h"
#include "games/action/timed_run/game_manager.h"
#include "games/action/timed_run/obstacles.h"
#include "games/action/timed_run/runner.h"
#include "games/action/timed_run/runner_camera.h"
#include "games/action/timed_run/sky_controller.h"
#include "kit/figures/figure.h"

namespace funfair::timed_run {

/// The runner's line down the course, under the camera.
inline constexpr float kLaneX = 4.75f;
inline constexpr float kCourseHalfWidth = 6;
inline constexpr float kStartZ = -10;
/// Where the finish line is.
inline constexpr float kFinishZ = 58;

// runner.cpp
Runner& addRunner(Object& parent);
kit::Figure& addRunnerFigure(Object& parent, const Pose& pose = {});

// courses.cpp
std::vector<Template> courses();
/// A colour for each course.
std::vector<Colour> groundColours();
/// What stays the same in every course: the ground, the walls, the finish and the fair around.
void addGrounds(Object& root, SkyController& skies);

// pieces.cpp
void addSlider(Object& parent, Vec3 at, float speed, float width);
void addGlove(Object& parent, float z, bool isRight, float time, int id);
void addElevator(Object& parent, float z);

// screens.cpp
void addScreens(Object& root);

}  // namespace funfair::timed_run
