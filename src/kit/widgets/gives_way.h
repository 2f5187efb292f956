#pragma once

#include <functional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/box.h"
#include "prelude/prelude.h"

namespace funfair::kit {

/// Fades what is shown below its object while one of the places it is given shows under it: lines of news that
/// would hide a foe from the player let it show through.
class GivesWay : public Component {
public:
    Ref<Camera> camera;
    /// Asked every frame.
    std::function<std::vector<Vec3>()> places;
    /// Where on the screen the figures that it gives way to show, each as the rectangle round it, asked every frame:
    /// points taken up a figure's middle let its feet or the top of its head pass under a thin piece unseen.
    std::function<std::vector<Rect>()> outlines;
    Ref<ui::Group> group;
    float fadedAlpha = 0.2f;
    /// Of the way to the alpha wanted, each second.
    float rate = 10;

    /// Whether one of the places, or of the outlines, shows under one of the boxes shown below its object now.
    bool isOverAPlace() const;

private:
    void onLateFrame() override;
};

/// Makes `holder` give way to the places, through a group on it.
GivesWay& givesWay(Object& holder, Ref<Camera> camera, std::function<std::vector<Vec3>()> places);

}  // namespace funfair::kit
