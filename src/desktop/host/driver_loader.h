#pragma once

#include <future>
#include <thread>

namespace funfair::desktop {

/// Loads the GL driver's libraries while SDL reaches an X server, which takes about as long: SDL would start loading
/// them only after that, as it opens the window. EGL is started on no surface on a thread of its own, which loads the
/// same driver, and is kept until the window's context, which finds the driver loaded, has drawn its first frame.
/// Elsewhere, as with SDL's offscreen driver, which reaches no server, it does nothing. `loaded` is kept when the
/// driver has started, or failed to, so that the window's context is not made while the driver starts on another
/// thread.
class DriverLoader {
public:
    explicit DriverLoader(std::promise<void> loaded);
    DriverLoader(const DriverLoader&) = delete;
    ~DriverLoader();

    /// Lets go of what it loaded, on its thread.
    void release();

private:
    std::promise<void> released_;
    bool isReleased_ = false;
    std::thread thread_;
};

}  // namespace funfair::desktop
