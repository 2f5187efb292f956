#include "engine/render/renderer.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/digest.h"
#include "engine/render/draw_hooks.h"
#include "engine/render/gl/mesh_store.h"
#include "engine/render/gl/painter.h"
#include "engine/render/gl/portrait.h"
#include "engine/render/gl/programs.h"
#include "engine/render/gl/texture_store.h"
#include "engine/render/roster.h"

namespace engine {
namespace {

constexpr int kPortraitsAFrame = 1;
constexpr std::array<std::string_view, 3> kSoftwareDrivers{"llvmpipe", "softpipe", "SwiftShader"};

struct WindowOwner : Service {
    Ref<Renderer> renderer;
};

void findFunctions(Renderer::FunctionFinder find) {
    const auto load = [find]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(find(name));
        if (!function) throw std::runtime_error(fmt::format("the graphics driver has no {}", name));
    };
#define ENGINE_GL_LOAD(name) load(name, #name);
    ENGINE_GL_FUNCTIONS(ENGINE_GL_LOAD)
#undef ENGINE_GL_LOAD
}

gl::Target partOf(const gl::Target& screen, const Rect& share) {
    const Rect& whole = screen.viewport;
    const Rect part{whole.min + glm::round(share.min * whole.size()), whole.min + glm::round(share.max * whole.size())};
    return {screen.framebuffer, part.intersection(whole)};
}

/// Whether a camera will paint over all of the virtual screen.
bool isScreenCovered() {
    return std::ranges::any_of(Camera::all(), [](const Ref<Camera>& camera) {
        return !camera->target && camera->backdrop != Backdrop::None && camera->viewport.min == Vec2(0) &&
               camera->viewport.max == Vec2(1);
    });
}

/// What the bound framebuffer shows, opaque.
Image readPixels(int width, int height) {
    Image image(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    image.flipVertically();
    for (Pixel& pixel : image.pixels()) pixel.a = 255;
    return image;
}

/// The C library keeps what is freed for later, even whole pages in the middle of its heap: a software driver's
/// copies of textures and meshes that were given back, or the scene of a portrait just painted, would go on counting
/// as the program's memory. It is given back once a good deal has been freed since the last time.
class FreedMemory {
public:
    /// Whether the free part of the heap has grown by enough, since the last trim, to be worth walking the heap for.
    bool isWorthTrimming() {
#ifdef __GLIBC__
        const std::size_t free = mallinfo2().fordblks;
        // Memory taken again brings its pages back and lowers the least, so freeing it again counts. What is taken
        // and freed between two looks is not seen: the menu's ambient frames keep more than a megabyte of such pages,
        // and giving those back after each of them cost a point of a core in faulting them in again.
        leastFree_ = std::min(leastFree_, free);
        return free > leastFree_ + kWorthTrimming;
#else
        return false;
#endif
    }

    void trim() {
#ifdef __GLIBC__
        malloc_trim(0);
        leastFree_ = mallinfo2().fordblks;
#endif
    }

private:
    static constexpr std::size_t kWorthTrimming = 1 << 20;

    std::size_t leastFree_ = 0;
};

/// Where frames are drawn, and what is kept of the last one drawn there.
struct Place {
    std::optional<std::uint64_t> frame;
    /// Of the pictures of the cameras that draw to the screen.
    std::optional<std::uint64_t> scene;
    /// What each texture that a camera fills showed in that frame.
    std::map<const Texture*, std::uint64_t> filled;
    Changes::Keeping keeping;
    /// Whether the target still holds the last frame, so that a frame can be drawn over it where it differs.
    bool holdsLast = false;

    void forget() { frame.reset(), filled.clear(), holdsLast = false; }
};

/// The whole pixels that hold the areas, within `viewport`.
std::vector<Rect> wholePixels(const std::vector<Rect>& areas, const Rect& viewport) {
    std::vector<Rect> pixels;
    for (const Rect& area : areas) {
        const Rect whole = Rect{glm::floor(area.min), glm::ceil(area.max)}.intersection(viewport);
        if (!whole.isEmpty()) pixels.push_back(whole);
    }
    return pixels;
}

}  // namespace

struct Renderer::Parts {
    /// A part of the picture larger than this is drawn whole, which costs little more.
    static constexpr float kLargestPart = 0.5f;
    /// Half a second, of drawing or of time: a screen whose only motion is ambient is drawn less often.
    static constexpr int kFramesBetweenTrims = 30;

