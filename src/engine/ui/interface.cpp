/*
 * Hooks touch routing, layout and drawing into the world's phases and the draw hooks. A layout
 * pass fits the screen canvases, then has the watched boxes follow their parents, then arranges
 * the layouts, so that each step works from sizes that the earlier ones have set.
 */
#include "engine/ui/interface.h"

#include "engine/render/draw_hooks.h"
#include "engine/render/roster.h"
#include "engine/text/emoji.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/canvases.h"
#include "engine/ui/layout.h"

namespace engine::ui {

Interface::Interface() {
    text::addEmojiSprites();
    World::current().phase(Phase::Pointers).add(this, [this] { router_.route(); });
    World::current().phase(Phase::Layout).add(this, &Interface::layOut);
    service<DrawHooks>().afterCamera.add(this, drawScreenCanvases);
    service<DrawHooks>().overScreen.add(this, drawScreenCanvases);
    service<DrawHooks>().describe.add(this, describeScreenCanvases);
}

void Interface::watch(Box& box) {
    // The flag in the box keeps it from being listed twice.
    if (!std::exchange(box.watched_, true)) boxes_.emplace_back(box);
}

void Interface::layOut() {
    for (const Ref<Canvas>& canvas : service<Roster<Canvas>>().working()) {
        if (canvas->mode != CanvasMode::World) canvas->fit();
    }
    std::erase_if(boxes_, [](const Ref<Box>& box) {
        if (!box) return true;
        box->followParent();
        // An inactive box leaves the list with its flag cleared, so that watch can add it again.
        box->watched_ = box->isActiveAndEnabled();
        return !box->watched_;
    });
    for (const Ref<Layout>& layout : service<Roster<Layout>>().working()) layout->arrange();
}

}  // namespace engine::ui
