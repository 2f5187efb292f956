/*
 * Runs the baker as a separate program on short texts and checks either the first line of its
 * complaint or the sound files it leaves. The folder lasts for the whole test, so a second bake()
 * finds the results and the ledger of the first.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/audio/decoder.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

class BakeTest : public testing::Test {
protected:
    /// The baker's complaint; empty if it succeeded.
    std::string bake(const std::string& text) {
        // The stream is a temporary, so the file is closed and complete before the command starts.
        std::ofstream(folder / "test.sound") << text;
        // Changing into the folder lets the input be named relatively, which is why complaints
        // begin with plain "test.sound:".
        const std::string command =
            fmt::format("cd '{}' && '{}' '{}' . ledger test.sound 2>complaint", folder.path(), BAKER, SOUND_FONT);
        if (std::system(command.c_str()) == 0) return "";
        std::string complaint = "failed without a word";
        std::getline(std::ifstream(folder / "complaint"), complaint);
        return complaint;
    }

    engine::TemporaryFolder folder;
};

TEST_F(BakeTest, SaysWhereAMistakeIs) {
    const std::string score = "jingle j\ntempo 120 beats 2\nvoice v flute\nsection A\n";
    const std::pair<std::string, std::string> cases[] = {
        {score + "v c4 - - - | c4 - -\norder A", "test.sound:5: error: bar 2 of \"v\" has 3 steps"},
        {score + "v c4 h4 - -\norder A", "test.sound:5: error: \"h4\""},
        {score + "v 1 - - -\norder A", "test.sound:5: error: \"1\""},
        {score + "chords Cx\nv x - - -\norder A", "test.sound:5: error: there is no chord"},
        {score + "chords C | F\nv x - - - | x - - - | x - - -\norder A", "test.sound:5: error: 2 bars do not fill"},
        {score + "w c4 - - -\norder A", "test.sound:5: error: there is no voice"},
        {score + "v c4 - - -\norder A B", "test.sound:6: error: there is no section"},
        {score + "v . . . .\norder A", "test.sound:1: error: an instrument has no notes"},
        {"effect e\n\n# comment\nsine 440 four 1", "test.sound:4: error: \"four\" is not an option"},
        {"effect e\nsine 440 for", "test.sound:2: error: something is missing"},
        {"effect e\nkazoo c4", "test.sound:2: error: there is no shape or instrument"},
        {"effect e\nsine 440\neffect e\nsine 220", "test.sound:3: error: this name is taken at test.sound:1"},
    };
    for (const auto& [text, complaint] : cases) EXPECT_THAT(bake(text), testing::StartsWith(complaint));
}

TEST_F(BakeTest, AScoreHasItsWrittenLengthAndPitches) {
    // At 60 beats a minute a bar of 2 beats lasts 2 seconds, and the order plays it twice, hence
    // 4. Each of the two notes takes one second: a5 is 880 Hz, and 5 is the fifth of A minor, the
    // e at 659 Hz.
    ASSERT_EQ(bake("music m reverb 0\ntempo 60 beats 2 steps 1\nvoice v ocarina from a4\n"
                   "section A\nchords Am\nv a5 5\norder A A"),
              "");
    engine::audio::Decoder decoder(folder / "m.ogg");
    EXPECT_DOUBLE_EQ(decoder.seconds(), 4);
    // 0.3 falls in the first a5 and 3.3 in the last e, each with room for half a second.
    for (const auto& [at, hertz] : {std::pair{0.3, 880}, {3.3, 659}}) {
        decoder.seek(at);
        const auto halfSecond = decoder.read(0.5);
        int crossings = 0;
        // The samples are interleaved in pairs, so a step of 2 stays on one channel. A tone
        // changes sign twice per cycle, so half a second holds as many changes as its frequency in
        // hertz.
        for (std::size_t i = 2; i < halfSecond.size(); i += 2)
            crossings += (halfSecond[i] < 0) != (halfSecond[i - 2] < 0);
        EXPECT_NEAR(crossings, hertz, 10);
    }
}

TEST_F(BakeTest, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    ASSERT_EQ(bake("effect same\nsine 440\neffect edited\nsine 440\neffect dropped\nsine 440"), "");
    // Four bytes in place of the sound: if the next run baked it again, the size would differ. The
    // remark added to its text must not count as a change.
    std::ofstream(folder / "same.ogg") << "kept";
    ASSERT_EQ(bake("effect same # a remark\nsine 440\neffect edited\nsine 440 for 1"), "");
    EXPECT_EQ(fs::file_size(folder / "same.ogg"), 4u);
    EXPECT_GT(engine::audio::Decoder(folder / "edited.ogg").seconds(), 0.9);
    EXPECT_FALSE(fs::exists(folder / "dropped.ogg"));
}

}  // namespace