    gl::Device device;
    gl::Painter painter{device};
    std::optional<gl::Framebuffer> offscreen;
    /// The window's back buffer is lost at each swap, so unless the window keeps it, its frames are drawn here and
    /// copied there.
    struct WindowCopy {
        WindowCopy(int width, int height)
            : picture(width, height, GL_RGBA8, gl::Filter::Nearest), framebuffer(picture) {}

        gl::Texture2d picture;
        gl::Framebuffer framebuffer;
    };
    std::optional<WindowCopy> windowCopy;
    /// Where the last frame drawn differs from the one before it, in the target's pixels: none for everywhere.
    std::vector<Rect> partsDrawn;
    /// The same for the window, and the size of the back buffer that holds its last frame, if one does.
    std::vector<Rect> windowParts;
    std::optional<Vec2> keptWindow;
    Place window;
    Place memory;
    int framesSinceTrim = 0;
    std::int64_t lastTrimmedInFrame = 0;
    bool owesTrim = false;
    FreedMemory freed;

    std::optional<DrawStats> drawToMemory(int width, int height, Tier tier, Colour blank, bool onlyChanges) {
        if (!offscreen || offscreen->whole().viewport.size() != Vec2(width, height)) {
            offscreen.emplace(width, height).addColour(0);
            memory.forget();
        }
        const auto stats = drawFrame(offscreen->whole(), tier, blank, false, onlyChanges ? &memory : nullptr);
        glFinish();
        if (const GLenum error = glGetError()) Log::error("OpenGL reports error {:#x}", error);
        return stats;
    }

    /// A camera's picture, ready to be drawn.
    struct Shot {
        Ref<Camera> camera;
        gl::Target target;
        /// None for a still camera that shows its last picture again.
        std::shared_ptr<gl::Painter::Picture> picture;
        /// For a camera that fills a texture, whether the texture must be painted again.
        bool stale = true;

        Vec2 pixels() const { return target.viewport.size(); }
    };

