#pragma once

#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::GT {

/// The light and sky of each group of courses, and the colour of the ground in each course.
class SkyBoxControler : public Component {
public:
    static inline SoleInstance<SkyBoxControler> instance;

    /// For courses 0 to 3, 4 to 6, and the rest.
    std::vector<Atmosphere> skyBoxList;
    /// By course number.
    std::vector<Colour> colorList;
    /// The ground, which is tinted.
    Ref<MeshRenderer> materialPlane;
    /// Takes the sky.
    Ref<Environment> environment;

    /// Lights the level for this course number.
    void HandleSky(int id);
    void HandlePlane(int id) { materialPlane->tint = colorList.at(id); }

private:
    void onCreate() override { instance.set(*this); }
};

}  // namespace funfair::GT
