#pragma once

#include "engine/ui/label.h"

namespace engine::ui {

enum class Flow { Row, Column, Grid };

struct LayoutOptions {
    float spacing = 0;
    /// At the sides, and at the top and bottom.
    Vec2 padding{0};
    /// Where the children gather in spare room. Start is the left and the top.
    Align align = Align::Centre;
    Align vertical = Align::Centre;
    /// Makes the box just big enough for the children, on each axis on which it does not stretch with its parent.
    bool fits = false;
    /// For a grid, whose cells are as big as its biggest child.
    int columns = 2;
};

/// Lines up the active children that have boxes, in sibling order, at the end of every frame. They keep their sizes.
class Layout final : public Element, public LayoutOptions {
public:
    Flow flow = Flow::Row;

    /// Does it now, for the layouts below too.
    void arrange();

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine::ui
