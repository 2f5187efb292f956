/*
 * Walks a canvas from the back to the front, carrying down what groups and clipping boxes impose,
 * and hands each box with that state to a callback. Hit tests go through the sorted canvases the
 * same way, collect the boxes under the point and reverse them, so the front one comes first. That
 * front hit alone then decides who gets the touch.
 */
#include "engine/ui/tree.h"

#include <ranges>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/roster.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace engine::ui {
namespace {

void applyGroup(const Object& object, Inherited& state) {
    const Group* group = componentOf<Group>(object);
    if (!group || !group->isEnabled()) return;
    state.alpha *= maths::clamp01(group->alpha);
    if (group->unfadedBy && group->unfadedBy->isEnabled()) {
        const float above = maths::clamp01(group->unfadedBy->alpha);
        // Takes the other group's fade back out: 0.5 from above times 0.8 here is 0.4, and 0.4 /
        // 0.5 restores 0.8. Near zero the division would blow up, so it is skipped and the box
        // stays faded.
        if (above > 0.001f) state.alpha = std::min(state.alpha / above, 1.0f);
    }
    state.greyed |= group->greyed;
    state.interactable &= group->interactable;
    state.takesTouches &= group->takesTouches;
}

/// Whether a box lies wholly outside the clip by more than its own size. One of no size, such as a label's that
/// shows its text at the text's own size, has none to tell by.
bool isFarOutside(const Box& box, const Rect& clip) {
    const Rect shown = box.screenRect();
    const Vec2 margin = shown.size();
    if (margin.x <= 0 || margin.y <= 0) return false;
    return glm::any(glm::lessThan(shown.max + margin, clip.min)) ||
           glm::any(glm::greaterThan(shown.min - margin, clip.max));
}

/// `isItem`: whether a layout arranges the object among its siblings.
void walk(const Object& object, Inherited state, bool canClip, Visiting visiting, bool isItem,
          const std::function<void(Box&, const Inherited&)>& visit) {
    // This call has its own copy of the state, so changes reach the children but not the siblings.
    applyGroup(object, state);
    if (Box* box = componentOf<Box>(object)) {
        if (isItem && state.clip && isFarOutside(*box, *state.clip)) return;
        visit(*box, state);
        // Done after the visit, so a box is not clipped by itself. walkBoxes passes false for
        // world canvases, which therefore never clip.
        if (box->clips && canClip)
            state.clip = state.clip ? state.clip->intersection(box->screenRect()) : box->screenRect();
    }
    const bool arranges = visiting == Visiting::Unclipped && componentOf<Layout>(object);
    for (const Object* child : object.childView()) {
        if (child->isActive() && !componentOf<Canvas>(*child)) walk(*child, state, canClip, visiting, arranges, visit);
    }
}

template <class Handler>
Ref<Object> nearestHandler(Ref<Object> object) {
    for (; object; object = object->parent()) {
        if (handles<Handler>(*object)) return object;
        // Tested after the handler, so the canvas's own object can answer but nothing above it.
        if (componentOf<Canvas>(*object)) break;
    }
    return {};
}

}  // namespace

void walkBoxes(const Canvas& canvas, const std::function<void(Box&, const Inherited&)>& visit, Visiting visiting) {
    Inherited state;
    for (Ref<Object> above = canvas.object().parent(); above; above = above->parent()) applyGroup(*above, state);
    walk(canvas.object(), state, canvas.mode != CanvasMode::World, visiting, false, visit);
}

const Camera* cameraBelow(const Canvas& canvas) {
    const bool hasOne = canvas.mode == CanvasMode::Camera && canvas.camera && canvas.camera->isActiveAndEnabled();
    return hasOne ? canvas.camera.get() : nullptr;
}

std::vector<Ref<Canvas>> canvasesInOrder() {
    auto canvases = service<Roster<Canvas>>().working();
    // False sorts before true: first the world, then canvases on a camera by its depth, then those
    // over all cameras, with order settling ties. So order 90 on a camera still lies behind order
    // 80 without one.
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) {
        const Camera* camera = cameraBelow(*canvas);
        return std::tuple(canvas->mode != CanvasMode::World, !camera, camera ? camera->depth : 0, canvas->order);
    });
    return canvases;
}

Ref<Canvas> inputTaker() {
    Ref<Canvas> front;
    for (const Ref<Canvas>& canvas : service<Roster<Canvas>>().working()) {
        // On a tie the later one wins, as in the stable sort.
        if (canvas->takesAllInput && (!front || canvas->order >= front->order)) front = canvas;
    }
    return front;
}

std::vector<Hit> hitsAt(Vec2 point) {
    const Ref<Canvas> taker = inputTaker();
    std::vector<Hit> hits;
    for (const Ref<Canvas>& canvas : canvasesInOrder()) {
        if (taker && !canvas->object().isWithin(taker->object())) continue;
        if (canvas->mode == CanvasMode::World && !canvas->camera) continue;
        // Goes in before its own boxes and so ends up behind them: a touch that misses them lands
        // here and not on nothing.
        if (canvas == taker) hits.push_back({canvas->object()});
        walkBoxes(
            *canvas,
            [&](Box& box, const Inherited& state) {
                if (!state.takesTouches || (state.clip && !state.clip->contains(point))) return;
                const auto local = canvas->fromScreen(point, box.object());
                if (!local || box.rect().isEmpty() || !box.rect().contains(*local)) return;
                if (box.blocksTouches || handles<PointerHandler>(box.object()) || handles<DragHandler>(box.object())) {
                    hits.push_back({box.object(), state.interactable});
                }
            },
            Visiting::Unclipped);
    }
    std::ranges::reverse(hits);
    return hits;
}

Targets targetsAt(Vec2 point) {
    const std::vector<Hit> hits = hitsAt(point);
    // A front hit that is not interactable stops the touch; the hits behind it are not tried.
    if (hits.empty() || !hits.front().interactable) return {};
    return {nearestHandler<PointerHandler>(hits.front().object), nearestHandler<DragHandler>(hits.front().object)};
}

}  // namespace engine::ui
