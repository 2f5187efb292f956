#pragma once

#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// A component that shows something in the world. Derive from it to draw particles, text or anything else.
class Drawable : public Component {
public:
    Drawable();

    /// Called once for each frame that is drawn, before any `draw`, if a camera that paints afresh draws its layer.
    virtual void prepareFrame() {}
    /// Called for each camera that draws this object's layer, while the component is active and enabled. In a portrait
    /// it is called though no other callback has been. It must change nothing that logic can see.
    virtual void draw(DrawList& list) = 0;
};

}  // namespace engine
