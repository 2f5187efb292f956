#include "bench/measure.h"

#include <charconv>
#include <chrono>
#include <filesystem>
#include <thread>

#include <sys/mman.h>

#include "app/app.h"
#include "app/catalogue.h"
#include "bench/crowd.h"
#include "engine/core/assets.h"
#include "engine/core/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/ui/scroll_view.h"
#include "playtest/driver.h"
#include "playtest/pilot.h"
#include "process/child_process.h"

namespace funfair::bench {
namespace {

double nowMillis() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void raise(double& highest, double value) {
    highest = std::max(highest, value);
}

DrawStats draw(Tier tier) {
    return headlessRenderer().drawOffscreen(Screen::width() / 2, Screen::height() / 2, tier);
}

double processorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// A frame as the window has it: logic, then drawing only what changed.
void showFrame(playtest::Simulation& simulation) {
    simulation.step();
    headlessRenderer().redrawOffscreen(Screen::width() / 2, Screen::height() / 2, Tier::Low);
}

/// After a few seconds for what just came up to settle, at the pace of a window: the driver's threads, left to sleep
/// between frames, cost more to wake than when frames come back to back, which made the figure half what it is.
double idlePercent(playtest::Simulation& simulation) {
    constexpr int kSettleFrames = 3 * Time::kFramesPerSecond;
    constexpr int kMeasuredFrames = 10 * Time::kFramesPerSecond;
    const auto framePeriod = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / Time::kFramesPerSecond));
    for (int i = 0; i < kSettleFrames; ++i) showFrame(simulation);
    const double start = processorSeconds();
    auto due = std::chrono::steady_clock::now();
    for (int i = 0; i < kMeasuredFrames; ++i) {
        showFrame(simulation);
        std::this_thread::sleep_until(due += framePeriod);
    }
    return 100 * (processorSeconds() - start) / (kMeasuredFrames / static_cast<double>(Time::kFramesPerSecond));
}

/// What a scene names: a game, or the crowd; for a game, the level after an '@' (as in brawler@13), else 0, and
/// whether its pilot is to play that level to lose, after a ":lose" (brawler@13:lose), which shows its busiest moment.
struct SceneName {
    std::string_view name;
    int level = 0;
    bool isLosing = false;
};

SceneName sceneNameOf(std::string_view scene) {
    constexpr std::string_view kLosing = ":lose";
    SceneName named{scene};
    if (scene.ends_with(kLosing)) {
        named.isLosing = true;
        scene.remove_suffix(kLosing.size());
        named.name = scene;
    }
    const std::size_t at = scene.find('@');
    if (at == std::string_view::npos) return named;
    const std::string_view digits = scene.substr(at + 1);
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), named.level);
    if (failure != std::errc() || end != digits.data() + digits.size() || named.level < 1) {
        throw std::runtime_error(fmt::format("{} names no level", scene));
    }
    named.name = scene.substr(0, at);
    return named;
}

/// One run of the app through a scene.
class Run : public Tracked {
public:
    /// `show` is called on the splash and on the menu, which a player has seen before any game.
    /// At the level that the scene names, else at `level`, else at the game's last.
    Run(std::string_view scene, const std::function<void()>& show, int level = 0) {
        if (const auto busiest = std::ranges::find(kBusiest, scene, &Busiest::scene); busiest != std::end(kBusiest)) {
            command(std::string(busiest->setting));
            scene = busiest->played;
        }
        named_ = sceneNameOf(scene);
        scene_ = named_.name;
        if (named_.level > 0) level = named_.level;
        if (scene_ != kCrowd) {
            command(fmt::format("level {} {}", scene_, level > 0 ? level : playtest::pilotOf(scene_).levels));
        }
        command("boot");
        simulation().step();
        show();
        simulation().stepUntil(60 * Time::kFramesPerSecond, app::isStartUpOver);
        show();
        if (scene_ != kCrowd) return;
        World::current().changeScene([](Object&) {});
        simulation().step();
    }

