/*
 * Turns the raw touches of a frame into calls on handlers, and keeps for each finger what it
 * hovers over, presses and drags. A touch is handled in a fixed order: a canvas that takes all
 * input may cut it off, then come hover, press, drag and release. Receivers keep the list of
 * handlers made when the finger came to the object, so a release goes to the same list as the
 * press, whatever has changed in the tree since.
 */
#include "engine/ui/router.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/tree.h"

namespace engine::ui {
namespace {

/// In virtual pixels.
constexpr float kDragThreshold = 20;
constexpr float kWheelNotch = 160;

/// A touch on a button, slider, field or list is the interface's; one on a stick, pad or unseen area is shared.
bool keepsTouch(const Targets& targets) {
    if (!targets.press) return static_cast<bool>(targets.drag);
    // One enabled handler that shares is enough to leave the finger to the game.
    return std::ranges::none_of(targets.press->components(), [](const auto& component) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
        return handler && component->isEnabled() && handler->sharesTouches();
    });
}

}  // namespace

template <class Handler>
Router::Receivers<Handler>::Receivers(Ref<Object> object) : object_(object) {
    if (!object) return;
    for (const auto& component : object->components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->isEnabled()) handlers_.emplace_back(component.get(), handler);
    }
}

template <class Handler>
void Router::Receivers<Handler>::send(void (Handler::*callback)(const Pointer&), const Pointer& pointer) const {
    for (const auto& [component, handler] : handlers_) {
        // Checked just before each call, because the callback before it may have destroyed or
        // disabled this component.
        if (component && component->isActiveAndEnabled()) component->guard([&] { (handler->*callback)(pointer); });
    }
}

template <class Handler>
void Router::Receivers<Handler>::dismiss(void (Handler::*callback)(const Pointer&), const Pointer& pointer) {
    object_ = {};
    // The list is emptied before the calls, so dismissing again, even from within a callback,
    // sends nothing twice. Unlike send, this asks only that the component still exists.
    for (const auto& [component, handler] : std::exchange(handlers_, {})) {
        if (component) component->guard([&] { (handler->*callback)(pointer); });
    }
}

void Router::route() {
    for (const Touch& touch : Input::rawTouches()) {
        auto finger = std::ranges::find(fingers_, touch.finger, &Finger::id);
        if (finger == fingers_.end()) finger = fingers_.insert(finger, {touch.finger});
        follow(*finger, touch);
        // Erased only after follow, which still needs the finger's state to send the release.
        if (touch.phase == TouchPhase::Ended) fingers_.erase(finger);
    }
    turnWheel();
}

void Router::follow(Finger& finger, const Touch& touch) {
    const Pointer pointer{touch.finger, touch.position, touch.delta, touch.origin};
    const Targets targets = targetsAt(touch.position);
    if (const Ref<Canvas> taker = inputTaker()) {
        const auto isShutOut = [&](Ref<Object> holder) { return holder && !holder->isWithin(taker->object()); };
        // No click is sent. As this also clears the hover, whatever the finger is over now gets a
        // new enter just below.
        if (isShutOut(finger.pressed.object()) || isShutOut(finger.dragTarget)) letGo(finger, pointer, false);
    }

    if (touch.phase != TouchPhase::Ended && finger.hovered.object() != targets.press) {
        finger.hovered.dismiss(&PointerHandler::onPointerExit, pointer);
        finger.hovered = Receivers<PointerHandler>(targets.press);
        finger.hovered.send(&PointerHandler::onPointerEnter, pointer);
    }
    if (touch.phase == TouchPhase::Began) {
        if (keepsTouch(targets)) Input::withhold(touch.finger);
        // Copies the hover, which must therefore be up to date by now; that also puts the enter
        // before the down.
        finger.pressed = finger.hovered;
        finger.dragTarget = targets.drag;
        finger.pressed.send(&PointerHandler::onPointerDown, pointer);
    }
    // Comes before the release, so that movement in a finger's last frame reaches the drag before
    // it ends.
    if (touch.delta != Vec2(0)) drag(finger, pointer);
    if (touch.phase == TouchPhase::Ended) letGo(finger, pointer, finger.pressed.object() == targets.press);
}

void Router::drag(Finger& finger, const Pointer& pointer) {
    if (!finger.dragTarget || !finger.dragTarget->isActiveInTree()) return;
    if (!finger.dragged.object()) {
        const Ref<Object> pressed = finger.pressed.object();
        if (pressed && !finger.dragTarget->isWithin(*pressed)) {
            // Measured straight from where the finger came down: at an offset of (12, 16) the
            // distance is 20, and the drag begins. Dismissing the press then also takes away its
            // click.
            if (glm::distance(pointer.position, pointer.origin) < kDragThreshold) return;
            finger.pressed.dismiss(&PointerHandler::onPointerUp, pointer);
        }
        finger.dragged = Receivers<DragHandler>(finger.dragTarget);
        finger.dragged.send(&DragHandler::onDragBegin, pointer);
    }
    finger.dragged.send(&DragHandler::onDrag, pointer);
}

void Router::letGo(Finger& finger, const Pointer& pointer, bool clicks) {
    // Copied first, because dismiss empties the original and the click has to follow the up.
    const auto pressed = finger.pressed;
    finger.pressed.dismiss(&PointerHandler::onPointerUp, pointer);
    if (clicks) pressed.send(&PointerHandler::onPointerClick, pointer);
    finger.dragTarget = {};
    finger.dragged.dismiss(&DragHandler::onDragEnd, pointer);
    finger.hovered.dismiss(&PointerHandler::onPointerExit, pointer);
}

void Router::turnWheel() {
    if (Input::scroll() == 0) return;
    const Ref<Object> target = targetsAt(Input::position()).drag;
    if (const auto view = target ? target->getInParents<ScrollView>() : nullptr) {
        // The sign is turned round: a scroll of 2 moves the view by -320.
        view->scrollBy(-Input::scroll() * kWheelNotch);
    }
}

}  // namespace engine::ui
