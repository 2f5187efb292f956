/*
 * Starts the real program as a process of its own, waits for its first drawn frame and reads from
 * the system what memory it holds, first on the menu and then in each game of the catalogue. A Run
 * owns one such process and its data folder, and memoryOf must read the figures while that process
 * still lives. Runs in a window borrow the Display through a bare pointer, so the Display has to
 * be made before them and destroyed after them.
 */
#include "bench/window.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <thread>

#include "app/catalogue.h"
#include "engine/core/assets.h"
#include "engine/storage/files.h"
#include "process/child_process.h"

namespace funfair::bench {
namespace {

using namespace std::chrono_literals;

ProgramMemory memoryOf(int process) {
    ProgramMemory memory;
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        double kilobytes = 0;
        // The pattern matches one line of the status text and no other, so at most one of the two
        // reads succeeds for each line. 250000 kB becomes 250.
        if (std::sscanf(line.c_str(), "VmHWM: %lf kB", &kilobytes) == 1) memory.peak = kilobytes / 1000;
        if (std::sscanf(line.c_str(), "VmRSS: %lf kB", &kilobytes) == 1) memory.resident = kilobytes / 1000;
    }
    // A process that is gone has no status file, and one that has ended but is not yet waited for
    // has no Vm lines. Both leave the peak at 0.
    if (memory.peak == 0) throw std::runtime_error("the program ended before its memory was read");
    return memory;
}

/// A virtual X server for as long as this lives, when there is no display to draw on.
class Display {
public:
    // An empty DISPLAY counts as none. With a display already there, `server_` stays null and
    // nothing is started.
    Display() {
        if (const char* display = std::getenv("DISPLAY"); display && *display) {
            name_ = display;
            return;
        }
        for (int number = 90; number < 120; ++number) {
            // Either mark rules a number out: the socket or the lock file.
            if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
                std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) {
                continue;
            }
            name_ = ":" + std::to_string(number);
            server_ = std::make_unique<engine::Program>(
                std::vector<std::string>{"Xvfb", name_, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
            // The server can be reached once its socket exists. `substr(1)` drops the colon, so
            // ":90" looks for X90, for at most 100 waits of 50 ms, five seconds.
            for (int wait = 0; wait < 100 && !std::filesystem::exists("/tmp/.X11-unix/X" + name_.substr(1)); ++wait) {
                std::this_thread::sleep_for(50ms);
            }
            return;
        }
        throw std::runtime_error("no free display number for a virtual X server");
    }

    const std::string& name() const { return name_; }

private:
    std::string name_;
    std::unique_ptr<engine::Program> server_;
};

/// The program on a fresh data folder, from its start to its first drawn frame.
class Run {
public:
    Run(const Display* display, std::vector<std::string> more) : data_(engine::files::makeTemporaryFolder()) {
        std::vector<std::string> arguments{program(), "--data", data_, "--seed", "1"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        std::vector<std::string> settings{"FUNFAIR_VERBOSE=1"};
        settings.push_back(display ? "DISPLAY=" + display->name() : "SDL_VIDEODRIVER=offscreen");
        if (display) settings.emplace_back("SDL_VIDEODRIVER");
        program_ = std::make_unique<engine::Program>(arguments, settings);
        program_->awaitLine("drew the first frame");
        // The clock starts at the first frame, not at the launch, so waiting times leave out how
        // long the start took.
        started_ = std::chrono::steady_clock::now();
        display_ = display;
    }
    // The program goes before its data folder. Left to the members' own destruction, it would
    // still be held while the folder was removed.
    ~Run() {
        program_.reset();
        std::filesystem::remove_all(data_);
    }

    // Returns at once if that moment has already passed.
    void waitUntil(std::chrono::seconds sinceStart) const { std::this_thread::sleep_until(started_ + sinceStart); }
    ProgramMemory memory() const { return memoryOf(program_->id()); }

    /// Mouse input through the X server, at a point of the window given in its pixels.
    void mouse(const std::vector<std::string>& actions) const {
        // The middle of the window, where the pointer's events go to it.
        std::vector<std::string> command{
            "xdotool", "search", "--sync",    "--onlyvisible", "--pid", std::to_string(program_->id()),
            "--name",  ".",      "mousemove", "--window",      "%1",    "--polar",
            "0",       "0"};
        // The actions join the same xdotool command, after the pointer has moved to the window.
        // This needs a Run with a display, since `display_` is null offscreen.
        command.insert(command.end(), actions.begin(), actions.end());
        engine::Program tool(command, {"DISPLAY=" + display_->name()});
        if (tool.wait() != 0) throw std::runtime_error("xdotool could not reach the window");
    }

private:
    static std::string program() {
        return std::filesystem::path(engine::assetPath("../funfair")).lexically_normal().string();
    }

    std::string data_;
    std::unique_ptr<engine::Program> program_;
    std::chrono::steady_clock::time_point started_;
    const Display* display_ = nullptr;
};

}  // namespace

WindowFigures measureProgram(bool inWindow) {
    std::unique_ptr<Display> display;
    if (inWindow) display = std::make_unique<Display>();
    WindowFigures figures;
    {
        // The enclosing block ends the menu's Run before any game is started.
        Run menu(display.get(), {});
        menu.waitUntil(20s);
        figures.menu = menu.memory();
        if (display) {
            // A notch a frame or so, to the end and back: every card is painted on the way.
            menu.mouse({"click", "--repeat", "60", "--delay", "30", "5"});
            std::this_thread::sleep_for(3s);
            menu.mouse({"click", "--repeat", "60", "--delay", "30", "4"});
            std::this_thread::sleep_for(3s);
            figures.menuAfterScroll = menu.memory().resident;
        }
    }
    // A few at a time: each holds its own memory, and the machine's load barely moves what is resident.
    constexpr std::size_t kAtOnce = 4;
    const auto& games = catalogue();
    for (std::size_t first = 0; first < games.size(); first += kAtOnce) {
        std::vector<std::unique_ptr<Run>> runs;
        for (std::size_t i = first; i < std::min(first + kAtOnce, games.size()); ++i) {
            runs.push_back(
                std::make_unique<Run>(display.get(), std::vector<std::string>{"--game", std::string(games[i].name)}));
        }
        // The runs start one after another, so the last has had two seconds since its first frame
        // and the earlier ones more.
        std::this_thread::sleep_for(2s);
        if (display) {
            for (const auto& run : runs) run->mouse({"click", "1"});
        }
        for (std::size_t i = 0; i < runs.size(); ++i) {
            // Each run counts from its own first frame, so after the first wait the others need
            // only the difference.
            runs[i]->waitUntil(8s);
            figures.levels.emplace_back(std::string(games[first + i].name), runs[i]->memory());
        }
    }
    return figures;
}

}  // namespace funfair::bench
