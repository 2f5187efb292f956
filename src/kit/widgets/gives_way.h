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
    /// While this answers yes, the piece is what the player needs now, such as the button that saves them: it may dim,
    /// but never below `neededAlpha`, so that it still reads over what it gives way to. Faded to `fadedAlpha`, a
    /// button that was wanted just as the foe came under it all but vanished.
    std::function<bool()> isNeeded;
    float neededAlpha = 0.8f;
    /// Of the way to the alpha wanted, each second.
    float rate = 10;

    /// Whether one of the places, or of the outlines, shows under one of the boxes shown below its object now.
    bool isOverAPlace() const;
    /// The alpha that it comes to now: whole, faded, or dimmed no further than it may be while needed.
    float wantedAlpha() const;

private:
    void onLateFrame() override;
};

/// Makes `holder` give way to the places, through a group on it.
GivesWay& givesWay(Object& holder, Ref<Camera> camera, std::function<std::vector<Vec3>()> places);

}  // namespace funfair::kit
