/*
 * Keeps callbacks in one mutex-guarded queue that threads add to and the running component works
 * through in onFrame. A frame reads the clock once, then takes out due callbacks one at a time.
 * Each runs after the lock is released, so it may itself call enqueue.
 */
#include "foundation/util/main_thread_queue.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

#include "foundation/util/sdk_helpers.h"

namespace funfair {
namespace {

struct AdsCBPro {
    Callback<> cb;
    /// Milliseconds, counted from `tAddCallback` on the wall clock.
    std::int64_t timeDelay;
    std::int64_t tAddCallback;

    // A delay of zero or less is due at once, whatever the clock says. A `time` of 1.5 is stored
    // as 1500 and comes due once 1500 milliseconds have passed.
    bool isDue(std::int64_t now) const { return timeDelay <= 0 || now - tAddCallback >= timeDelay; }
};

std::mutex queueLock;
std::vector<AdsCBPro> executionQueue;
// Not a Ref, because only the main thread may look at one.
std::atomic<MainThreadQueue*> running;

bool isQueueEmpty() {
    const std::scoped_lock lock(queueLock);
    return executionQueue.empty();
}

/// Takes out the first due action at or after `position`, and leaves `position` where it was found.
std::optional<Callback<>> takeDue(std::size_t& position, std::int64_t now) {
    const std::scoped_lock lock(queueLock);
    for (; position < executionQueue.size(); ++position) {
        if (!executionQueue[position].isDue(now)) continue;
        Callback<> action = std::move(executionQueue[position].cb);
        executionQueue.erase(executionQueue.begin() + static_cast<std::ptrdiff_t>(position));
        return action;
    }
    return std::nullopt;
}

}  // namespace

bool MainThreadQueue::exists() {
    return running != nullptr;
}

MainThreadQueue& MainThreadQueue::instance() {
    MainThreadQueue* instance = running;
    if (!instance) throw std::logic_error("the AdsProcessCB object is missing: add it to the first scene");
    return *instance;
}

// No running component is needed here: entries wait until one gets a frame.
void MainThreadQueue::enqueue(Callback<> action, float time) {
    const std::scoped_lock lock(queueLock);
    executionQueue.push_back(
        {std::move(action), static_cast<std::int64_t>(time * 1000), SdkHelpers::currentTimeMillis()});
}

void MainThreadQueue::onCreate() {
    // The first component created keeps the role. A second one does not replace it, and its
    // onDestroy leaves the queue alone.
    if (!exists()) running = this;
}

void MainThreadQueue::onFrame() {
    if (isQueueEmpty()) return;
    const std::int64_t tcurr = SdkHelpers::currentTimeMillis();
    // The position only moves forward, so entries found not due are passed once a frame. After a
    // removal it already points at the next entry.
    std::size_t position = 0;
    while (const auto action = takeDue(position, tcurr)) (*action)();
}

void MainThreadQueue::onDestroy() {
    if (running != this) return;
    running = nullptr;
    const std::scoped_lock lock(queueLock);
    // Callbacks still waiting are dropped without being run.
    executionQueue.clear();
}

}  // namespace funfair
