#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

/// Turns the fingers and the wheel into calls on handlers.
class Router {
public:
    void route();

private:
    /// The handlers on one object, as they were when a finger met it.
    template <class Handler>
    class Receivers {
    public:
        Receivers() = default;
        explicit Receivers(Ref<Object> object);

        Ref<Object> object() const { return object_; }
        /// To those that are active and enabled.
        void send(void (Handler::*callback)(const Pointer&), const Pointer& pointer) const;
        /// To all that still exist, which are then forgotten.
        void dismiss(void (Handler::*callback)(const Pointer&), const Pointer& pointer);

    private:
        Ref<Object> object_;
        std::vector<std::pair<Ref<Component>, Handler*>> handlers_;
    };

    struct Finger {
        int id = 0;
        Receivers<PointerHandler> pressed;
        Receivers<PointerHandler> hovered;
        /// Who will get the drag once it begins, and who has it.
        Ref<Object> dragTarget;
        Receivers<DragHandler> dragged;
    };

    static void follow(Finger& finger, const Touch& touch);
    static void drag(Finger& finger, const Pointer& pointer);
    static void letGo(Finger& finger, const Pointer& pointer, bool clicks);
    static void turnWheel();

    std::vector<Finger> fingers_;
};

}  // namespace engine::ui