    /// With a place, draws nothing if the frame is the one that it holds, and only what changed if it can tell. A
    /// window paints one portrait a frame, so that a screen of new ones comes in over a few frames instead of
    /// stalling one; a picture for memory paints them all.
    std::optional<DrawStats> drawFrame(const gl::Target& screen, Tier tier, Colour blank, bool hasBars,
                                       Place* place = nullptr) {
        device.stats = {};
        partsDrawn.clear();
        auto& textures = device.local<gl::TextureStore>();
        textures.portraitsLeft = place == &window ? kPortraitsAFrame : std::numeric_limits<int>::max();
        textures.showedUnpainted = false;
        textures.screenScale = screen.viewport.size().x / Screen::size().x;
        if (!screen.viewport.isEmpty()) Screen::setPixelsPerUnit(textures.screenScale);
        if (screen.viewport.isEmpty()) {
            screen.bind();
            if (hasBars || !isScreenCovered()) gl::clear(blank);
            if (place) place->forget();
            return DrawStats{};
        }

        DrawHooks& hooks = service<DrawHooks>();
        hooks.beforeFrame();
        std::vector<Shot> shots;
        std::vector<std::size_t> fresh;
        LayerMask seen;
        for (const Ref<Camera>& camera : Camera::all()) {
            const auto target = camera->target ? device.local<gl::TextureStore>().targetOf(device, *camera->target)
                                               : partOf(screen, camera->viewport);
            if (!target || target->viewport.isEmpty()) continue;
            if (camera->target || !painter.holdsStill(*camera, target->viewport.size(), tier)) {
                fresh.push_back(shots.size());
                seen = seen | camera->cullingMask;
            }
            shots.push_back({camera, *target});
        }
        // Only what a camera looks at afresh is prepared, so that a level that holds still behind a panel costs
        // nothing. Which drawables lie on those layers is kept from frame to frame: reading the layer of each one's
        // object, all over memory, cost half a point of a core on a panel whose toy's stage is all that is drawn.
        const auto drawables = service<Roster<Drawable>>().working(
            {seen.bits(), Object::layerChanges()},
            [&](const Drawable& drawable) { return seen.contains(drawable.object().layer()); });
        for (const Ref<Drawable>& drawable : drawables) drawable->guard([&] { drawable->prepareFrame(); });
        for (const std::size_t index : fresh) {
            Shot& shot = shots[index];
            const Camera& camera = *shot.camera;
            shot.picture = gl::Painter::prepare(camera, drawables, camera.atmosphere.value_or(Environment::current()),
                                                tier, shot.pixels());
        }

        std::vector<Rect> parts;
        bool covered = isScreenCovered();
        if (place) {
            Changes changes(place->keeping);
            describeScreen(changes.digest, shots, screen, tier, blank, hasBars);
            const std::uint64_t scene = changes.digest.value();
            std::map<const Texture*, std::uint64_t> filled = describeFilled(shots, tier, place->filled, changes);
            hooks.describe({device, screen.viewport, tier}, changes);
            covered = covered || changes.covered;
            if (std::exchange(place->frame, changes.digest.value()) == changes.digest.value()) return drawNothing();
            const bool sameScene = std::exchange(place->scene, scene) == scene;
            // Only the interface can show a filled texture over a screen that holds still.
            const bool fillsShowOnlyOnInterface =
                changes.refilled().empty() ||
                std::ranges::all_of(shots, [](const Shot& shot) { return shot.camera->target || !shot.picture; });
            for (Shot& shot : shots) {
                if (shot.camera->target) shot.stale = std::ranges::count(changes.refilled(), shot.camera->target.get());
            }
            if (place->holdsLast && sameScene && fillsShowOnlyOnInterface && changes.areas() &&
                easelsHoldTheirPictures(shots)) {
                parts = wholePixels(*changes.areas(), screen.viewport);
                // What changed lies out of sight, and the textures that are out of sight too wait to be filled.
                if (parts.empty()) return drawNothing();
                float covered = 0;
                for (const Rect& part : parts) covered += part.size().x * part.size().y;
                const Vec2 whole = screen.viewport.size();
                if (covered > kLargestPart * whole.x * whole.y) parts.clear();
            }
            place->filled = std::move(filled);
            place->holdsLast = true;
        }

        partsDrawn = parts;
        screen.bind();
        // A software driver wakes all its threads for each change of target, even if only to clear it.
        if (hasBars || !covered) {
            if (parts.empty()) gl::clear(blank);
            for (const Rect& part : parts) gl::clear(blank, part);
        }
        const auto drawCameras = [&](bool overInterface) {
            for (Shot& shot : shots) {
                if (shot.camera && shot.camera->overInterface == overInterface) drawCamera(shot, tier, parts);
            }
        };
        drawCameras(false);
        screen.bind();
        gl::setPassState();
        hooks.overScreen({device, screen.viewport, tier, nullptr, nullptr, parts});
        drawCameras(true);
        hooks.afterFrame();
        screen.bind();
        // A portrait that was shown clear, waiting its turn, changes the picture when it is painted.
        if (place && textures.showedUnpainted) place->forget();
        paintAhead();

        painter.dropIdleBuffers();
        giveBackIdle();
        return device.stats;
    }

