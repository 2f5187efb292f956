#include "engine/ui/box.h"
#include "engine/ui/inspect.h"
#include "engine/ui/scroll_view.h"
#include "kit/widgets/text.h"
#include "shell/fixture/shell_journey.h"

namespace funfair {
namespace {

/// A banner may come up over the bottom of any screen, so no control of the shell's own may reach into that strip. A
/// list may run under it, since what it holds can be scrolled up.
class BannerRoom : public ShellJourney {
protected:
    void expectClearOfTheBanner(std::string_view screen) {
        int seen = 0;
        for (const ui::Control& control : ui::reachableControls()) {
            const Ref<ui::Box> box = control.object->get<ui::Box>();
            if (!box || control.object->getInParents<ui::ScrollView>()) continue;
            ++seen;
            EXPECT_GE(box->screenRect().min.y, kit::kBannerHeight) << screen << ": " << control.name;
        }
        EXPECT_GT(seen, 0) << screen;
    }
};

TEST_F(BannerRoom, NoScreenOfTheShellPutsAControlWhereABannerGoes) {
    play("set my_money int 0; set my_medal int 0");
    reachMenu();
    expectClearOfTheBanner("the menu");

    play("tap wheel; wait 0.6");
    expectClearOfTheBanner("the wheel");
    play("tap close; wait 0.6; tap game_7; wait 0.6");
    expectClearOfTheBanner("the medal popup");
    play("tap close; wait 0.6; tap shop; wait 0.3");
    for (const char* tab : {"hair", "outfit", "hat"}) {
        play(fmt::format("tap {}; wait 0.3", tab));
        expectClearOfTheBanner(fmt::format("the shop's {} tab", tab));
    }
    play("tap close; wait 0.3");

    travel("quiz");
    expectClearOfTheBanner("the quiz");
    travel("home");
    travel("voice");
    expectClearOfTheBanner("guess the voice");
    play("tap start; wait 6");
    expectClearOfTheBanner("guess the voice's answers");
    travel("home");

    play("open toy_25; tap win; wait 1.5");
    expectClearOfTheBanner("the win panel");
    play("tap collect; wait 0.5");
    expectClearOfTheBanner("the win panel once collected");
    play("open toy_25; tap lose; wait 1.5");
    expectClearOfTheBanner("the lose panel");
}

}  // namespace
}  // namespace funfair
