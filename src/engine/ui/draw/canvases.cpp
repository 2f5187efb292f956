#include "engine/ui/draw/canvases.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/digest.h"
#include "engine/render/draw_hooks.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"
#include "engine/ui/draw/atlas.h"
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

/// Paints afresh if the atlas runs out of room, which empties it and so drops whatever is no longer shown, and again
/// while it is still short of room and has grown. Room for `expected` vertices is taken at once.
Drawing paintAll(Atlas& atlas, const std::function<void(Painter&)>& paint, std::size_t expected = 0) {
    Drawing drawing;
    drawing.vertices.reserve(expected);
    Painter painter(drawing, atlas);
    paint(painter);
    for (bool again = true; again && atlas.hasOverflowed();) {
        again = atlas.clear();
        drawing = {};
        paint(painter);
    }
    return drawing;
}

void describeDrawing(const Drawing& drawing, Digest& digest) {
    // Taken as bytes, so there must be no padding between the members.
    static_assert(sizeof(Vertex) == 16 * sizeof(float));
    digest.addRaw(std::span(drawing.vertices));
    for (const Batch& batch : drawing.batches) {
        digest.add(batch.shader);
        digest.add(batch.texture);
        digest.add(batch.clip.has_value());
        digest.add(batch.clip.value_or(Rect{}));
        for (const bool flag : {batch.samples, batch.behindThings, batch.opaque}) digest.add(flag);
        digest.add(batch.firstVertex);
        digest.add(batch.vertexCount);
    }
}

void paintWorldCanvases(std::vector<Ref<Canvas>> canvases, const View& view, Painter& painter) {
    const auto depthOf = [&](const Ref<Canvas>& canvas) {
        return glm::dot(canvas->object().position() - view.position, view.forward());
    };
    std::ranges::stable_sort(canvases, {}, [&](const Ref<Canvas>& canvas) {
        return std::tuple(canvas->onTop, canvas->order, -depthOf(canvas));
    });
    for (const Ref<Canvas>& canvas : canvases) {
        painter.paint(*canvas,
                      {.placement = turnToCamera(*canvas, view.rotation, view.position),
                       .pixelsPerUnit = view.pixelsPerUnit(depthOf(canvas)) * growthFor(*canvas, view.position),
                       .behindThings = !canvas->onTop});
    }
}

Drawing paintWorld(const std::vector<Ref<Canvas>>& canvases, const DrawPass& pass) {
    return paintAll(pass.device.local<Atlas>(),
                    [&](Painter& painter) { paintWorldCanvases(canvases, *pass.view, painter); });
}

/// The screen canvases that lie on a camera, or over all cameras, less those that an opaque one hides.
std::vector<Ref<Canvas>> screenCanvasesOn(const Camera* camera) {
    auto canvases = canvasesInOrder();
    std::erase_if(canvases, [&](const Ref<Canvas>& canvas) {
        return canvas->mode == CanvasMode::World || cameraBelow(*canvas) != camera;
    });
    const auto cover =
        std::find_if(canvases.rbegin(), canvases.rend(), [](const auto& canvas) { return canvas->opaque; });
    if (cover != canvases.rend()) canvases.erase(canvases.begin(), std::prev(cover.base()));
    return canvases;
}

Drawing paintScreen(const std::vector<Ref<Canvas>>& canvases, const DrawPass& pass, std::size_t expected = 0) {
    const Surface screen{.pixelsPerUnit = pass.viewport.size().x / Screen::size().x,
                         .window = Rect{{}, Screen::size()}};
    return paintAll(
        pass.device.local<Atlas>(),
        [&](Painter& painter) {
            for (const Ref<Canvas>& canvas : canvases) painter.paint(*canvas, screen);
        },
        expected);
}

/// The triangles of the screen canvases on each camera, or over all of them.
using ShownCanvases = std::vector<std::pair<const Camera*, Drawing>>;