    /// Gives the driver back what no frame has shown for a while, and the system what was freed. Frames that draw
    /// nothing do it too, or a screen left still would go on holding what went out of sight before it stopped.
    void giveBackIdle() {
        const bool droppedMeshes = device.local<gl::MeshStore>().dropOrphans();
        const bool droppedPrograms = device.local<gl::Programs>().dropIdle();
        const bool dropped = device.local<gl::TextureStore>().dropOrphans() || droppedMeshes || droppedPrograms;
        // Each call walks the whole heap, and so does telling whether one is worth it, so they are spaced out, and what
        // is dropped between them waits for the next.
        owesTrim = owesTrim || dropped;
        const bool isTimeToTrim =
            ++framesSinceTrim > kFramesBetweenTrims || Time::frameCount() - lastTrimmedInFrame > kFramesBetweenTrims;
        if (isTimeToTrim) {
            framesSinceTrim = 0, lastTrimmedInFrame = Time::frameCount();
            if (std::exchange(owesTrim, false) || freed.isWorthTrimming()) freed.trim();
        }
    }

    /// A frame that draws nothing uses no easel, though the screen still shows what they and the textures hold.
    std::optional<DrawStats> drawNothing() {
        service<DrawHooks>().afterFrame();
        paintAhead();
        device.local<gl::TextureStore>().keepShown();
        giveBackIdle();
        return {};
    }

    /// What the frame has left of its portraits goes to one that was asked for ahead, which is not in sight yet.
    void paintAhead() {
        auto& textures = device.local<gl::TextureStore>();
        if (textures.portraitsLeft <= 0) return;
        if (const Sprite next = Texture::takeAhead()) textures.find(device, next.get());
    }

    void describeShot(const Shot& shot, Tier tier, Digest& digest) {
        digest.add(shot.target.framebuffer);
        digest.add(shot.target.viewport);
        digest.add(shot.camera->overInterface);
        if (shot.picture) return painter.describe(*shot.picture, digest);
        painter.describeStill(*shot.camera, shot.pixels(), tier, digest);
    }

    /// What the screen and the cameras that draw to it show.
    void describeScreen(Digest& digest, std::span<const Shot> shots, const gl::Target& screen, Tier tier, Colour blank,
                        bool hasBars) {
        digest.add(screen.framebuffer);
        digest.add(screen.viewport);
        digest.add(tier);
        digest.add(blank);
        digest.add(hasBars);
        for (const Shot& shot : shots) {
            if (!shot.camera->target) describeShot(shot, tier, digest);
        }
    }

    /// What each texture that a camera fills will show, also added to the frame's digest. Those that differ from
    /// what they showed in the last frame drawn to the place are marked as refilled.
    std::map<const Texture*, std::uint64_t> describeFilled(std::span<const Shot> shots, Tier tier,
                                                           const std::map<const Texture*, std::uint64_t>& was,
                                                           Changes& changes) {
        std::map<const Texture*, std::uint64_t> filled;
        for (const Shot& shot : shots) {
            if (!shot.camera->target) continue;
            Digest digest;
            describeShot(shot, tier, digest);
            const Texture* texture = shot.camera->target.get();
            filled[texture] = digest.value();
            changes.digest.add(digest.value());
            const auto before = was.find(texture);
            if (before == was.end() || before->second != digest.value()) changes.refill(texture);
        }
        return filled;
    }

    /// Whether each camera that draws to the screen left its last picture where it can be laid again.
    bool easelsHoldTheirPictures(std::span<const Shot> shots) const {
        return std::ranges::all_of(shots, [&](const Shot& shot) {
            return shot.camera->target || !shot.picture || painter.holds(*shot.picture);
        });
    }

