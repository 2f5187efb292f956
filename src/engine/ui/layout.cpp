/*
 * Gathers the children that take part, packs them into slots measured from the top left of the
 * content with y down, then turns the slots into local positions with y up. Nested layouts are
 * arranged first, because they may resize their boxes to fit and the sizes are read here. Apart
 * from that, a layout moves its children and resizes only its own box.
 */
#include "engine/ui/layout.h"

#include "engine/render/roster.h"
#include "engine/ui/tree.h"

namespace engine::ui {
namespace {

struct Item {
    Box* box;
    Vec2 size;
    /// The point of the box, in fractions, that goes to the same point of its slot. A label with no width or height
    /// hangs its text from there.
    Vec2 hook{0.5f};
    /// The top left corner of its slot from that of the content, y down.
    Vec2 corner;
};

bool stretches(const Box& box, int axis) {
    return box.anchorMin()[axis] != box.anchorMax()[axis];
}

Item itemOf(Box& box) {
    Item item{&box, box.size()};
    const Label* label = componentOf<Label>(box.object());
    if (!label) return item;
    item.hook = {fractionOf(label->style.align), 1 - fractionOf(label->style.vertical)};
    for (int i = 0; i < 2; ++i) {
        if (item.size[i] == 0) item.size[i] = label->preferredSize()[i];
    }
    return item;
}

std::vector<Item> gatherItems(const Object& parent, int along) {
    std::vector<Item> items;
    for (const Object* child : parent.childView()) {
        Box* box = child->isActive() ? componentOf<Box>(*child) : nullptr;
        // Only the axis of the flow is tested. A child that stretches across it stays in, and
        // keeps its position on that axis.
        if (!box || stretches(*box, along)) continue;
        if (Layout* inner = componentOf<Layout>(*child); inner && inner->isEnabled()) inner->arrange();
        if (const Item item = itemOf(*box); item.size[along] > 0) items.push_back(item);
    }
    return items;
}

Vec2 biggestOf(const std::vector<Item>& items) {
    Vec2 biggest(0);
    for (const Item& item : items) {
        for (int i = 0; i < 2; ++i) {
            // A stretching child takes its size from the layout's box. If it counted, a box that
            // fits its children would be held open by its own size and could not shrink.
            if (!stretches(*item.box, i)) biggest[i] = std::max(biggest[i], item.size[i]);
        }
    }
    return biggest;
}

/// These give each item its corner, and return the size of the content.
Vec2 packLine(std::vector<Item>& items, int along, float spacing, Vec2 alignment) {
    Vec2 content = biggestOf(items);
    float pen = 0;
    for (Item& item : items) {
        item.corner = (content - item.size) * alignment;
        item.corner[along] = pen;
        pen += item.size[along] + spacing;
    }
    // The last spacing is taken off again: three items 100 long with a spacing of 10 start at 0,
    // 110 and 220, leave the pen at 330 and give 320.
    content[along] = items.empty() ? 0 : pen - spacing;
    return content;
}

Vec2 packGrid(std::vector<Item>& items, int columns, float spacing) {
    const Vec2 cell = biggestOf(items);
    Vec2 content(0);
    for (int i = 0; i < std::ssize(items); ++i) {
        // With 2 columns, cells of 100 by 50 and a spacing of 10, item 4 is in column 0, row 2, at
        // (0, 120). Five items then need 210 by 170.
        const Vec2 corner = Vec2(i % columns, i / columns) * (cell + spacing);
        items[i].corner = corner + (cell - items[i].size) / 2.0f;
        content = {columns * (cell.x + spacing) - spacing, corner.y + cell.y};
    }
    return content;
}

}  // namespace

Layout::Layout() {
    service<Roster<Layout>>().add(*this);
}

void Layout::arrange() {
    // A grid counts as a column here, so it leaves out children that stretch vertically or have no
    // height.
    const int along = flow == Flow::Row ? 0 : 1;
    const Vec2 alignment(fractionOf(align), fractionOf(vertical));
    std::vector<Item> items = gatherItems(object(), along);
    const Vec2 content = flow == Flow::Grid ? packGrid(items, std::max(columns, 1), spacing)
                                            : packLine(items, along, spacing, alignment);
    const Vec2 needed = content + Vec2(2 * padding.x, padding.y + bottomPadding.value_or(padding.y));
    if (fits) {
        Vec2 size = box().extraSize();
        for (int i = 0; i < 2; ++i) {
            if (!stretches(box(), i)) size[i] = needed[i];
        }
        box().setExtraSize(size);
    }

    // Read after the box has been resized, so that a fitted axis has no spare room left to share
    // out.
    const Rect room = box().rect();
    const Vec2 start = padding + (room.size() - needed) * alignment;
    std::vector<std::pair<Handle, Vec2>> places;
    for (const Item& item : items) {
        const Vec2 corner = start + item.corner;
        // Turns y over and gives the bottom left corner: with the top of the room at 100, a corner
        // 10 down and an item 30 high, the slot starts at 60.
        const Vec2 slot(room.min.x + corner.x, room.max.y - corner.y - item.size.y);
        const Rect own = item.box->rect();
        // Puts the hook of the box on the hook of its slot. A box from -50 to 50 hooked at 0.5, in
        // a slot of 100 that starts at 20, goes to 70.
        Vec2 position = slot + item.size * item.hook - glm::mix(own.min, own.max, item.hook);
        if (stretches(*item.box, 1 - along)) position[1 - along] = item.box->object().localPosition()[1 - along];
        places.emplace_back(item.box->handle(), position);
    }
    // This compares with the places last worked out, not with where the children are now. A child
    // that stretches across the flow is the exception: its current position is part of its place,
    // so moving it that way puts every child back.
    if (places == placed_ && room == placedIn_) return;

    for (std::size_t i = 0; i < items.size(); ++i) {
        Object& child = items[i].box->object();
        child.setLocalPosition({places[i].second, child.localPosition().z});
    }
    placed_ = std::move(places);
    placedIn_ = room;
}

}  // namespace engine::ui
