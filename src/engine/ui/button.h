#pragma once

#include "engine/core/event.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

/// Clicks when the finger that pressed it lifts over it. `button->onClick.add(this, &Menu::play)`.
class Button final : public Element, public PointerHandler {
public:
    Event<> onClick;
    /// For its look and sound: it went down, or came up.
    Event<bool> onHeld;
    /// While false it swallows touches and does nothing.
    bool interactable = true;
    /// Its face and its caption, where it has them.
    Ref<Image> image;
    Ref<Label> label;

    bool isHeld() const { return fingers_ > 0; }

private:
    void onPointerDown(const Pointer&) override;
    void onPointerUp(const Pointer&) override;
    void onPointerClick(const Pointer&) override;

    int fingers_ = 0;
};

}  // namespace engine::ui