    /// Within any parts, only lays the camera's last picture again, which is what it would draw. A camera that fills a
    /// texture paints it only if what it shows has changed.
    void drawCamera(Shot& shot, Tier tier, std::span<const Rect> parts) {
        if (!parts.empty() && shot.camera->target && !shot.stale) return;
        if (!shot.picture) {
            if (parts.empty()) painter.layStill(*shot.camera, shot.pixels(), tier, shot.target, {});
            for (const Rect& part : parts) painter.layStill(*shot.camera, shot.pixels(), tier, shot.target, part);
        } else if (parts.empty() || shot.camera->target) {
            painter.paint(*shot.picture, shot.target);
        } else {
            for (const Rect& part : parts) painter.repaint(*shot.picture, shot.target, part);
        }
        const View view = shot.camera->view(shot.target.viewport.size());
        gl::setPassState();
        service<DrawHooks>().afterCamera({device, shot.target.viewport, tier, shot.camera.get(), &view, parts});
    }
};

Renderer::Renderer(FunctionFinder find) {
    findFunctions(find);
    parts_ = std::make_unique<Parts>();
}

Renderer::~Renderer() = default;

Tier Renderer::suggestedTier() const {
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto isNamed = [&](std::string_view name) { return driver.find(name) != driver.npos; };
    return std::ranges::any_of(kSoftwareDrivers, isNamed) ? Tier::Low : Tier::High;
}

Rect Renderer::letterbox(int windowWidth, int windowHeight) {
    const Vec2 window(windowWidth, windowHeight);
    const Vec2 scales = window / Screen::size();
    Vec2 size = glm::round(Screen::size() * std::min(scales.x, scales.y));
    // A bar of one pixel, left by rounding, shows as a stray line along the picture's edge: the picture covers it
    // instead, stretched by less than a pixel.
    for (int axis = 0; axis < 2; ++axis) {
        if (window[axis] - size[axis] <= 1) size[axis] = window[axis];
    }
    const Vec2 corner = glm::floor((window - size) / 2.0f);
    return {corner, corner + size};
}

DrawStats Renderer::drawToWindow(int windowWidth, int windowHeight, Tier tier) {
    service<WindowOwner>().renderer = this;
    const Rect shown = letterbox(windowWidth, windowHeight);
    parts_->window.forget();
    return *parts_->drawFrame({0, shown}, tier, blank, shown.size() != Vec2(windowWidth, windowHeight));
}

std::optional<DrawStats> Renderer::redrawWindow(int windowWidth, int windowHeight, Tier tier, bool keepsFrames) {
    service<WindowOwner>().renderer = this;
    const Vec2 size(windowWidth, windowHeight);
    const Rect shown = letterbox(windowWidth, windowHeight);
    const bool hasBars = shown.size() != size;
    auto& copy = parts_->windowCopy;
    if (keepsFrames) {
        // After a swap, or resized, the back buffer holds nothing of the last frame.
        if (std::exchange(parts_->keptWindow, size) != size) parts_->window.forget();
        copy.reset();
        const auto stats = parts_->drawFrame({0, shown}, tier, blank, hasBars, &parts_->window);
        parts_->windowParts = parts_->partsDrawn;
        return stats;
    }
    parts_->keptWindow.reset();
    if (!copy || copy->framebuffer.whole().viewport.size() != size) {
        copy.emplace(windowWidth, windowHeight);
        parts_->window.forget();
    }
    const auto stats = parts_->drawFrame({copy->framebuffer.id(), shown}, tier, blank, hasBars, &parts_->window);
    if (stats) parts_->painter.copy(copy->picture, {0, {{0, 0}, {windowWidth, windowHeight}}});
    parts_->windowParts.clear();
    return stats;
}

std::optional<DrawStats> Renderer::redrawWindowInMemory(int windowWidth, int windowHeight, Tier tier) {
    service<WindowOwner>().renderer = this;
    const Vec2 size(windowWidth, windowHeight);
    const Rect shown = letterbox(windowWidth, windowHeight);
    auto& copy = parts_->windowCopy;
    parts_->keptWindow.reset();
    if (!copy || copy->framebuffer.whole().viewport.size() != size) {
        copy.emplace(windowWidth, windowHeight);
        parts_->window.forget();
    }
    const auto stats =
        parts_->drawFrame({copy->framebuffer.id(), shown}, tier, blank, shown.size() != size, &parts_->window);
    parts_->windowParts = parts_->partsDrawn;
    return stats;
}

void Renderer::readWindow(const Rect& part, std::vector<Pixel>& into) const {
    into.clear();
    const auto& copy = parts_->windowCopy;
    if (!copy) return;
    const Rect within = part.intersection(copy->framebuffer.whole().viewport);
    if (within.isEmpty()) return;
    const glm::ivec2 corner(within.min);
    const glm::ivec2 size = glm::ivec2(within.max) - corner;
    into.resize(static_cast<std::size_t>(size.x) * size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, copy->framebuffer.id());
    glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, into.data());
}