/// What describing a frame painted of the screen canvases, which drawing it can use while the atlas holds the same
/// places: painting them again would cost as much. Only until the frame ends.
struct Described : Service {
    Described() {
        service<DrawHooks>().beforeFrame.add(this, [this] { canvases.clear(); });
        service<DrawHooks>().afterFrame.add(this, [this] { canvases.clear(); });
    }

    /// In what the place keeps of the frame, which stays until the next frame is described.
    std::vector<std::pair<const Camera*, const Drawing*>> canvases;
    Rect viewport;
    int atlasClears = 0;

    const Drawing* find(const DrawPass& pass) const {
        if (pass.viewport != viewport || pass.device.local<Atlas>().clears() != atlasClears) return nullptr;
        const auto found = std::ranges::find(canvases, pass.camera, &decltype(canvases)::value_type::first);
        return found != canvases.end() ? found->second : nullptr;
    }
};

bool isWholeScreen(const Camera* camera) {
    return !camera || (!camera->target && camera->viewport == Rect{{0, 0}, {1, 1}});
}

/// A drawing's triangles, each with the batch that draws it.
class Triangles {
public:
    explicit Triangles(const Drawing& drawing) : drawing_(drawing) {
        for (std::size_t batch = 0; batch < drawing.batches.size(); ++batch) {
            const Batch& of = drawing.batches[batch];
            for (int corner = of.firstVertex; corner + 3 <= of.firstVertex + of.vertexCount; corner += 3) {
                batchOf_.push_back(static_cast<int>(batch));
                firstCornerOf_.push_back(corner);
            }
        }
    }

    std::size_t size() const { return batchOf_.size(); }

    bool same(std::size_t one, const Triangles& other, std::size_t another) const {
        return batchOf_[one] == other.batchOf_[another] &&
               std::memcmp(corners(one), other.corners(another), 3 * sizeof(Vertex)) == 0;
    }

    /// In the virtual pixels of the screen.
    Rect reach(std::size_t triangle) const {
        const Vertex* corners = this->corners(triangle);
        const Vec2 a(corners[0].position), b(corners[1].position), c(corners[2].position);
        return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    }

private:
    const Vertex* corners(std::size_t triangle) const { return &drawing_.vertices[firstCornerOf_[triangle]]; }

    const Drawing& drawing_;
    std::vector<int> batchOf_;
    std::vector<int> firstCornerOf_;
};

/// Where the triangles of the screen canvases differ, in the pixels of `viewport`. Anything but the same kinds of
/// batch, with triangles that moved, changed colour, came or went, counts as a change everywhere.
void findChanges(const ShownCanvases& was, const ShownCanvases& now, const Rect& viewport, Changes& changes) {
    const auto sameKind = [](const Batch& a, const Batch& b) {
        return std::tuple(a.shader, a.samples, a.texture, a.clip, a.behindThings, a.opaque) ==
               std::tuple(b.shader, b.samples, b.texture, b.clip, b.behindThings, b.opaque);
    };
    if (was.size() != now.size()) return changes.addEverywhere();
    const Vec2 scale = viewport.size() / Screen::size();
    // Soft edges and rounding reach a little past the corners.
    constexpr float kMargin = 2;
    const auto add = [&](const Rect& reach) {
        changes.add({viewport.min + reach.min * scale - kMargin, viewport.min + reach.max * scale + kMargin});
    };
    for (std::size_t group = 0; group < now.size(); ++group) {
        const auto& [camera, drawing] = now[group];
        const Drawing& before = was[group].second;
        if (was[group].first != camera || !std::ranges::equal(before.batches, drawing.batches, sameKind)) {
            return changes.addEverywhere();
        }
        const Triangles old(before), fresh(drawing);
        // Where the number differs, what lies between the triangles that are the same at either end has changed.
        std::size_t head = 0, tail = 0;
        const std::size_t fewer = std::min(old.size(), fresh.size());
        if (old.size() != fresh.size()) {
            while (head < fewer && old.same(head, fresh, head)) ++head;
            while (tail < fewer - head && old.same(old.size() - 1 - tail, fresh, fresh.size() - 1 - tail)) ++tail;
        }
        bool changed = false;
        for (std::size_t one = head; one < fresh.size() - tail; ++one) {
            const bool paired = old.size() == fresh.size();
            if (paired && old.same(one, fresh, one)) continue;
            changed = true;
            add(fresh.reach(one));
            if (paired) add(old.reach(one));
        }
        if (old.size() != fresh.size()) {
            for (std::size_t one = head; one < old.size() - tail; ++one) add(old.reach(one)), changed = true;
        }
        if (changed && !isWholeScreen(camera)) return changes.addEverywhere();
    }
    // A picture that a camera fills has changed wherever it is shown.
    for (const auto& [camera, drawing] : now) {
        std::size_t triangle = 0;
        const Triangles triangles(drawing);
        for (const Batch& batch : drawing.batches) {
            const std::size_t count = batch.vertexCount / 3;
            if (std::ranges::count(changes.refilled(), batch.texture) == 0) {
                triangle += count;
                continue;
            }
            if (count > 0 && !isWholeScreen(camera)) return changes.addEverywhere();
            for (const std::size_t end = triangle + count; triangle < end; ++triangle) add(triangles.reach(triangle));
        }
    }
}

