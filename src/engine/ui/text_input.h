#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

/// A line of text that takes what is typed from when it is tapped until Enter or a touch elsewhere.
class TextInput final : public Element, public PointerHandler {
public:
    /// In characters.
    int maxLength = 64;
    Event<const std::string&> onChange;
    /// Typing has ended.
    Event<const std::string&> onEndEdit;
    /// Shows the text.
    Ref<Label> label;
    /// Shown instead while it is empty and not being typed in.
    Ref<Object> placeholder;

    const std::string& text() const { return text_; }
    /// Fires onChange if it differs.
    void setText(std::string text);
    bool isFocused() const { return focused_; }
    void setFocused(bool focused);

private:
    void onEnable() override { show(); }
    void onDisable() override { focused_ = false; }
    void onFrame() override;
    void onPointerClick(const Pointer&) override { setFocused(true); }
    void type(std::string_view typed);
    void show();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine::ui
