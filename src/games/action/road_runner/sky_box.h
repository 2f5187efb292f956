#pragma once

#include "engine/render/environment.h"
#include "prelude/prelude.h"

namespace funfair::road_runner {

/// Brightens the shade of its environment: a blue light from above, and white from the sides and below.
class SkyBox : public Component {
private:
    void onCreate() override {
        if (const auto air = object().get<Environment>()) air->ambient = {{0.6f, 0.7f, 1}, Vec3(1), Vec3(1)};
    }
};

}  // namespace funfair::road_runner
