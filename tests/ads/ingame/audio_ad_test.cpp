/*
 * Checks the two kinds of audio advertisement behind AdAudioHelper, the icon and the companion:
 * when one may play, in which turn, where it stands and how long it mutes the game. offer() asks
 * for an ad at the placeholder and reads the kind from where the card hangs; offerInTurn() repeats
 * this over several levels. A service has to be launched first, as a rule with one interstitial
 * already counted.
 */
#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "engine/ui/build.h"
#include "ingame_fixture.h"

namespace funfair {
namespace {

using testing::SizeIs;

class AudioAds : public InGameTest {
protected:
    AudioAds() {
        auto& canvas = ui::canvas(Object::create("Level"), "Canvas", {.referenceSize = {540, 960}});
        placeholder = ui::box(canvas, "recAdAudio", ui::topRight({-70, -200}, {100, 100}));
    }

    void launchAfterAnInterstitial(Stored stored = {}) {
        // Goes in front of the test's own entries, so a count_full_4_point of 0 among those is
        // stored later and wins.
        stored.insert(stored.begin(), {"count_full_4_point", 1});
        launch(stored);
    }

    static Ref<Object> card() { return scenes::findByName("AudioAd"); }

    /// Offers the place. "i" if the icon then plays, "c" if the companion does, "-" if nothing does.
    std::string offer() {
        AdAudioHelper::show(placeholder->canvas(), placeholder);
        runSeconds(0.5);
        if (!card()) return "-";
        return card()->isWithin(AdAudioHelper::instance->object()) ? "c" : "i";
    }

    /// The same for several levels, far enough apart.
    std::string offerInTurn(int levels) {
        std::string played;
        for (int level = 0; level < levels; ++level) {
            played += offer();
            runSeconds(5);
            skip(90);
        }
        return played;
    }

    Ref<ui::Box> placeholder;
};

TEST_F(AudioAds, PlayUnderTheirGatesAndInTheirOrder) {
    // Type 0 is the icon and 1 the companion. A list without a usable type, 7,word, plays nothing,
    // while one of bare commas falls back to the built-in order. The companion has a limit: three
    // by default, hence ccc-, and with a limit of 1 its next turn goes to the icon, hence cii.
    const std::pair<Stored, std::string> cases[] = {
        {{}, "iciic"},
        {{{"count_full_4_point", 0}}, "-"},
        {{{"cf_adaudio_cofull", 1}}, "-"},
        {{{"cf_adaudio_enable", 0}}, "-"},
        {{{"cf_list_adaudio", "7,word"}}, "-"},
        {{{"cf_list_adaudio", ","}}, "ici"},
        {{{"cf_list_adaudio", "1"}}, "ccc-"},
        {{{"cf_list_adaudio", "1,0"}, {"cf_count_show_aodiomob", 1}}, "cii"},
    };
    for (const auto& [stored, expected] : cases) {
        launchAfterAnInterstitial(stored);
        EXPECT_EQ(offerInTurn(static_cast<int>(expected.size())), expected);
    }
    ads->withdrawAds();
    EXPECT_EQ(offer(), "-");
}

TEST_F(AudioAds, TheGapCountsFromTheEndOfTheLast) {
    launchAfterAnInterstitial();
    offer();
    runSeconds(5);
    skip(88);
    EXPECT_EQ(offer(), "-");
    skip(2);
    EXPECT_EQ(offer(), "c");
}

TEST_F(AudioAds, BothStandOnThePlaceholderAndOnlyTheCompanionMutes) {
    launchAfterAnInterstitial();
    for (const float volume : {1, 0}) {
        offer();
        runSeconds(1);
        const Rect shown = card()->get<ui::Box>()->screenRect();
        EXPECT_LT(glm::distance(shown.min, placeholder->screenRect().min), 1);
        EXPECT_LT(glm::distance(shown.max, placeholder->screenRect().max), 1);
        EXPECT_EQ(audio::listenerVolume(), volume);
        EXPECT_EQ(audio::playingCount(), 1);
        runSeconds(4);
        skip(90);
    }
}

TEST_F(AudioAds, TheSoundComesBackHoweverTheCompanionEnds) {
    // Gives 0 if nothing played and the sound is on, -1 if nothing played but the sound is off,
    // else the seconds from the offer to the return of the sound. The wait ends after ten seconds,
    // so a lasting mute fails the check and does not hang.
    const auto mutedSecondsAfter = [&](const char* outcome, const std::function<void()>& meanwhile) {
        Device::describe(Json::object({{"ads", Json::object({{"audio", outcome}})}}));
        launchAfterAnInterstitial({{"cf_list_adaudio", "1"}});
        const double began = Time::sinceStart();
        if (offer() == "-") return audio::listenerVolume() == 1 ? 0.0 : -1.0;
        meanwhile();
        while (audio::listenerVolume() < 1 && Time::sinceStart() < began + 10) runFrames();
        return Time::sinceStart() - began;
    };
    const auto tapCard = [&] {
        runSeconds(2.5);
        press(placeholder->screenRect().centre(), placeholder->screenRect().centre(), 0.05);
    };
    for (const char* outcome : {"no_fill", "refuse", "fail_show", "silent"}) {
        EXPECT_EQ(mutedSecondsAfter(outcome, [] {}), 0) << outcome;
    }
    EXPECT_NEAR(mutedSecondsAfter("skip", [] {}), 2, 0.2);
    // Half a second of the offer and 2.5 before the tap make 3.
    EXPECT_NEAR(mutedSecondsAfter("fill", tapCard), 3, 0.2);
    const auto freezeAndLeave = [&] {
        // A stopped game clock and a destroyed canvas must not keep the sound off: it returns
        // after the companion's full five seconds.
        Time::setScale(0);
        placeholder->canvas()->object().destroy();
    };
    EXPECT_NEAR(mutedSecondsAfter("fill", freezeAndLeave), 5, 0.2);
}

TEST_F(AudioAds, TheIconIsMadeOnceAndSurvivesFailureAndRemoval) {
    launchAfterAnInterstitial({{"cf_list_adaudio", "0"}});
    Device::describeFromText(R"({"ads": {"audio": "fail_show"}})");
    EXPECT_EQ(offer(), "-");
    Device::describeAds("all");
    EXPECT_EQ(offer(), "i");
    EXPECT_THAT(callsTo("odeeo", "createAudioIconAd"), SizeIs(1));

    AdAudioHelper::close();
    runFrames(3);
    EXPECT_FALSE(card());
    skip(90);
    EXPECT_EQ(offerInTurn(2), "ii");
    // callsTo gives the calls since it was last asked, so this one creation belongs to the time
    // after close() and serves both offers.
    EXPECT_THAT(callsTo("odeeo", "createAudioIconAd"), SizeIs(1));
}

TEST_F(AudioAds, AtAnOffsetTheyWaitForMoreInterstitials) {
    for (const int interstitials : {3, 4}) {
        launch({{"count_full_4_point", interstitials}});
        AdAudioHelper::show(100, -60, 0);
        runSeconds(1);
        ASSERT_EQ(static_cast<bool>(card()), interstitials > 3);
    }
    EXPECT_EQ(card()->get<ui::Box>()->toScreen(), Vec2(640, 900));
}

}  // namespace
}  // namespace funfair
