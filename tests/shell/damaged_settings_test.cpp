// Whatever the settings hold, the app starts and every screen of the shell works.

#include "engine/ui/inspect.h"
#include "journey_support/damaged.h"
#include "shell/fixture/shell_journey.h"

namespace funfair {
namespace {

class DamagedShell : public Damaged<ShellJourney> {
protected:
    /// Waits for a control, closing the advertisements and popups that come before it.
    void await(std::string_view control) {
        // Longer than the longest splash, of thirty seconds.
        constexpr int kPatienceSeconds = 35;
        for (int second = 0; second < kPatienceSeconds; ++second) {
            if (ui::reach(control)) return;
            for (const char* wayOut : {"ad_close", "close"}) attempt(fmt::format("tap {}", wayOut));
            play("wait 1");
        }
        throw std::runtime_error(fmt::format("{} never came: {}", control, play("ui").dump()));
    }

    void tapInTurn(std::initializer_list<std::string_view> controls) {
        for (const std::string_view control : controls) {
            await(control);
            play(fmt::format("tap {}; wait 0.5", control));
        }
    }

    void visitEveryScreen() {
        play("boot");
        tapInTurn({"wheel"});
        // A damaged time may withhold the free turn.
        attempt("tap spin_free");
        tapInTurn({"shop", "outfit_2", "hair", "hair_1", "hat", "hat_1"});
        tapInTurn({"quiz", "answer_0", "home", "voice", "start", "home"});
        tapInTurn({"game_25", "die", "retry", "win", "collect", "next", "lose", "back"});
        await("shop");
    }
};

TEST_F(DamagedShell, EveryScreenOpens) {
    inEarlierRun([this] {
        play("set my_money int 2000");
        visitEveryScreen();
    });
    withEachDamage([this] { visitEveryScreen(); });
}

TEST_F(DamagedShell, SequenceModeGoesOn) {
    inEarlierRun([this] { play(fmt::format("set {} int 1", kSequenceMode)); });
    withEachDamage([this] {
        play("boot");
        tapInTurn({"die", "retry", "win", "collect", "next"});
        await("win");
    });
}

}  // namespace
}  // namespace funfair
