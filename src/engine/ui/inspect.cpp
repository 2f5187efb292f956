/*
 * Walks the boxes of the canvases, with the state they inherit, and reports the texts that show
 * and the points at which a touch would land on a control. Controls are tested through targetsAt,
 * the lookup that the router uses for real fingers, so one that is covered fails here as it would
 * in play. The queries leave the interface as it is, except reach, which scrolls lists and puts
 * them back for a candidate that it cannot reach.
 */
#include "engine/ui/inspect.h"

#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tree.h"

namespace engine::ui {
namespace {

constexpr float kFaintest = 0.02f;
/// A partly covered control is tried at this many points each way.
constexpr int kProbes = 5;

using Visitor = std::function<void(Box&, const Inherited&)>;

void walkAll(const Visitor& visit) {
    for (const Ref<Canvas>& canvas : canvasesInOrder()) walkBoxes(*canvas, visit);
}

/// The part of the screen in which a box may show.
Rect windowOf(const Inherited& state) {
    const Rect screen{{}, Screen::size()};
    return state.clip ? state.clip->intersection(screen) : screen;
}

// Judges the text itself, not the box around it, so a label whose box has no size still counts.
// The two alphas multiply: 0.1 on the label under an inherited 0.1 gives 0.01, which is too faint.
const Label* visibleLabel(const Box& box, const Inherited& state) {
    const Label* label = componentOf<Label>(box.object());
    if (!label || !label->isEnabled() || label->colour.a * state.alpha < kFaintest) return nullptr;
    const Rect text = label->textRect();
    const Vec2 a = box.toScreen(text.min);
    const Vec2 b = box.toScreen(text.max);
    // A box with a negative scale can swap the corners on the screen, so min and max put them back
    // in order.
    return Rect{glm::min(a, b), glm::max(a, b)}.intersection(windowOf(state)).isEmpty() ? nullptr : label;
}

bool isControl(const Object& object) {
    // A button that is not interactable rules out the whole object, even if another of its
    // components handles drags.
    if (const Button* button = componentOf<Button>(object); button && !button->interactable) return false;
    const bool isPressed = std::ranges::any_of(object.components(), [](const auto& component) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
        return component->isEnabled() && handler && handler->isControl();
    });
    return isPressed || handles<DragHandler>(object);
}

std::optional<Vec2> probe(const Box& control, const Inherited& state) {
    const Rect area = control.screenRect().intersection(windowOf(state));
    if (area.isEmpty() || !state.interactable || !state.takesTouches) return std::nullopt;
    std::vector<Vec2> points;
    for (int i = 0; i < kProbes * kProbes; ++i) {
        // The points are the middles of a 5 by 5 grid of cells: i = 7 is column 2, row 1, which
        // lies at (0.5, 0.3) of the area.
        points.push_back(area.min + area.size() * (Vec2(i % kProbes, i / kProbes) + 0.5f) / float{kProbes});
    }
    // The nearest to the middle is tried first, so a control that is wholly open is found with one
    // lookup.
    std::ranges::stable_sort(points, {}, [&](Vec2 point) { return glm::distance(point, area.centre()); });

    // An object that handles both presses and drags is tested by its press alone.
    const bool takesPresses = handles<PointerHandler>(control.object());
    for (Vec2 point : points) {
        const Targets targets = targetsAt(point);
        if ((takesPresses ? targets.press : targets.drag) == Ref(control.object())) return point;
    }
    return std::nullopt;
}

std::vector<Control> controlsWhere(const std::function<bool(const Object&)>& wanted) {
    std::vector<Control> controls;
    walkAll([&](Box& box, const Inherited& state) {
        Object& object = box.object();
        if (wanted(object) && isControl(object)) {
            if (const auto point = probe(box, state)) controls.push_back({object, object.name, "", *point});
        }
        // The control has been added just above, so its own label can name it. The loop goes on
        // after a match, because one label may name several nested controls.
        for (Control& control : controls) {
            if (!control.label.empty() || !object.isWithin(*control.object)) continue;
            if (const Label* label = visibleLabel(box, state)) control.label = label->text;
        }
    });
    return controls;
}

std::optional<Control> controlOn(const Object& object) {
    auto found = controlsWhere([&](const Object& other) { return &other == &object; });
    return found.empty() ? std::nullopt : std::optional(found.front());
}

/// Scrolls it to the middle of the lists that it is in, and back if that does not help.
std::optional<Control> scrollTo(const Box& control) {
    std::vector<std::pair<Ref<ScrollView>, float>> moved;
    // Goes from the innermost list outwards, noting each position before it is changed.
    for (Ref<Object> above = control.object().parent(); above; above = above->parent()) {
        const Ref<ScrollView> view = above->get<ScrollView>();
        if (!view || !view->isEnabled() || !view->content) continue;
        moved.emplace_back(view, view->position());
        view->reveal(control);
    }
    if (const auto found = controlOn(control.object())) return found;
    for (const auto& [view, position] : moved) view->setPosition(position);
    return std::nullopt;
}

}  // namespace

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    walkAll([&](Box& box, const Inherited& state) {
        if (const Label* label = visibleLabel(box, state)) texts.push_back(label->text);
    });
    return texts;
}

std::vector<Control> reachableControls() {
    return controlsWhere([](const Object&) { return true; });
}

// The climb ends at the nearest handler. If that one is covered or is no control, the answer is
// empty, even if an object further up could be reached.
std::optional<Vec2> reachablePoint(const Object& control) {
    const Object* holder = &control;
    while (holder && !handles<PointerHandler>(*holder) && !handles<DragHandler>(*holder))
        holder = holder->parent().get();
    const auto found = holder ? controlOn(*holder) : std::nullopt;
    return found ? std::optional(found->point) : std::nullopt;
}

std::optional<Control> reach(std::string_view name) {
    // Candidates are gathered before anything scrolls, so no list moves during the walk. They need
    // not be reachable yet, since scrolling may uncover them.
    std::vector<Ref<Box>> named;
    walkAll([&](Box& box, const Inherited&) {
        if (box.object().name == name && isControl(box.object())) named.emplace_back(box);
    });
    // The walk goes from back to front, so the reversed list starts with the front one.
    std::ranges::reverse(named);
    for (const Ref<Box>& box : named) {
        if (const auto found = scrollTo(*box)) return found;
    }
    return std::nullopt;
}

}  // namespace engine::ui
