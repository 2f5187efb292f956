#pragma once

#include <memory>
#include <string>

#include "engine/ui/image.h"

namespace engine::text {
struct Block;
}

namespace engine::ui {

enum class Align { Start, Centre, End };

/// 0, a half or 1.
constexpr float fractionOf(Align align) {
    return static_cast<float>(align) / 2;
}

struct TextStyle {
    /// The height of the font, in the units of the box.
    float size = 48;
    /// What the label's colour starts as.
    Colour colour;
    /// Start is the left.
    Align align = Align::Centre;
    /// Start is the top.
    Align vertical = Align::Centre;
    /// Breaks lines between words at the width of the box. "\n" breaks a line in any case.
    bool wraps = false;
    /// Makes a text that is too big for its box smaller until it fits.
    bool shrinks = true;
    /// These three are fractions of the size. `weight` thickens the strokes; with the outline it reaches 0.16 at most.
    float weight = 0;
    float outline = 0;
    float shadow = 0;
    /// Of the outline and the shadow.
    Colour outlineColour = colours::black;
    /// Whether tags are obeyed or shown.
    bool tags = true;
};

/// A text, which may hold emoji and the tags `<color=#rrggbb>`, `<color=red>`, `<size=40>` and `<size=60%>`. A side of
/// its box that is 0 sets no limit, and in a layout is as long as the text needs. Setting it costs nothing until it is
/// drawn or measured.
class Label final : public Graphic {
public:
    std::string text;
    TextStyle style;
    /// Draws a bar after the text.
    bool showsCaret = false;

    Label();
    ~Label() override;

    /// What the text needs at its full size; a wrapping one, at the width of its box.
    Vec2 preferredSize() const;
    /// The text as it is set in its box now.
    const text::Block& block() const;
    /// Where that lies in the box.
    Rect textRect() const;

private:
    struct Cache;
    std::unique_ptr<Cache> cache_;
};

}  // namespace engine::ui
