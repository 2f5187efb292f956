#pragma once

#include "prelude/prelude.h"

namespace funfair {

/// Carries the answers of the plug-ins' threads to the main thread, and runs small actions a little later. Delays are
/// on the wall clock, so they pass while the game is frozen.
///
///     MainThreadQueue::instance().enqueue({this, [this] { retry(); }}, 1.0f);
class MainThreadQueue : public Component {
public:
    /// All three operations are safe on any thread.
    static bool exists();
    /// Throws while the SDK object does not exist.
    static MainThreadQueue& instance();

    /// Runs `action` in the first frame in which `time` seconds have passed. Due actions run in the order they came,
    /// and one that is queued without delay by another runs in the same frame.
    static void enqueue(Callback<> action, float time = 0);

private:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;
};

}  // namespace funfair
