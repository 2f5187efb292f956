#include "desktop/host/host.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "desktop/host/frame_pacer.h"
#include "engine/scene/world.h"

namespace funfair::desktop {
namespace {

/// Makes the window's context current on this thread, for the renderer that is made next.
Renderer::FunctionFinder takeContext(Window& window) {
    window.makeCurrent();
    return window.functionFinder();
}

}  // namespace

Host::Host(const std::string& title)
    : opening_(
          std::async(std::launch::async,
                     [this, title, reached = reached_.get_future(), loaded = driverLoaded_.get_future()]() mutable {
                         reached.get();
                         auto inMemory = loaded.get();
                         auto window = std::make_unique<Window>(*display_, title, std::move(inMemory));
                         window->letGo();
                         return window;
                     })),
      driverLoader_(std::move(driverLoaded_)) {
    try {
        display_.emplace();
        reached_.set_value();
    } catch (...) {
        reached_.set_exception(std::current_exception());
        throw;
    }
}

Host::Shown::Shown(std::unique_ptr<Window> opened)
    : window(std::move(opened)), renderer(takeContext(*window)), input(*window) {}

void Host::takeWindow() {
    shown_.emplace(opening_.get());
    shown_->renderer.blank = barColour_;
    const Tier suggested = shown_->renderer.suggestedTier();
    // The driver made the back buffer when the context was made current, at the size that the window had then.
    const glm::ivec2 made = shown_->window->drawableSize();
    // Without a GPU every pixel counts, and a small change is put on the screen alone.
    if (suggested == Tier::Low) shown_->window->fitToDisplay(Screen::kLongSide / 2);
    showsParts_ = suggested == Tier::Low && shown_->window->showsParts();
    // So unless the window has been given another size, the first frame is drawn straight into it, which spares that
    // frame a copy of the window and the driver a program to make for it. A window that does not keep its frames is
    // then swapped, and drawn to a copy from its second frame on.
    keptSize_ = made;
    if (!tier_) tier_ = suggested;
}

void Host::run() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    World& world = World::current();
    world.step();
    takeWindow();
    draw();
    // Past the log's threshold, which the app may have raised: the benchmark times this line.
    Log::print(LogLevel::Debug, "drew the first frame");
    // A context in memory is the driver's, which lasts as long as the window.
    if (!shown_->window->drawsInMemory()) driverLoader_.release();
    audio::openDevice();

    FramePacer pacer;
    for (auto last = Clock::now(); !world.isQuitRequested();) {
        takeEvents();
        const auto now = Clock::now();
        const int frames = pacer.framesDue(Seconds(now - std::exchange(last, now)).count());
        if (frames == 0 || world.isPaused()) {
            std::this_thread::sleep_for(Seconds(pacer.secondsUntilNextFrame()));
            continue;
        }
        for (int i = 0; i < frames; ++i) world.step();
        draw();
    }
    world.announceQuit();
}

void Host::takeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        shown_->input.take(event);
        // SDL sends this for SIGINT and SIGTERM too.
        if (event.type == SDL_QUIT) World::current().requestQuit();
        if (event.type != SDL_WINDOWEVENT) continue;
        switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: setMinimised(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: setMinimised(false); break;
            // What the window showed may be gone, and with nothing moving it would not be drawn again.
            case SDL_WINDOWEVENT_EXPOSED: exposed_ = true; break;
        }
    }
}

void Host::setMinimised(bool minimised) {
    World::current().setPaused(minimised);
    if (!minimised) soundHold_.reset();
    if (minimised && !soundHold_) soundHold_.emplace();
}

void Host::draw() {
    Window& window = *shown_->window;
    window.followOrientation();
    if (window.drawsInMemory()) return drawInMemory();
    if (std::exchange(exposed_, false)) shown_->renderer.forgetWindow();
    const glm::ivec2 size = window.drawableSize();
    // A still screen is left as it is: repainting it would cost as much as a moving one.
    bool drew = true;
    // The driver sizes its back buffer to the window at a swap, so a window of a new size is first swapped onto.
    const bool fits = keptSize_ == size;
    const bool keepsFrames = showsParts_ && fits;
    const bool straight = keepsFrames || (fits && !swapped_);
    guarded("drawing", [&] { drew = shown_->renderer.redrawWindow(size.x, size.y, *tier_, straight).has_value(); });
    if (!drew) return;
    if (keepsFrames && window.presentParts(shown_->renderer.windowParts())) return;
    if (keepsFrames) {
        // What failed is drawn again and swapped onto the screen.
        shown_->renderer.forgetWindow();
        keptSize_.reset();
        return;
    }
    window.present();
    keptSize_ = size;
    swapped_ = true;
}

void Host::drawInMemory() {
    Window& window = *shown_->window;
    Renderer& renderer = shown_->renderer;
    const glm::ivec2 size = window.drawableSize();
    bool drew = false;
    guarded("drawing", [&] { drew = renderer.redrawWindowInMemory(size.x, size.y, *tier_).has_value(); });
    // The picture is kept, so a window that lost its pixels is shown it again, whole, without drawing.
    const bool exposed = std::exchange(exposed_, false);
    if (!drew && !exposed) return;
    const auto parts = drew && !exposed ? renderer.windowParts() : std::span<const Rect>();
    const auto read = [&](const Rect& part, std::vector<Pixel>& into) { renderer.readWindow(part, into); };
    // What failed is drawn again and shown whole.
    if (!window.showPicture(parts, read)) renderer.forgetWindow();
}

}  // namespace funfair::desktop
