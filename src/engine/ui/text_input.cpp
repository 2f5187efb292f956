/*
 * While focused, takes the typed text each frame, edits the stored UTF-8 as whole code points and
 * passes the result to setText, which updates the label before firing onChange. Enter or a touch
 * elsewhere drops the focus, and that fires onEndEdit.
 */
#include "engine/ui/text_input.h"

#include "engine/core/time.h"
#include "engine/text/markup.h"
#include "engine/ui/tree.h"

namespace engine::ui {
namespace {

constexpr int kBlinkFrames = 30;

}  // namespace

void TextInput::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    show();
    onChange(text_);
}

void TextInput::setFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    show();
    if (!focused) onEndEdit(text_);
}

void TextInput::onFrame() {
    if (!focused_) return;
    type(Input::typedText());
    for (const Touch& touch : Input::rawTouches()) {
        if (touch.phase == TouchPhase::Began && targetsAt(touch.position).press != Ref(object())) setFocused(false);
    }
    show();
}

void TextInput::type(std::string_view typed) {
    if (typed.empty()) return;
    const auto enter = typed.find('\n');
    std::u32string codes = text::decodeUtf8(text_);
    for (char32_t code : text::decodeUtf8(typed.substr(0, enter))) {
        if (code == '\b' && !codes.empty()) codes.pop_back();
        if (code >= ' ' && std::ssize(codes) < maxLength) codes += code;
    }
    // The text goes in before the focus goes, so onEndEdit gets the finished line. Whatever was
    // typed after Enter is dropped.
    setText(text::encodeUtf8(codes));
    if (enter != typed.npos) setFocused(false);
}

void TextInput::show() {
    if (placeholder) placeholder->setActive(text_.empty() && !focused_);
    if (!label) return;
    label->style.tags = false;
    label->text = text_;
    // On for frames 0 to 29, off for 30 to 59, so onFrame must call show even when nothing was
    // typed.
    label->showsCaret = focused_ && Time::frameCount() / kBlinkFrames % 2 == 0;
}

}  // namespace engine::ui
