#pragma once

#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::timed_run {

/// The light and sky of each group of courses, and the colour of the ground in each course.
class SkyController : public Component {
public:
    static inline SoleInstance<SkyController> instance;

    /// For courses 0 to 3, 4 to 6, and the rest.
    std::vector<Atmosphere> skyMaterials;
    /// By course number.
    std::vector<Colour> groundColours;
    /// The ground, which is tinted.
    Ref<MeshRenderer> groundMaterial;
    /// Takes the sky.
    Ref<Environment> environment;

    /// Lights the level for this course number.
    void chooseSky(int id);
    void colourGround(int id) { groundMaterial->tint = groundColours.at(id); }

private:
    void onCreate() override { instance.set(*this); }
};

}  // namespace funfair::timed_run
