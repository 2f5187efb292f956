/*
 * Gives screens and popups their sibling order, clip playback and retirement, and implements the
 * list that serves as both stack and cache. ViewList holds references that become null when a view
 * is destroyed; the queries skip these, and remove() clears them out.
 */
#include "foundation/views/view.h"

#include <algorithm>

#include "engine/animation/clip_player.h"

namespace funfair::views {

void View::changeSortOrder(int order) {
    if (order == -1) return;
    object().setSiblingIndex(order);
    sortOrder_ = order;
}

bool View::canPlay(const SharedClip& clip) const {
    return clip && object().get<ClipPlayer>();
}

float View::lengthOf(const SharedClip& clip) const {
    return canPlay(clip) ? clip->length() : 0;
}

bool View::play(const SharedClip& clip) {
    if (!canPlay(clip)) return false;
    object().get<ClipPlayer>()->add(clip).play(clip->name());
    return true;
}

bool View::retireTo(ViewList& cache) {
    if (!isCache) {
        object().destroy();
        return true;
    }
    object().setActive(false);
    // Already cached, it must not be added twice, as push() does not look for duplicates.
    if (cache.contains(*this)) return false;
    cache.push(*this);
    return true;
}

std::vector<Ref<View>> ViewList::views() const {
    std::vector<Ref<View>> alive = views_;
    std::erase(alive, Ref<View>());
    return alive;
}

bool ViewList::contains(const View& view) const {
    return std::ranges::any_of(views_, [&](const Ref<View>& other) { return other.get() == &view; });
}

Ref<View> ViewList::top() const {
    // Every live view matches View and null does not, so this is the last live entry even if
    // destroyed ones follow it.
    return topmost(ViewType::of<View>());
}

Ref<View> ViewList::first(ViewType type) const {
    for (const Ref<View>& view : views_) {
        if (type.matches(view.get())) return view;
    }
    return {};
}

Ref<View> ViewList::topmost(ViewType type) const {
    for (auto view = views_.rbegin(); view != views_.rend(); ++view) {
        if (type.matches(view->get())) return *view;
    }
    return {};
}

bool ViewList::isTopOfType(const std::type_info& type) const {
    const View* view = top().get();
    // Compares the exact dynamic type, whereas first() and topmost() accept derived types as well.
    return view && typeid(*view) == type;
}

void ViewList::push(View& view) {
    views_.emplace_back(view);
}

Ref<View> ViewList::pop() {
    const Ref<View> view = top();
    if (view) remove(*view);
    return view;
}

void ViewList::remove(const View& view) {
    // Does nothing for a view that is not listed, so callers need not check first.
    std::erase_if(views_, [&](const Ref<View>& other) { return !other || other.get() == &view; });
}

void ViewList::moveElementToTopStack(View& view) {
    remove(view);
    push(view);
    // remove() has dropped the null entries and push() has left at least one, so front() can be
    // used. With A, B and C at 2, 3 and 5, raising A gives B, C, A, numbered 3, 4, 5.
    int order = views_.front()->sortOrder();
    for (const Ref<View>& each : views_) each->changeSortOrder(order++);
}

}  // namespace funfair::views