std::span<const Rect> Renderer::windowParts() const {
    return parts_->windowParts;
}

void Renderer::forgetWindow() {
    parts_->window.forget();
}

DrawStats Renderer::drawOffscreen(int width, int height, Tier tier) {
    parts_->memory.forget();
    return *parts_->drawToMemory(width, height, tier, blank, false);
}

std::optional<DrawStats> Renderer::redrawOffscreen(int width, int height, Tier tier) {
    return parts_->drawToMemory(width, height, tier, blank, true);
}

std::optional<Shot> Renderer::redrawToImage(int width, int height, Tier tier) {
    const auto stats = parts_->drawToMemory(width, height, tier, blank, true);
    if (!stats) return {};
    return Shot{readPixels(width, height), *stats};
}

Shot Renderer::drawToImage(int width, int height, Tier tier) {
    const DrawStats stats = drawOffscreen(width, height, tier);
    return {readPixels(width, height), stats};
}

Image Renderer::paintPortrait(const Texture& portrait) {
    if (portrait.source() != Texture::Source::Portrait) throw std::invalid_argument("that texture is no portrait");
    const DrawStats stats = parts_->device.stats;
    const gl::Texture2d pixels(portrait.width(), portrait.height());
    const gl::Framebuffer target(pixels);
    gl::clear(colours::clear);
    gl::drawPortrait(parts_->device, portrait.portraitScene(), target.whole());
    target.whole().bind();
    Image picture = readPixels(portrait.width(), portrait.height());
    parts_->device.stats = stats;
    return picture;
}

void holdMemoryForDrawing() {
#ifdef __GLIBC__
    // The threshold for taking big blocks straight from the system rises each time one is freed, after which the
    // buffers that drawing frees stay in the heap for good. Fixed, they go back; as low as this, so do the pictures
    // that reading covers and painting portraits build and free, which would otherwise spread the heap.
    constexpr int kBigBlock = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, kBigBlock);
    // Fixing that threshold leaves the one for giving back the top of the heap at 128 KB, which the blocks that a
    // software driver takes and frees for each draw exceed: the top went back to the system after nearly every frame,
    // to be faulted in again by the next, a point of a core on the idle menu. The renderer's own trim gives back what
    // stays free.
    constexpr int kKeptTop = 4 << 20;
    mallopt(M_TRIM_THRESHOLD, kKeptTop);
    // Each thread that allocates would otherwise be given a heap of its own, and a software driver starts two for
    // each core: each keeps pages of its own, and what a thread frees in its heap is free only to that thread. Their
    // few allocations gain nothing from heaps of their own. This must come before any thread starts.
    mallopt(M_ARENA_MAX, 1);
#endif
}

Shot takeShot(int width, int height, Tier tier) {
    const Ref<Renderer> ofWindow = service<WindowOwner>().renderer;
    return (ofWindow ? *ofWindow : headlessRenderer()).drawToImage(width, height, tier);
}

}  // namespace engine