    playtest::Simulation& simulation() { return driver_.simulation(); }

    /// Begins the level and touches nothing more until it is lost, which shows the panel of a loss.
    void loseByStandingStill() {
        const auto game = std::ranges::find(catalogue(), scene_, &CatalogueEntry::name);
        if (game == catalogue().end()) throw std::runtime_error("only a game can be lost");
        command("start");
        command(fmt::format("until play_game_{}_lose 300", game->id));
    }

    void load() {
        if (scene_ != kCrowd) return command(fmt::format("open {}", scene_));
        instantiate(buildCrowd);
        simulation().step();
    }

    /// Calls `sample` after every `period` frames.
    void play(int period, std::function<void()> sample) {
        simulation().onFrame.add(this, [=] {
            if (Time::frameCount() % period == 0) sample();
        });
        if (scene_ == kCrowd) {
            simulation().stepUntil(20 * Time::kFramesPerSecond, [] { return false; });
        } else if (named_.isLosing) {
            playToLose();
        } else {
            command("pilot 120");
            // Then hands that touch everything in the game at once, as a child's would, on what the level left.
            command("monkey 20 game");
        }
    }

private:
    /// The pilot begins the level and plays it to lose, until its end is reported.
    void playToLose() {
        command("start");
        const auto game = std::ranges::find(catalogue(), scene_, &CatalogueEntry::name);
        simulation().onGameRecord.add(
            this, [this, id = game->id](int record, const std::string&) { isOver_ = isOver_ || record == id; });
        const auto pilot = playtest::pilotOf(scene_).make();
        playtest::Hands hands;
        simulation().stepUntil(120 * Time::kFramesPerSecond, [&] {
            pilot->lose(hands);
            return isOver_;
        });
    }

    void command(const std::string& line) {
        const Json answer = driver_.execute(line).value();
        if (!answer["ok"].asBool()) throw std::runtime_error(answer["error"].asText());
    }

    SceneName named_;
    std::string_view scene_;
    bool isOver_ = false;
    playtest::Driver driver_;
};

void measureLogic(Run& run, Figures& figures) {
    const double start = nowMillis();
    run.load();
    figures.loadMillis = nowMillis() - start;
    run.simulation().takeFrameTimes();
    run.play(60, [&] { raise(figures.megabytesWithoutDrawing, playtest::residentMegabytes()); });
    const playtest::FrameTimes times = run.simulation().takeFrameTimes();
    figures.logicMeanMillis = times.mean;
    figures.logicP99Millis = times.percentile99;
}

void measureLowTier(Run& run, Figures& figures) {
    const double start = nowMillis();
    run.load();
    draw(Tier::Low);
    figures.loadAndDrawMillis = nowMillis() - start;

    double drawMillis = 0;
    int pictures = 0;
    run.play(6, [&] {
        const double before = nowMillis();
        const DrawStats stats = draw(Tier::Low);
        drawMillis += nowMillis() - before;
        ++pictures;
        raise(figures.drawCalls, stats.drawCalls);
        raise(figures.trianglesLow, stats.triangles);
        raise(figures.megabytesDrawing, playtest::residentMegabytes());
    });
    figures.framesPerSecond = 1000 / (drawMillis / pictures + figures.logicMeanMillis);
}

void measureHighTier(Run& run, Figures& figures) {
    run.load();
    run.play(30, [&] {
        const DrawStats stats = draw(Tier::High);
        raise(figures.drawCalls, stats.drawCalls);
        raise(figures.trianglesHigh, stats.triangles);
    });
}

}  // namespace

