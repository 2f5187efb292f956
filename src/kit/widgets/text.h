#pragma once

#include <string>
#include <string_view>

#include "engine/ui/build.h"
#include "kit/palette.h"
#include "prelude/prelude.h"

namespace funfair::kit {

/// Nothing that a player must read is smaller.
inline constexpr float kSmallText = 36;
/// The strip along the bottom of the screen that stays clear of controls, for a banner.
inline constexpr float kBannerHeight = 170;

/// Light with an ink outline, which reads over anything.
ui::TextStyle outlined(float size, Colour colour = palette::white);
/// For text on cream.
ui::TextStyle inked(float size, Colour colour = palette::ink);

/// One outlined line. It shrinks to fit a place that has a size.
ui::Label& text(ui::Parent parent, std::string text, const ui::Place& place, float size = 56,
                Colour colour = palette::white);
/// One ink line, for a panel.
ui::Label& inkText(ui::Parent parent, std::string text, const ui::Place& place, float size = 52);
/// Ink text that wraps at the width of its place.
ui::Label& paragraph(ui::Parent parent, std::string text, const ui::Place& place, float size = 44);

/// An emoji as a picture: `icon(panel, "🏆", ui::centre({}, {260, 260}))`. A place with no size gets 96 by 96.
ui::Image& icon(ui::Parent parent, std::string_view emoji, const ui::Place& place = {});

struct WorldTextOptions {
    Vec3 at{0};
    /// The height of the font, in the world.
    float size = 0.5f;
    Colour colour = palette::white;
    /// When false it is fixed like a sign, to be read looking along its +z after `turn`.
    bool facesCamera = true;
    Vec3 turn{0};
    /// Shows through whatever stands before it.
    bool onTop = false;
    /// The text shrinks to stay within this width in the world; 0 for no limit.
    float width = 0;
};

/// Outlined text in the scene. The label's object may be moved, scaled and hidden like any other.
ui::Label& worldText(ui::Parent parent, std::string text, const WorldTextOptions& options = {});

}  // namespace funfair::kit
