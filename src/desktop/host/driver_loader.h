#pragma once

#include <future>
#include <memory>
#include <thread>

namespace funfair::desktop {

/// An OpenGL ES 3.0 context on no surface, made by the software driver, in which frames are drawn to memory and shown
/// by copying them to the window: without a GPU that is how the driver shows a window anyway, and the window then
/// needs no context, which on X takes GLX a good part of start-up to make. Made on one thread, it is current on none
/// until `makeCurrent`.
class ContextInMemory {
public:
    using Procedure = void (*)();
    struct Calls {
        unsigned (*makeCurrent)(void* display, void* draw, void* read, void* context) = nullptr;
        unsigned (*destroyContext)(void* display, void* context) = nullptr;
        Procedure (*find)(const char* name) = nullptr;
    };

    ContextInMemory(void* display, void* context, Calls calls) : display_(display), context_(context), calls_(calls) {}
    ContextInMemory(const ContextInMemory&) = delete;
    ~ContextInMemory();

    /// Throws one line if the driver refuses.
    void makeCurrent();
    void letGo();
    /// Finds a GL function by name, as the renderer takes them.
    static void* find(const char* name);

private:
    void* display_;
    void* context_;
    Calls calls_;
};

/// Loads the GL driver's libraries while SDL reaches an X server, which takes about as long: SDL would start loading
/// them only after that, as it opens the window. EGL is started on no surface on a thread of its own, which loads the
/// same driver, and is kept until the window's context, which finds the driver loaded, has drawn its first frame.
/// Where the driver draws in software, that thread also makes the context that frames are drawn in, and EGL is kept
/// for as long as that is. Elsewhere, as with SDL's offscreen driver, which reaches no server, it does nothing.
/// `loaded` is kept when the driver has started, or failed to, so that the window's context is not made while the
/// driver starts on another thread.
class DriverLoader {
public:
    using Loaded = std::promise<std::shared_ptr<ContextInMemory>>;

    explicit DriverLoader(Loaded loaded);
    DriverLoader(const DriverLoader&) = delete;
    ~DriverLoader();

    /// Lets go of what it loaded, on its thread. A context that it made must be gone by then.
    void release();

private:
    std::promise<void> released_;
    bool isReleased_ = false;
    std::thread thread_;
};

}  // namespace funfair::desktop
