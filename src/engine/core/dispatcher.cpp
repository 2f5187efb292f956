/*
 * Keeps posted actions in one list behind a mutex until runDue finds their time reached, then
 * takes them out and runs them in posting order, whatever their delays.
 */
#include "engine/core/dispatcher.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct Task {
    double due;
    Dispatcher::Action action;
};

std::mutex mutex;
std::vector<Task> tasks;

// Moves the matching tasks out under the lock, so that they run with the mutex free and may post
// again. What they post waits for the next runDue.
template <class Test>
std::vector<Task> takeIf(Test test) {
    const std::scoped_lock lock(mutex);
    if (std::ranges::none_of(tasks, test)) return {};
    // Stable, so the taken and the kept tasks both stay in posting order.
    const auto taken = std::ranges::stable_partition(tasks, std::not_fn(test));
    std::vector<Task> result(std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end()));
    tasks.erase(taken.begin(), taken.end());
    return result;
}

}  // namespace

void Dispatcher::postAfter(float seconds, Action action) {
    const std::scoped_lock lock(mutex);
    tasks.push_back({Time::sinceStart() + seconds, std::move(action)});
}

void Dispatcher::runDue() {
    const auto isDue = [](const Task& task) { return Time::hasReached(Time::sinceStart(), task.due); };
    for (const Task& task : takeIf(isDue)) guarded("a dispatched action", task.action);
}

void Dispatcher::clear() {
    takeIf([](const Task&) { return true; });
}

}  // namespace engine
