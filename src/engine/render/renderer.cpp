#include "engine/render/renderer.h"

#include "engine/core/screen.h"
#include "engine/render/draw_hooks.h"
#include "engine/render/gl/mesh_store.h"
#include "engine/render/gl/painter.h"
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

}  // namespace

struct Renderer::Parts {
    gl::Device device;
    gl::Painter painter{device};
    std::optional<gl::Framebuffer> offscreen;

    /// A window paints one portrait a frame, so that a screen of new ones comes in over a few frames instead of
    /// stalling one; a picture for memory paints them all.
    DrawStats drawFrame(const gl::Target& screen, Tier tier, Colour blank, bool hasBars, bool spreadsPortraits) {
        device.stats = {};
        device.local<gl::TextureStore>().portraitsLeft =
            spreadsPortraits ? kPortraitsAFrame : std::numeric_limits<int>::max();
        screen.bind();
        // A software driver wakes all its threads for each change of target, even if only to clear it.
        if (hasBars || !isScreenCovered()) gl::clear(blank);
        if (screen.viewport.isEmpty()) return {};

        DrawHooks& hooks = service<DrawHooks>();
        hooks.beforeFrame();
        const auto drawables = service<Roster<Drawable>>().working();
        for (const Ref<Drawable>& drawable : drawables) drawable->guard([&] { drawable->prepareFrame(); });
        const auto drawCameras = [&](bool overInterface) {
            for (const Ref<Camera>& camera : Camera::all()) {
                if (camera->overInterface == overInterface) drawCamera(*camera, drawables, screen, tier);
            }
        };
        drawCameras(false);
        screen.bind();
        gl::setPassState();
        hooks.overScreen({device, screen.viewport, tier});
        drawCameras(true);
        hooks.afterFrame();
        screen.bind();
        // What the frame has left of its portraits goes to one that was asked for ahead.
        auto& textures = device.local<gl::TextureStore>();
        if (textures.portraitsLeft > 0) {
            if (const Sprite next = Texture::takeAhead()) textures.find(device, next.get());
        }

        painter.dropIdleBuffers();
        device.local<gl::MeshStore>().dropOrphans();
        device.local<gl::TextureStore>().dropOrphans();
        return device.stats;
    }

    void drawCamera(const Camera& camera, std::span<const Ref<Drawable>> drawables, const gl::Target& screen,
                    Tier tier) {
        const auto target = camera.target ? device.local<gl::TextureStore>().targetOf(device, *camera.target)
                                          : partOf(screen, camera.viewport);
        if (!target || target->viewport.isEmpty()) return;
        painter.paint(camera, drawables, camera.atmosphere.value_or(Environment::current()), tier, *target);
        const View view = camera.view(target->viewport.size());
        gl::setPassState();
        service<DrawHooks>().afterCamera({device, target->viewport, tier, &camera, &view});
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
    const Vec2 size = glm::round(Screen::size() * std::min(scales.x, scales.y));
    const Vec2 corner = glm::floor((window - size) / 2.0f);
    return {corner, corner + size};
}

DrawStats Renderer::drawToWindow(int windowWidth, int windowHeight, Tier tier) {
    service<WindowOwner>().renderer = this;
    const Rect shown = letterbox(windowWidth, windowHeight);
    return parts_->drawFrame({0, shown}, tier, blank, shown.size() != Vec2(windowWidth, windowHeight), true);
}

DrawStats Renderer::drawOffscreen(int width, int height, Tier tier) {
    auto& offscreen = parts_->offscreen;
    if (!offscreen || offscreen->whole().viewport.size() != Vec2(width, height)) {
        offscreen.emplace(width, height).addColour(0);
    }
    const DrawStats stats = parts_->drawFrame(offscreen->whole(), tier, blank, false, false);
    glFinish();
    if (const GLenum error = glGetError()) Log::error("OpenGL reports error {:#x}", error);
    return stats;
}

Shot Renderer::drawToImage(int width, int height, Tier tier) {
    Shot shot{Image(width, height), drawOffscreen(width, height, tier)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, shot.image.pixels().data());
    shot.image.flipVertically();
    for (Pixel& pixel : shot.image.pixels()) pixel.a = 255;
    return shot;
}

Shot takeShot(int width, int height, Tier tier) {
    const Ref<Renderer> ofWindow = service<WindowOwner>().renderer;
    return (ofWindow ? *ofWindow : headlessRenderer()).drawToImage(width, height, tier);
}

}  // namespace engine
