#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/touch_area.h"

/// Each of these adds one child and returns its main component, which serves as a parent in turn.
///
///     auto& hud = ui::canvas(root, "Hud");
///     auto& strip = ui::row(hud, ui::top({0, -100}), {.spacing = 20});
///     ui::picture(strip, "emoji/⭐", ui::sized({80, 80}));
///     game.score = ui::label(strip, "0", {}, {.size = 64});
namespace engine::ui {

/// An object, or any component on it, or a Ref to either.
class Parent {
public:
    Parent(Object& object) : object_(object) {}
    Parent(const Component& component) : object_(component.object()) {}
    template <class T>
    Parent(const Ref<T>& ref) : Parent(*ref) {}

    Object& object() const { return object_; }

private:
    Object& object_;
};

/// Gives an object that exists already, such as the root of a template, a box or a new place.
Box& place(Object& object, const Place& place = fill());

Canvas& canvas(Parent parent, std::string name, const CanvasOptions& options = {});
/// A canvas in the scene, `size` units big, each of them `unit` long in the world.
Canvas& worldCanvas(Parent parent, std::string name, const Pose& pose, Vec2 size, float unit = 0.01f);

/// An empty box, to group others.
Box& box(Parent parent, std::string name, const Place& place = fill());
Image& panel(Parent parent, const Place& place, Colour colour, const Shape& shape = {});
Image& picture(Parent parent, Sprite sprite, const Place& place);
/// The sprite at a path of the resource store, such as "emoji/🪙" or "flag/se".
Image& picture(Parent parent, std::string_view path, const Place& place);
Label& label(Parent parent, std::string text, const Place& place = fill(), const TextStyle& style = {});

/// A button with no look of its own.
Button& button(Parent parent, std::string name, const Place& place = fill());
TouchArea& touchArea(Parent parent, std::string name, const Place& place = fill());

Layout& row(Parent parent, const Place& place, const LayoutOptions& options = {});
Layout& column(Parent parent, const Place& place, const LayoutOptions& options = {});
Layout& grid(Parent parent, const Place& place, const LayoutOptions& options = {});

/// A scrolling list: add the items to its `content`, which lays them out and grows with them. A row scrolls sideways.
ScrollView& scrollView(Parent parent, std::string name, const Place& place, Flow flow = Flow::Column,
                       LayoutOptions options = {});

}  // namespace engine::ui
