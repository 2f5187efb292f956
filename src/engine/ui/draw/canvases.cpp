#include "engine/ui/draw/canvases.h"

#include "engine/core/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/draw/submit.h"

namespace engine::ui {
namespace {

constexpr int kAfterOtherThings = 100;

/// The world canvases of one picture. The picture's list owns it.
struct WorldQueue {
    const DrawList* list;
    std::vector<Ref<Canvas>> canvases;
};

struct LatestQueue : Service {
    std::weak_ptr<WorldQueue> queue;
};

void paintAndSubmit(const DrawPass& pass, const Mat4& toClip, const std::function<void(Painter&)>& paint) {
    Atlas& atlas = pass.device.local<Atlas>();
    Drawing drawing;
    Painter painter(drawing, atlas);
    paint(painter);
    if (atlas.hasOverflowed()) {
        // Starting afresh drops whatever is no longer shown.
        atlas.clear();
        drawing = {};
        paint(painter);
    }
    submit(drawing, toClip, pass);
}

void drawWorldCanvases(std::vector<Ref<Canvas>> canvases, const DrawPass& pass) {
    const View& view = *pass.view;
    const auto depthOf = [&](const Ref<Canvas>& canvas) {
        return glm::dot(canvas->object().position() - view.position, view.forward());
    };
    std::ranges::stable_sort(canvases, {}, [&](const Ref<Canvas>& canvas) {
        return std::tuple(canvas->onTop, canvas->order, -depthOf(canvas));
    });
    paintAndSubmit(pass, view.viewProjection, [&](Painter& painter) {
        for (const Ref<Canvas>& canvas : canvases) {
            painter.paint(*canvas,
                          {.placement = turnToCamera(*canvas, view.rotation, view.position),
                           .pixelsPerUnit = view.pixelsPerUnit(depthOf(canvas)) * growthFor(*canvas, view.position),
                           .behindThings = !canvas->onTop});
        }
    });
}

}  // namespace

void drawScreenCanvases(const DrawPass& pass) {
    auto canvases = canvasesInOrder();
    std::erase_if(canvases, [&](const Ref<Canvas>& canvas) {
        return canvas->mode == CanvasMode::World || cameraBelow(*canvas) != pass.camera;
    });
    if (canvases.empty()) return;
    const auto cover =
        std::find_if(canvases.rbegin(), canvases.rend(), [](const auto& canvas) { return canvas->opaque; });
    if (cover != canvases.rend()) canvases.erase(canvases.begin(), std::prev(cover.base()));

    const Mat4 toClip = maths::compose({-1, -1, 0}, Quat(), {2.0f / Screen::size(), 0});
    const Surface screen{.pixelsPerUnit = pass.viewport.size().x / Screen::size().x,
                         .window = Rect{{}, Screen::size()}};
    paintAndSubmit(pass, toClip, [&](Painter& painter) {
        for (const Ref<Canvas>& canvas : canvases) painter.paint(*canvas, screen);
    });
}

void queueWorldCanvas(Canvas& canvas, DrawList& list) {
    std::weak_ptr<WorldQueue>& latest = service<LatestQueue>().queue;
    std::shared_ptr<WorldQueue> queue = latest.lock();
    if (!queue || queue->list != &list) {
        latest = queue = std::make_shared<WorldQueue>(&list);
        list.addCustom(list.view().position, kAfterOtherThings,
                       [queue](const DrawPass& pass) { drawWorldCanvases(queue->canvases, pass); });
    }
    queue->canvases.emplace_back(canvas);
}

float growthFor(const Canvas& canvas, Vec3 eye) {
    if (canvas.keepsSizeBeyond <= 0) return 1;
    return std::max(glm::distance(canvas.object().position(), eye) / canvas.keepsSizeBeyond, 1.0f);
}

Mat4 turnToCamera(const Canvas& canvas, Quat camera, Vec3 eye) {
    const float growth = growthFor(canvas, eye);
    if (!canvas.facesCamera && growth == 1) return {};
    const Vec3 pivot = canvas.object().position();
    const Quat turn = canvas.facesCamera ? camera * glm::conjugate(canvas.object().rotation()) : Quat();
    return maths::compose(pivot, turn, Vec3(growth)) * maths::compose(-pivot, Quat(), Vec3(1));
}

}  // namespace engine::ui
