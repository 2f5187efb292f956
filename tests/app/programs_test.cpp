// The two programs as their users meet them: real processes, a real window and a real mouse.

#include <filesystem>
#include <thread>

#include "engine/core/assets.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"
#include "journey_support/journey.h"
#include "kit/palette.h"
#include "process/child_process.h"
#include "screen_pixels.h"

namespace funfair {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

std::string program(std::string_view name) {
    return std::filesystem::path(assetPath("..")).lexically_normal() / name;
}

class Programs : public Journey {
protected:
    /// Starts a display of its own, and gives the settings that send a program there.
    std::vector<std::string> onNewDisplay() {
        display_.emplace(
            std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1000x700x24", "-noreset"});
        std::string number;
        while (!strings::toInt(number)) number = display_->awaitLine("");
        // The window system's libraries and the GL driver keep memory to the end; the driver's tests look for our
        // leaks.
        return {"DISPLAY=:" + number, "WAYLAND_DISPLAY", "FUNFAIR_VERBOSE=1", "ASAN_OPTIONS=detect_leaks=0"};
    }

    /// What a game that is still running has stored so far.
    std::string storedIn(const std::string& data, std::string_view key) {
        const TemporaryFolder copy;
        std::error_code vanished;
        std::filesystem::copy(data, copy / "data", vanished);
        files::write(copy / "script", fmt::format("get {}\n", key));
        const Json answer =
            Json::parse(Program({program("playtest"), "--data", copy / "data", copy / "script"}).awaitLine("{"))
                .value();
        return answer["value"].dump();
    }

    void TearDown() override {
        if (display_) display_->stop(SIGTERM);
    }

    TemporaryFolder scratch;

private:
    std::optional<Program> display_;
};

TEST_F(Programs, BadInputGetsOneClearLineAndAFailingExit) {
    files::write(scratch / "broken.json", "{\n  \"country\": us\n}");
    files::write(scratch / "unknown.json", R"({"planet": "Mars"})");
    const std::vector<std::string> noDisplay = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    struct Case {
        std::vector<std::string> arguments;
        std::string complaint;
        std::vector<std::string> settings;
    };
    // The driver's libraries begin loading on a thread of their own before an X server is reached. They and the
    // window system's keep memory to the end, as on a display of its own.
    const std::vector<std::string> noServer = {"DISPLAY=:4095", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER",
                                               "ASAN_OPTIONS=detect_leaks=0"};
    const std::vector<Case> cases = {
        {{"funfair", "--colour"}, "--colour"},
        {{"funfair", "--ads", "some"}, "--ads"},
        {{"funfair", "--game", "chess"}, "no game \"chess\""},
        {{"funfair", "--device", scratch / "broken.json"}, "line 2"},
        {{"funfair", "--device", scratch / "unknown.json"}, "planet"},
        {{"funfair", "--data", scratch / "data"}, "no display"},
        {{"funfair", "--data", scratch / "data"}, "cannot reach the display", noServer},
        {{"playtest", "--seed", "many"}, "--seed"},
        {{"playtest", scratch / "missing.txt"}, "missing.txt"},
    };
    for (auto [arguments, complaint, settings] : cases) {
        const std::string name = std::exchange(arguments[0], program(arguments[0]));
        Program run(arguments, settings.empty() ? noDisplay : settings);
        EXPECT_THAT(run.awaitLine(""), testing::AllOf(testing::StartsWith(name + ": "), HasSubstr(complaint)));
        EXPECT_THROW(run.awaitLine(""), std::runtime_error) << "it said more than one line";
        EXPECT_EQ(run.wait(), 1);
    }
}

TEST_F(Programs, TheDriverCarriesOnAfterAFailureAndThenExitsWithOne) {
    files::write(scratch / "script", "dance\nboot\n");
    Program run({program("playtest"), scratch / "script"});
    EXPECT_THAT(run.awaitLine("{"), HasSubstr(R"("ok":false)"));
    EXPECT_THAT(run.awaitLine("{"), HasSubstr(R"("ok":true)"));
    EXPECT_EQ(run.wait(), 1);
}

TEST_F(Programs, AResizedWindowAnswersARealClickAndQuitsCleanlyOnASignal) {
    const Json menu = play("boot; wait 4; ui");
    const auto card = std::ranges::find_if(
        menu["controls"].items(), [](const Json& control) { return control["name"].asText().starts_with("game_"); });
    ASSERT_NE(card, menu["controls"].items().end());
    const std::string id = (*card)["name"].asText().substr(std::size("game_") - 1);

    // Much wider than the screen's shape, so that the click misses unless the bars are allowed for.
    constexpr int kWidth = 900;
    constexpr int kHeight = 320;
    const Rect shown = Renderer::letterbox(kWidth, kHeight);
    const Vec2 pixel = shown.min + Vec2((*card)["x"].asFloat(), (*card)["y"].asFloat()) / Screen::size() * shown.size();

    const auto settings = onNewDisplay();
    Program game({program("funfair"), "--data", scratch / "data"}, settings);
    game.awaitLine("drew the first frame");
    const auto onWindow = [&](const std::string& actions) {
        return Program(strings::split("xdotool search --name ^Funfair$ " + actions, " "), settings).wait();
    };
    ASSERT_EQ(onWindow(fmt::format("windowmove 0 0 windowsize {} {}", kWidth, kHeight)), 0);

    // Beside the picture are bars, and on it the splash's sky is at the top and its sand at the bottom, in their own
    // colours. The fair has faded in by now, and the splash lasts a while longer.
    std::this_thread::sleep_for(1500ms);
    const std::string display = settings.front().substr(std::size("DISPLAY=") - 1);
    const auto onScreen = [&](Vec2 fraction) {
        const Vec2 point = shown.min + fraction * shown.size();
        return pixelOnDisplay(display, static_cast<int>(point.x), static_cast<int>(point.y));
    };
    const auto bar = pixelOnDisplay(display, static_cast<int>(shown.min.x / 2), kHeight / 2);
    ASSERT_TRUE(bar);
    EXPECT_EQ(*bar, Pixel::from(palette::ink.withAlpha(1)));
    const auto sky = onScreen({0.08f, 0.04f}), sand = onScreen({0.05f, 0.99f});
    ASSERT_TRUE(sky && sand);
    EXPECT_GT(int{sky->b}, sky->r + 100);
    EXPECT_GT(int{sand->r}, sand->b + 50);

    Program second({program("funfair"), "--data", scratch / "data"}, settings);
    EXPECT_THAT(second.awaitLine("funfair: "), HasSubstr(scratch / "data"));
    EXPECT_EQ(second.wait(), 1) << "a second copy on the same folder is refused";

    // Clicks that land on the splash do nothing.
    for (int tries = 0; tries < 100 && storedIn(scratch / "data", "cur_id_game") != id; ++tries) {
        ASSERT_EQ(onWindow(fmt::format("mousemove --window %1 {:.0f} {:.0f} click 1", pixel.x, kHeight - pixel.y)), 0);
        std::this_thread::sleep_for(1s);
    }
    EXPECT_EQ(game.stop(SIGTERM), 0);
    EXPECT_EQ(storedIn(scratch / "data", "cur_id_game"), id);
}

}  // namespace
}  // namespace funfair