/// Of the screen as it stands now: a game may turn it.
Mat4 screenToClip() {
    return maths::compose({-1, -1, 0}, Quat(), {2.0f / Screen::size(), 0});
}

}  // namespace

void drawScreenCanvases(const DrawPass& pass) {
    if (const Drawing* described = service<Described>().find(pass)) return submit(*described, screenToClip(), pass);
    const auto canvases = screenCanvasesOn(pass.camera);
    if (!canvases.empty()) submit(paintScreen(canvases, pass), screenToClip(), pass);
}

void describeScreenCanvases(const DrawPass& pass, Changes& changes) {
    std::vector<const Camera*> cameras{nullptr};
    for (const Ref<Canvas>& canvas : canvasesInOrder()) {
        const Camera* camera = cameraBelow(*canvas);
        if (canvas->mode != CanvasMode::World && std::ranges::count(cameras, camera) == 0) cameras.push_back(camera);
    }
    ShownCanvases& shown = changes.kept<ShownCanvases>();
    ShownCanvases now;
    for (const Camera* camera : cameras) {
        const auto canvases = screenCanvasesOn(camera);
        // One that is opaque, over all cameras, paints every pixel of the screen.
        const auto isOpaque = [](const Ref<Canvas>& canvas) { return canvas->opaque; };
        if (!camera && std::ranges::any_of(canvases, isOpaque)) changes.covered = true;
        // About as many as the last frame had, so that the vertices are not copied as they grow.
        const std::size_t expected = now.size() < shown.size() ? shown[now.size()].second.vertices.size() : 0;
        Drawing drawing = paintScreen(canvases, pass, expected);
        changes.digest.add(camera);
        describeDrawing(drawing, changes.digest);
        now.push_back({camera, std::move(drawing)});
    }
    findChanges(shown, now, pass.viewport, changes);
    shown = std::move(now);
    Described& described = service<Described>();
    described.canvases.clear();
    // A camera's canvases are painted at the size of its own picture.
    for (const auto& [camera, drawing] : shown) {
        if (isWholeScreen(camera)) described.canvases.emplace_back(camera, &drawing);
    }
    described.viewport = pass.viewport;
    described.atlasClears = pass.device.local<Atlas>().clears();
}

void queueWorldCanvas(Canvas& canvas, DrawList& list) {
    std::weak_ptr<WorldQueue>& latest = service<LatestQueue>().queue;
    std::shared_ptr<WorldQueue> queue = latest.lock();
    if (!queue || queue->list != &list) {
        latest = queue = std::make_shared<WorldQueue>(&list);
        list.addCustom(
            list.view().position, kAfterOtherThings,
            [queue](const DrawPass& pass) {
                submit(paintWorld(queue->canvases, pass), pass.view->viewProjection, pass);
            },
            [queue](const DrawPass& pass, Digest& digest) {
                describeDrawing(paintWorld(queue->canvases, pass), digest);
            });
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
