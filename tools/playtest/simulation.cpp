/*
 * Runs the app frame by frame on simulated time, and gathers its journal, errors and frame times.
 * The constructor prepares the world, settings, luck and log, `boot` starts the app, and `step`
 * then advances it. After each frame `readJournal` fires the events for its entries and stores
 * them, before `onFrame` fires. `quit` destroys the world, so no step may follow it.
 */
#include "playtest/simulation.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <numeric>
#include <string>

#include <unistd.h>

#include "app/app.h"
#include "engine/audio/audio.h"
#include "engine/net/http.h"
#include "engine/storage/settings.h"
#include "platform/device.h"
#include "platform/journal.h"

namespace funfair::playtest {

Simulation::Simulation(const SimulationOptions& options) {
    world_.emplace();
    if (!options.dataFolder.empty()) Settings::open(options.dataFolder);
    Random::seed(options.seed);
    Journal::start();
    audio::onPlay().add(Callback<const AudioClip&>::unowned([](const AudioClip& clip) {
        Journal::add("sound", {{"name", clip.name()}});
    }));
    // The old sink is kept for the destructor to put back, since this one captures `this`.
    previousSink_ = Log::setSink([this](LogLevel level, std::string_view text) {
        Log::print(level, text);
        if (level != LogLevel::Error) return;
        ++errors_;
        Journal::add("error", {{"text", text}});
    });
}

Simulation::~Simulation() {
    // Comes before the old sink returns, so errors logged while the app ends are still counted.
    // After an earlier `quit` it does nothing.
    quit();
    Log::setSink(previousSink_);
}

void Simulation::boot() {
    booted_ = true;
    Time::simulateWallClock(Device::description().now, Device::description().utcOffsetMinutes);
    app::boot();
    step();
}

void Simulation::quit() {
    if (world_) world_->announceQuit();
    world_.reset();
}

void Simulation::step() {
    // A server that takes longer than this is left behind, and its reply arrives whenever it does.
    constexpr float kPatienceSeconds = 2;
    // Simulated frames can pass far faster than a server answers, so real time is spent here to
    // let replies arrive.
    Http::waitForReplies(kPatienceSeconds);
    if (world_->isPaused()) {
        world_->idle();
    } else {
        const double before = threadMillis();
        world_->step();
        // Paused frames add no sample, so they do not pull the mean down.
        frameMillis_.push_back(static_cast<float>(threadMillis() - before));
    }
    readJournal();
    onFrame();
}

bool Simulation::stepUntil(int frames, const std::function<bool()>& isDone) {
    // With `frames` at 2, `isDone` is asked up to three times around two steps, so a condition
    // that the last frame meets still counts.
    for (; !isDone(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}

Json::Items Simulation::takeJournal() {
    // Fetches what was logged since the last frame, and fires its events too.
    readJournal();
    return std::exchange(journal_, {});
}

FrameTimes Simulation::takeFrameTimes() {
    std::vector<float> millis = std::exchange(frameMillis_, {});
    if (millis.empty()) return {};
    std::ranges::sort(millis);
    // The 0.0 makes the sum a double. Of 200 sorted samples the percentile is index 198, the
    // second largest; a single sample gives index 0.
    return {std::accumulate(millis.begin(), millis.end(), 0.0) / static_cast<double>(millis.size()),
            millis[millis.size() * 99 / 100]};
}

void Simulation::readJournal() {
    for (Json& entry : Journal::take()) {
        if (entry["kind"] == "event") onAnalyticsEvent(entry["name"].asText());
        if (entry["kind"] == "record") onGameRecord(entry["game"].asInt(), entry["result"].asText());
        // Moved last, because the handlers above still read the entry.
        journal_.push_back(std::move(entry));
    }
}

double residentMegabytes() {
    // The kernel's running count, which statm gives, is summed lazily across processors and can be megabytes off in a
    // process with many threads; the page tables give the exact figure.
    std::ifstream rollup("/proc/self/smaps_rollup");
    for (std::string line; std::getline(rollup, line);) {
        double kilobytes = 0;
        if (std::sscanf(line.c_str(), "Rss: %lf kB", &kilobytes) == 1) return kilobytes / (1 << 10);
    }
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    // Reached if the rollup cannot be read or has no Rss line. statm counts pages: 25600 of 4096
    // bytes make 100 megabytes.
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double threadMillis() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace funfair::playtest
