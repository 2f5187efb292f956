#include "desktop/host/host.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "desktop/host/frame_pacer.h"
#include "engine/scene/world.h"

namespace funfair::desktop {

Host::Host(const std::string& title)
    : window_(title), renderer_(SDL_GL_GetProcAddress), tier_(renderer_.suggestedTier()) {
    // Without a GPU every pixel counts.
    if (tier_ == Tier::Low) window_.fitToDisplay(Screen::kLongSide / 2);
}

void Host::run() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    World& world = World::current();
    world.step();
    draw();
    // Past the log's threshold, which the app may have raised: the benchmark times this line.
    Log::print(LogLevel::Debug, "drew the first frame");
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
        input_.take(event);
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
            case SDL_WINDOWEVENT_EXPOSED: renderer_.forgetWindow(); break;
        }
    }
}

void Host::setMinimised(bool minimised) {
    World::current().setPaused(minimised);
    if (!minimised) soundHold_.reset();
    if (minimised && !soundHold_) soundHold_.emplace();
}

void Host::draw() {
    window_.followOrientation();
    const glm::ivec2 size = window_.drawableSize();
    // A still screen is left as it is: repainting it would cost as much as a moving one.
    bool drew = true;
    guarded("drawing", [&] { drew = renderer_.redrawWindow(size.x, size.y, tier_).has_value(); });
    if (drew) window_.present();
}

}  // namespace funfair::desktop
