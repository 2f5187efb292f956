#pragma once

#include <optional>

#include "engine/ui/label.h"

namespace engine::ui {

enum class Flow { Row, Column, Grid };

struct LayoutOptions {
    float spacing = 0;
    /// At the sides, and at the top and bottom.
    Vec2 padding{0};
    /// At the bottom in place of `padding.y`, such as room for a banner at the end of a list.
    std::optional<float> bottomPadding;
    /// Where the children gather in spare room. Start is the left and the top.
    Align align = Align::Centre;
    Align vertical = Align::Centre;
    /// Makes the box just big enough for the children, on each axis on which it does not stretch with its parent.
    bool fits = false;
    /// For a grid, whose cells are as big as its biggest child.
    int columns = 2;
};

/// Lines up the active children that have boxes, in sibling order, at the end of every frame. They keep their sizes.
/// A child that stretches along the flow is left where it is, and one of no length takes no spacing.
class Layout final : public Element, public LayoutOptions {
public:
    Flow flow = Flow::Row;

    Layout();

    /// Does it now, the layouts of the children first.
    void arrange();

private:
    /// Where the children were last put. While that stays right, they are free to be animated.
    std::vector<std::pair<Handle, Vec2>> placed_;
    Rect placedIn_;
};

}  // namespace engine::ui
