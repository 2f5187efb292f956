/*
 * Prints what scenes cost beside their budgets, and for a full run or the word session also the
 * idle load, memory, start-up time and size of the program. report chooses the scenes, measures
 * one at a time and prints each through printRow, which asks for one cell per entry of kColumns.
 * Missed budgets are only marked and leave the exit code at 0; an exception makes it 1.
 */
#include <cstdio>
#include <cstdlib>

#include "app/catalogue.h"
#include "bench/measure.h"
#include "bench/window.h"
#include "engine/render/renderer.h"

namespace funfair::bench {
namespace {

// A column of the scene table. The pointer to a member lets one loop read any figure, so a new
// column takes a member of Figures and a line in kColumns.
struct Column {
    const char* title;
    const char* unit;
    double Figures::*figure;
    double budget;
    int decimals = 0;
    // Turns the comparison round, as for frames a second, where 44 misses a budget of 45.
    bool moreIsBetter = false;
};

// Title and unit fill two heading rows in cells of nine, the last place of which is kept for the
// mark. Texts of more than eight letters would break the alignment.
constexpr Column kColumns[] = {
    {"load", "ms", &Figures::loadMillis, 100},
    {"+ draw", "ms", &Figures::loadAndDrawMillis, 100},
    {"logic", "mean ms", &Figures::logicMeanMillis, 0.3, 3},
    {"logic", "p99 ms", &Figures::logicP99Millis, 1.5, 3},
    {"draw", "calls", &Figures::drawCalls, 100},
    {"tris", "high", &Figures::trianglesHigh, 150'000},
    {"tris", "low", &Figures::trianglesLow, 60'000},
    {"fps", "low", &Figures::framesPerSecond, 45, 0, true},
    {"MB", "no GL", &Figures::megabytesWithoutDrawing, 64},
    {"MB", "soft GL", &Figures::megabytesDrawing, 200},
};
// Only printed beside the start-up time; nothing is compared with it.
constexpr double kStartUpBudgetMillis = 300;
/// Asks for the figures of a session alone.
constexpr std::string_view kSession = "session";

/// The real program's memory, in a window and with no window, as the system counts it.
void reportProgram() {
    // Both runs finish before anything is printed, so a failure in either leaves no half table.
    const WindowFigures window = measureProgram(true);
    const WindowFigures offscreen = measureProgram(false);
    fmt::print("\nThe program itself, peak and resident memory in MB, in a window{} and with SDL's offscreen driver.\n",
               std::getenv("DISPLAY") ? "" : " of a virtual X server");
    fmt::print("{:<28}{:>12}{:>12}{:>12}{:>12}   {}\n", "", "window peak", "resident", "no window", "resident",
               "target in a window");
    const auto row = [](std::string_view what, ProgramMemory inWindow, ProgramMemory alone, std::string_view target) {
        fmt::print("{:<28}{:>12.1f}{:>12.1f}{:>12.1f}{:>12.1f}   {}\n", what, inWindow.peak, inWindow.resident,
                   alone.peak, alone.resident, target);
    };
    row("menu, 20 s after start", window.menu, offscreen.menu, "peak under 115");
    // A single number as wide as two columns, so it ends under the resident memory of the window.
    fmt::print("{:<28}{:>24.1f}   {}\n", "menu, after a scroll", window.menuAfterScroll, "no more than before");
    // The two runs are matched by index, with names taken from the first, so both must list the
    // same levels in the same order.
    for (std::size_t i = 0; i < window.levels.size(); ++i) {
        row(window.levels[i].first, window.levels[i].second, offscreen.levels[i].second, "peak under 120");
    }
    std::fflush(stdout);
}

/// The figures of a whole session beside what they should be.
void reportSession() {
    // Plays the first game of the catalogue, which must not be empty. The targets below are plain
    // text for the reader to compare; no row here gets a mark.
    const SessionFigures session = measureSession(catalogue().front().name);
    const SizeFigures size = measureSize();
    const double startUp = measureStartUpMillis();
    fmt::print("\nA session, drawn as the window draws it: only what changed, at 540x960 on the low tier.\n");
    const auto row = [](std::string_view what, std::string value, std::string_view target) {
        fmt::print("{:<52}{:>10}   {}\n", what, value, target);
    };
    row("idle on the menu, share of one core", fmt::format("{:.0f} %", session.menuIdlePercent), "under 15 %");
    row("idle on a still end panel", fmt::format("{:.0f} %", session.panelIdlePercent), "under 5 %");
    row("resident memory at the top of the menu", fmt::format("{:.1f} MB", session.menuTopMegabytes),
        "under 115 MB at 28 games");
    row("resident memory after scrolling it to the end", fmt::format("{:.1f} MB", session.menuEndMegabytes),
        "no more than at the top");
    row("resident memory back at the top after that", fmt::format("{:.1f} MB", session.menuBackMegabytes),
        "no more than before");
    row(std::getenv("DISPLAY") ? "from exec to the first drawn frame, in a window"
                               : "from exec to the first frame, with no window",
        fmt::format("{:.0f} ms", startUp), fmt::format("under 130 ms (budget {:.0f})", kStartUpBudgetMillis));
    row(fmt::format("stripped program and assets ({:.1f} and {:.1f} MB)", size.program, size.assets),
        fmt::format("{:.1f} MB", size.program + size.assets), "under 25 MB");
    // Shows these rows before reportProgram starts, which measures for a while before it prints.
    std::fflush(stdout);
    reportProgram();
}

void printRow(std::string_view name, const std::function<std::string(const Column&)>& cell) {
    fmt::print("{:<22}", name);
    for (const Column& column : kColumns) fmt::print("{:>9}", cell(column));
    fmt::print("\n");
    // Output to a pipe is held back otherwise. This way each row shows before the next scene is
    // measured, and stays if that one fails.
    std::fflush(stdout);
}

std::string marked(const Column& column, double value) {
    // Compares the value before rounding, so 0.3004 against 0.3 prints as "0.300!". A value equal
    // to its budget passes, and the blank in place of a mark keeps the digits aligned.
    const bool misses = column.moreIsBetter ? value < column.budget : value > column.budget;
    return fmt::format("{:.{}f}{}", value, column.decimals, misses ? '!' : ' ');
}

void report(std::vector<std::string_view> scenes) {
    // Holds only when session is the sole argument; next to other names it is measured as a scene.
    if (scenes == std::vector<std::string_view>{kSession}) return reportSession();
    // Noted before the list is filled, because afterwards it is no longer empty and the last line
    // still needs to know.
    const bool everything = scenes.empty();
    if (everything) {
        for (const CatalogueEntry& game : catalogue()) scenes.push_back(game.name);
        for (const Busiest& busiest : kBusiest) scenes.push_back(busiest.scene);
        scenes.push_back(kCrowd);
    }
    printRow("", [](const Column& column) { return fmt::format("{} ", column.title); });
    printRow("", [](const Column& column) { return fmt::format("{} ", column.unit); });
    // A budget never exceeds itself, so this row carries no marks.
    printRow("budget", [](const Column& column) { return marked(column, column.budget); });
    for (const std::string_view scene : scenes) {
        const Figures figures = measure(scene);
        printRow(scene, [&](const Column& column) { return marked(column, figures.*column.figure); });
    }
    fmt::print("\n! misses its budget. Counts and memory are peaks; triangles include the shadow pass.\n");
    if (everything) reportSession();
}

}  // namespace
}  // namespace funfair::bench

/// bench [SCENE[@LEVEL[:lose]]...], or bench session: a report, not a test. It fails only if a scene cannot be run.
int main(int argc, char** argv) {
    engine::holdMemoryForDrawing();
    try {
        // Skips the program's own name. Without arguments the list is empty, which report takes as
        // everything. The views point into argv, which lasts as long as main.
        funfair::bench::report({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "bench: %s\n", failure.what());
        return 1;
    }
}
