// Whatever the settings hold, the app starts and plays. A game is covered from the moment it is in the catalogue.

#include <filesystem>

#include "app/catalogue.h"
#include "damage/vandal/vandal.h"
#include "engine/ui/inspect.h"
#include "shell/fixture/shell_journey.h"

namespace funfair {
namespace {

/// Any value but 0 is a valid one that takes the menu and the levels away, and with them most of what is to be tried.
constexpr std::string_view kSequenceMode = "cf_game_mode";

template <class Base>
class Damaged : public Base {
protected:
    /// Runs `journey` once for each kind of damage, each time as a restart on what the runs before this call stored.
    void withEachDamage(const std::function<void()>& journey) {
        namespace fs = std::filesystem;
        const TemporaryFolder sound;
        fs::copy(this->dataFolder(), sound.path(), fs::copy_options::recursive);
        for (const Damage& damage : damages()) {
            SCOPED_TRACE(fmt::format("every setting is {}", damage.name));
            fs::remove_all(this->dataFolder());
            fs::copy(sound.path(), this->dataFolder(), fs::copy_options::recursive);
            EXPECT_NO_THROW(this->inEarlierRun([&] {
                // The settings exist from the first command on.
                this->play("journal");
                const Vandal vandal(damage, [](std::string_view key) { return key != kSequenceMode; });
                journey();
                EXPECT_THAT(vandal.damagedKeys(), testing::Contains("game_owner"));
            }));
        }
    }

    /// Waits for a control, closing the advertisements and popups that come before it.
    void await(std::string_view control) {
        constexpr int kPatienceSeconds = 30;
        for (int second = 0; second < kPatienceSeconds; ++second) {
            if (ui::reach(control)) return;
            for (const char* wayOut : {"ad_close", "close"}) this->attempt(fmt::format("tap {}", wayOut));
            this->play("wait 1");
        }
        throw std::runtime_error(fmt::format("{} never came: {}", control, this->play("ui").dump()));
    }

    void tapInTurn(std::initializer_list<std::string_view> controls) {
        for (const std::string_view control : controls) {
            await(control);
            this->play(fmt::format("tap {}; wait 0.5", control));
        }
    }
};

class DamagedShell : public Damaged<ShellJourney> {
protected:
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

class DamagedGame : public Damaged<Journey>, public testing::WithParamInterface<std::string_view> {};

TEST_P(DamagedGame, StartsAndPlays) {
    // A level played to its end leaves the game's records behind, to be damaged.
    inEarlierRun([this] { play(fmt::format("boot; open {}; pilot 180; wait 2", GetParam())); });
    withEachDamage([this] { play(fmt::format("boot; open {}; start; pilot 5", GetParam())); });
}

std::vector<std::string_view> gameNames() {
    std::vector<std::string_view> names;
    for (const CatalogueEntry& game : catalogue()) names.push_back(game.name);
    return names;
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DamagedGame);
INSTANTIATE_TEST_SUITE_P(Catalogue, DamagedGame, testing::ValuesIn(gameNames()),
                         [](const auto& game) { return std::string(game.param); });

}  // namespace
}  // namespace funfair
