/*
 * Checks that a sound table gives clips under new names, leaving out entries with no baked sound,
 * and that the switch silences one-off sounds only.
 */
#include "kit/sound/sound.h"

#include "engine/audio/audio.h"
#include "support/world_fixture.h"

namespace funfair {
namespace {

using SoundTest = WorldTest;

TEST_F(SoundTest, ATableRenamesBakedSoundsAndReportsMissingOnes) {
    const auto clips = kit::audioClips({{"GetCoin", "coin"}, {"Lost", "never_baked"}});
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0]->name(), "GetCoin");
    EXPECT_EQ(clips[0]->length(), kit::audioClip("coin")->length());
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("never_baked")));
}

TEST_F(SoundTest, OnlyFireAndForgetSoundsObeyTheSwitch) {
    bool on = false;
    kit::setSoundSwitch([&] { return on; });
    kit::playSound("click");
    EXPECT_EQ(audio::playingCount(), 0);
    kit::sound(Object::create("radio"), "music_menu", {.playOnEnable = true});
    EXPECT_EQ(audio::playingCount(), 1);
    // The switch reads this variable by reference, so the flip counts at the next playSound; the 2
    // below is the radio, still playing, plus one click.
    on = true;
    kit::playSound("click");
    EXPECT_EQ(audio::playingCount(), 2);
}

}  // namespace
}  // namespace funfair