Figures measure(std::string_view scene) {
    void* memory = mmap(nullptr, sizeof(Figures), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    const std::unique_ptr<Figures, void (*)(Figures*)> shared(
        new (memory) Figures, [](Figures* figures) { munmap(figures, sizeof *figures); });
    for (const auto pass : {measureLogic, measureLowTier, measureHighTier}) {
        ChildProcess child([&] {
            Run run(scene, [pass] {
                if (pass == measureLowTier) draw(Tier::Low);
            });
            pass(run, *shared);
            return run.simulation().errorCount();
        });
        if (child.wait() != 0) throw std::runtime_error(fmt::format("{} did not run cleanly", scene));
    }
    return *shared;
}

SessionFigures measureSession(std::string_view scene) {
    void* memory = mmap(nullptr, sizeof(SessionFigures), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    const std::unique_ptr<SessionFigures, void (*)(SessionFigures*)> shared(
        new (memory) SessionFigures, [](SessionFigures* figures) { munmap(figures, sizeof *figures); });
    ChildProcess child([&] {
        SessionFigures& figures = *shared;
        Run run(
            scene, [] { draw(Tier::Low); }, 1);
        playtest::Simulation& simulation = run.simulation();
        figures.menuIdlePercent = idlePercent(simulation);
        figures.menuTopMegabytes = playtest::residentMegabytes();

        const Ref<ui::ScrollView> list = World::current().root().getInChildren<ui::ScrollView>();
        if (!list) throw std::runtime_error("the menu has no list to scroll");
        // At about the pace of a quick thumb, so that each card is seen on its way.
        const auto scrollTo = [&](bool toEnd) {
            constexpr float kStep = 60;
            while (toEnd ? list->position() < 1 : list->position() > 0) {
                list->scrollBy(toEnd ? kStep : -kStep);
                showFrame(simulation);
            }
            // Then long enough for what went out of sight on the way to be given back, two seconds after it was last
            // drawn.
            constexpr int kSettleFrames = 3 * Time::kFramesPerSecond;
            for (int i = 0; i < kSettleFrames; ++i) showFrame(simulation);
            return playtest::residentMegabytes();
        };
        figures.menuEndMegabytes = scrollTo(true);
        // The end shows other cards than the top, so the top again is where a scroll would show what it left behind.
        figures.menuBackMegabytes = scrollTo(false);

        run.load();
        run.loseByStandingStill();
        figures.panelIdlePercent = idlePercent(simulation);
        return simulation.errorCount();
    });
    if (child.wait() != 0) throw std::runtime_error(fmt::format("the session through {} did not run cleanly", scene));
    return *shared;
}

SizeFigures measureSize() {
    namespace fs = std::filesystem;
    const fs::path program = fs::path(assetPath("../funfair")).lexically_normal();
    const std::string stripped = files::makeTemporaryFolder() + "/funfair";
    if (Program({"strip", "-o", stripped, program.string()}).wait() != 0) throw std::runtime_error("cannot strip");
    constexpr double kMegabyte = 1 << 20;
    SizeFigures figures{.program = static_cast<double>(fs::file_size(stripped)) / kMegabyte};
    fs::remove_all(fs::path(stripped).parent_path());
    for (const auto& entry : fs::recursive_directory_iterator(program.parent_path() / "assets")) {
        if (entry.is_regular_file()) figures.assets += static_cast<double>(entry.file_size()) / kMegabyte;
    }
    return figures;
}

double measureStartUpMillis() {
    std::vector<std::string> settings{"FUNFAIR_VERBOSE=1"};
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) settings.emplace_back("SDL_VIDEODRIVER=offscreen");
    const std::string program = std::filesystem::path(assetPath("../funfair")).lexically_normal();
    const std::string data = files::makeTemporaryFolder();
    std::array<double, 7> millis{};
    for (double& time : millis) {
        const double start = nowMillis();
        Program game({program, "--data", data}, settings);
        game.awaitLine("drew the first frame");
        time = nowMillis() - start;
    }
    std::filesystem::remove_all(data);
    std::ranges::sort(millis);
    return millis[millis.size() / 2];
}

}  // namespace funfair::bench
