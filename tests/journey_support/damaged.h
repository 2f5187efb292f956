#pragma once

#include <filesystem>

#include "journey_support/journey.h"
#include "journey_support/vandal.h"

namespace funfair {

/// Any value but 0 is a valid one that takes the menu and the levels away, and with them most of what is to be tried.
inline constexpr std::string_view kSequenceMode = "cf_game_mode";

/// Lets a kind of Journey restart the app on damaged settings.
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
};

}  // namespace funfair
