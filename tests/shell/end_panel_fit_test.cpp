#include "engine/core/screen.h"
#include "engine/scene/world.h"
#include "engine/text/typeset.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "shell/fixture/shell_journey.h"
#include "shell/root/canvas_order.h"

namespace funfair {
namespace {

// A window of any shape shows the whole screen, as large as it fits: one shaped like a phone shows a game played on
// its side at 540/1920 of its size, and a wide one shows an upright game so. At that scale an end panel must still lie
// whole on the screen and every word on it must still read.
constexpr float kWorstWindowScale = 540.0f / Screen::kLongSide;
constexpr float kLeastReadablePixels = 14;

struct Setup {
    const char* name;
    /// The device and the settings before the start.
    const char* commands;
};

const Setup kSetups[] = {
    {"Phone", R"(device {"screen": [1080, 1920]})"},
    {"Tablet", R"(device {"screen": [1536, 2048]})"},
    {"OlderLayout", R"(set cf_ads_placement text {"rect_game_win,rect_game_lose": {"flag": 0}})"},
    {"SequenceMode", "set cf_game_mode int 1"},
};

void PrintTo(const Setup& setup, std::ostream* out) {
    *out << setup.name;
}

class EndPanelFit : public ShellJourney, public testing::WithParamInterface<Setup> {
protected:
    /// What a player would press or read on the end panels and on what comes over them, and lies off the screen or is
    /// too small to read in the worst window.
    static std::vector<std::string> misfits() {
        const Rect screen{{0, 0}, Screen::size()};
        std::vector<std::string> found;
        for (const Ref<ui::Box>& box : World::current().root().getAllInChildren<ui::Box>()) {
            const Ref<ui::Label> label = box->object().get<ui::Label>();
            const bool isButton = box->object().get<ui::Button>() != nullptr;
            const Ref<ui::Canvas> canvas = box->canvas();
            if ((!label && !isButton) || !canvas || canvas->mode == ui::CanvasMode::World ||
                canvas->order < canvas_order::kEndPanels || isFadedOut(*box)) {
                continue;
            }
            Rect shown = box->screenRect();
            if (label && !label->text.empty()) {
                const Rect text = label->textRect();
                shown = {glm::min(box->toScreen(text.min), box->toScreen(text.max)),
                         glm::max(box->toScreen(text.min), box->toScreen(text.max))};
                const float pixels = text.size().y / std::max(label->block().lines, 1) * box->object().worldScale().y *
                                     kWorstWindowScale;
                if (pixels < kLeastReadablePixels) {
                    found.push_back(fmt::format("\"{}\" is {:.1f} pixels high", label->text, pixels));
                }
            }
            constexpr float kRounding = 0.5f;
            if (!shown.isEmpty() && (glm::any(glm::lessThan(shown.min, screen.min - kRounding)) ||
                                     glm::any(glm::greaterThan(shown.max, screen.max + kRounding)))) {
                found.push_back(fmt::format("{} \"{}\" reaches ({}, {})-({}, {})", box->object().name,
                                            label ? label->text : "", shown.min.x, shown.min.y, shown.max.x,
                                            shown.max.y));
            }
        }
        return found;
    }

    static bool isFadedOut(const ui::Box& box) {
        for (Ref<Object> at = box.object(); at; at = at->parent()) {
            if (const Ref<ui::Group> group = at->get<ui::Group>(); group && group->alpha == 0) return true;
        }
        return false;
    }

    void expectFits(std::string_view toy, std::string_view moment) {
        EXPECT_THAT(misfits(), testing::IsEmpty()) << toy << ", " << moment;
    }
};

TEST_P(EndPanelFit, EveryPanelLiesWholeOnTheScreenAndReadsInAnyWindowUprightAndOnItsSide) {
    play(R"(device {"ads": {"default": "no_fill"}})");
    play(GetParam().commands);
    reachMenu();
    for (const char* toy : {"toy_1", "toy_18"}) {
        // The first win asks for a rating over the panel.
        play(fmt::format("set fistRate int 0; open {}; tap win; wait 1.5", toy));
        expectFits(toy, "the rating prompt over the win");
        play("tap close; wait 3.5");
        expectFits(toy, "the win");
        if (offers("double_prize")) {
            play("tap double_prize; wait 0.5");
            expectFits(toy, "the notice that no advertisement came");
        }
        if (offers("collect")) {
            play("tap collect; wait 1");
            expectFits(toy, "the win, collected");
        }
        play(fmt::format("open {}; tap lose; wait 3", toy));
        expectFits(toy, "a loss with a second chance");
        play(fmt::format("open {}; tap die; wait 3", toy));
        expectFits(toy, "a loss without one");
    }
}

INSTANTIATE_TEST_SUITE_P(, EndPanelFit, testing::ValuesIn(kSetups),
                         [](const testing::TestParamInfo<Setup>& info) { return info.param.name; });

}  // namespace
}  // namespace funfair
