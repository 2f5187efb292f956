#pragma once

#include "engine/ui/canvas.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::road_runner {

/// On each course: its waypoints in running order, and where its billboards stand.
class Route : public Component {
public:
    std::vector<Ref<Object>> waypoints;
    std::vector<Ref<Object>> billboardPlaces;

    /// Puts up the billboards, facing `target`.
    void init(Object& target);
};

/// Makes the course of the level.
class CourseMaker : public Component {
public:
    static inline SoleInstance<CourseMaker> instance;

    /// The game camera.
    Ref<Object> eye;
    /// By level, from 1.
    std::vector<Template> courseTemplates;
    /// Those of the course that was made.
    std::vector<Ref<Object>> waypoints;
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> audioAdPlace;

    void makeCourse(int id);
    void makeRandomCourse();

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
};

}  // namespace funfair::road_runner
