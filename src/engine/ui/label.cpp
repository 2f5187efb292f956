/*
 * Sets a label's text when it is asked for and keeps the result. The preferred size and the fitted
 * text have a block each, because they differ in room and shrinking, and a shared one would be set
 * again at every switch between them.
 */
#include "engine/ui/label.h"

#include "engine/text/typeset.h"

namespace engine::ui {
namespace {

/// A block that is set again only when what it was set from changes.
class KeptBlock {
public:
    const text::Block& get(const std::string& words, const text::Setting& setting) {
        if (words != words_ || setting != setting_) block_ = text::typeset(words_ = words, setting_ = setting);
        return block_;
    }

private:
    std::string words_;
    text::Setting setting_;
    text::Block block_;
};

text::Setting settingOf(const TextStyle& style, Vec2 room, bool shrinks) {
    return {style.size, glm::max(room, Vec2(0)), style.wraps, shrinks, fractionOf(style.align), style.tags};
}

}  // namespace

struct Label::Cache {
    KeptBlock preferred;
    KeptBlock fitted;
};

Label::Label() : cache_(std::make_unique<Cache>()) {}

Label::~Label() = default;

Vec2 Label::preferredSize() const {
    // A height of 0 sets no limit, and shrinking is off, so this is the full size.
    return cache_->preferred.get(text, settingOf(style, {box().size().x, 0}, false)).size;
}

const text::Block& Label::block() const {
    return cache_->fitted.get(text, settingOf(style, box().size(), style.shrinks));
}

Rect Label::textRect() const {
    const Rect room = box().rect();
    const Vec2 size = block().size;
    // With y up, the vertical fraction is turned over: at Start, a text 30 high in a room 100 high
    // begins at 70.
    const Vec2 corner = room.min + (room.size() - size) * Vec2(fractionOf(style.align), 1 - fractionOf(style.vertical));
    return {corner, corner + size};
}

}  // namespace engine::ui
