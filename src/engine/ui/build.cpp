/*
 * Builds interface objects in code: each function adds a named child below a parent, gives it what
 * it needs and returns the new component for further setup. Most go through `addElement`, which
 * relies on `box` and so on `place`; canvases are made apart, as they take options instead of a
 * place.
 */
#include "engine/ui/build.h"

#include "engine/text/emoji.h"

namespace engine::ui {
namespace {

template <class T>
T& addElement(Parent parent, std::string name, const Place& place) {
    // The box comes before the component, so an Element finds it on creation instead of making a
    // default one.
    return box(parent, std::move(name), place).object().add<T>();
}

Layout& addLayout(Parent parent, std::string name, const Place& place, Flow flow, const LayoutOptions& options) {
    auto& layout = addElement<Layout>(parent, std::move(name), place);
    // Assigns only the options part of the layout and leaves its other fields alone.
    static_cast<LayoutOptions&>(layout) = options;
    layout.flow = flow;
    return layout;
}

}  // namespace

Box& place(Object& object, const Place& place) {
    // An object that already has a box keeps it and is merely placed anew.
    Box& box = object.getOrAdd<Box>();
    box.setPlace(place);
    return box;
}

Canvas& canvas(Parent parent, std::string name, const CanvasOptions& options) {
    auto& canvas = parent.object().addChild(std::move(name)).add<Canvas>(options);
    // Fitted before it is returned, so whatever the caller adds below comes after that.
    canvas.fit();
    return canvas;
}

Canvas& worldCanvas(Parent parent, std::string name, const Pose& pose, Vec2 size, float unit) {
    Canvas& made = canvas(parent, std::move(name), {.mode = CanvasMode::World});
    // The unit scales the canvas's space down or up: at a unit of 0.01 and a pose scale of 1, a
    // size of 200 spans 2 units of the parent's space.
    made.object().setLocalPose({pose.at, pose.turn, pose.scale * unit});
    made.box().setExtraSize(size);
    return made;
}

Box& box(Parent parent, std::string name, const Place& where) {
    return place(parent.object().addChild(std::move(name)), where);
}

Image& panel(Parent parent, const Place& place, Colour colour, const Shape& shape) {
    auto& image = addElement<Image>(parent, "Panel", place);
    image.colour = colour;
    image.shape = shape;
    return image;
}

Image& picture(Parent parent, Sprite sprite, const Place& place) {
    auto& image = addElement<Image>(parent, "Picture", place);
    image.sprite = std::move(sprite);
    return image;
}

Image& picture(Parent parent, std::string_view path, const Place& place) {
    // Added before the path is loaded, so the lookup comes after the emoji sprites are in place.
    text::addEmojiSprites();
    return picture(parent, sprites::load(path), place);
}

Label& label(Parent parent, std::string text, const Place& place, const TextStyle& style) {
    auto& label = addElement<Label>(parent, "Label", place);
    label.text = std::move(text);
    label.style = style;
    // The label has a colour beside its style, so the style's is copied across.
    label.colour = style.colour;
    return label;
}

Button& button(Parent parent, std::string name, const Place& place) {
    return addElement<Button>(parent, std::move(name), place);
}

TouchArea& touchArea(Parent parent, std::string name, const Place& place) {
    return addElement<TouchArea>(parent, std::move(name), place);
}

Layout& row(Parent parent, const Place& place, const LayoutOptions& options) {
    return addLayout(parent, "Row", place, Flow::Row, options);
}

Layout& column(Parent parent, const Place& place, const LayoutOptions& options) {
    return addLayout(parent, "Column", place, Flow::Column, options);
}

Layout& grid(Parent parent, const Place& place, const LayoutOptions& options) {
    return addLayout(parent, "Grid", place, Flow::Grid, options);
}

ScrollView& scrollView(Parent parent, std::string name, const Place& place, Flow flow, LayoutOptions options) {
    auto& view = addElement<ScrollView>(parent, std::move(name), place);
    view.box().clips = true;
    // Any flow but Row scrolls vertically, a grid included.
    view.axis = flow == Flow::Row ? Axis::Horizontal : Axis::Vertical;
    // Overrides the caller's choice, in a copy of the options.
    options.fits = true;
    // With a pivot of 0 across, a row's content 900 wide reaches from 0 to 900, so it grows to the
    // right from its left edge. The other flows start as a band of no height at the top.
    const Place start = flow == Flow::Row ? region({0, 0}, {0, 1}).pivoted({0, 0.5f}) : topBand(0);
    view.content = addLayout(view, "Content", start, flow, options).box();
    return view;
}

}  // namespace engine::ui
