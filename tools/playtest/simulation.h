#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/world.h"
#include "engine/storage/json.h"
#include "prelude/prelude.h"

namespace funfair::playtest {

struct SimulationOptions {
    /// Empty for a fresh temporary one.
    std::string dataFolder;
    std::uint64_t seed = 1;
};

/// How long the logic of some frames took, in milliseconds of processor time.
struct FrameTimes {
    double mean = 0;
    double percentile99 = 0;
};

/// The app on simulated time, with no display. The app has static state, so a process can boot only one.
class Simulation {
public:
    /// Throws if the data folder cannot be used.
    explicit Simulation(const SimulationOptions& options);
    ~Simulation();

    /// Starts the app and runs its first frame.
    void boot();
    bool isBooted() const { return booted_; }
    /// Ends the app cleanly. Nothing but `errorCount` may be used afterwards.
    void quit();

    /// Runs one frame; while the app is paused, only lets its time pass.
    void step();
    /// Runs frames until `isDone`, which is asked before each, but no more than `frames`. False if they ran out.
    bool stepUntil(int frames, const std::function<bool()>& isDone);
    /// Fires after each frame, outside its measured time.
    Event<> onFrame;
    /// Fires for each analytics event, with its name, after the frame that logged it.
    Event<const std::string&> onAnalyticsEvent;
    /// A level's end added to a game's record: its id, and "win" or "lose".
    Event<int, const std::string&> onGameRecord;

    /// The journal's entries since the last call.
    Json::Items takeJournal();
    /// Of the frames since the last call.
    FrameTimes takeFrameTimes();
    int errorCount() const { return errors_; }

private:
    void readJournal();

    std::atomic<int> errors_ = 0;
    Log::Sink previousSink_;
    std::optional<World> world_;
    Json::Items journal_;
    std::vector<float> frameMillis_;
    bool booted_ = false;
};

/// The memory that this process occupies.
double residentMegabytes();
/// The processor time that this thread has used.
double threadMillis();

}  // namespace funfair::playtest
