/*
 * Builds labels and emoji pictures for screens and for the scene. The screen builders end in
 * ui::label with one of two looks, outlined or inked; paragraph goes through inkText and then
 * alters the label it gets back. worldText first makes a canvas in the scene and adds its label to
 * that canvas's own object.
 */
#include "kit/widgets/text.h"

#include "engine/text/emoji.h"
#include "kit/widgets/style.h"

namespace funfair::kit {

ui::TextStyle outlined(float size, Colour colour) {
    return {.size = size,
            .colour = colour,
            .weight = 0.012f,
            .outline = 0.095f,
            .shadow = 0.05f,
            .outlineColour = palette::ink};
}

ui::TextStyle inked(float size, Colour colour) {
    return {.size = size, .colour = colour, .weight = 0.005f};
}

ui::Label& text(ui::Parent parent, std::string text, const ui::Place& place, float size, Colour colour) {
    return ui::label(parent, std::move(text), place, outlined(size, colour));
}

ui::Label& inkText(ui::Parent parent, std::string text, const ui::Place& place, float size) {
    return ui::label(parent, std::move(text), place, inked(size));
}

ui::Label& paragraph(ui::Parent parent, std::string text, const ui::Place& place, float size) {
    ui::Label& label = inkText(parent, std::move(text), place, size);
    // inked has no parameter for wrapping, so it is switched on in the finished label.
    label.style.wraps = true;
    return label;
}

ui::Image& icon(ui::Parent parent, std::string_view emoji, const ui::Place& place) {
    return ui::picture(parent, engine::text::emoji(emoji), style::orSized(place, {96, 96}));
}

ui::Label& worldText(ui::Parent parent, std::string text, const WorldTextOptions& options) {
    auto& canvas = ui::worldCanvas(parent, "Text", {options.at, options.turn}, {options.width, 0}, 1);
    canvas.facesCamera = options.facesCamera;
    canvas.onTop = options.onTop;
    auto& label = canvas.object().add<ui::Label>();
    label.text = std::move(text);
    // The style keeps the default white, so options.colour reaches the text only through the
    // label's own field.
    label.style = outlined(options.size);
    label.colour = options.colour;
    return label;
}

}  // namespace funfair::kit
