#pragma once

#include <optional>
#include <vector>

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
    /// While false it swallows touches and does nothing, and a finger that came down on it meanwhile does nothing as it
    /// lifts either, though it may take taps again by then.
    bool interactable = true;
    /// Its face and its caption, where it has them.
    Ref<Image> image;
    Ref<Label> label;

    bool isHeld() const { return !held_.empty(); }

private:
    void onPointerDown(const Pointer&) override;
    void onPointerUp(const Pointer&) override;
    void onPointerClick(const Pointer&) override;

    /// The fingers that came down on it while it took taps.
    std::vector<int> held_;
    /// Which of those has just lifted, for the click that the router sends right after.
    std::optional<int> lifted_;
};

}  // namespace engine::ui
