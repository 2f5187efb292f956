/*
 * Opens settings on a temporary folder, closes and reopens them, and checks what comes back.
 * Ending the World saves what is still unsaved, so restart stands in for quitting and starting the
 * game. The tests then vary what the new run finds: changes made before opening, a damaged
 * database, a file or a folder in the wrong place. The last two tests concern where the data
 * folder lies and how long it lives.
 */
#include "engine/storage/settings.h"

#include <cstdlib>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "support/temporary_folder.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SettingsTest : public testing::Test, public ErrorTrap {
protected:
    void restart() {
        // emplace destroys the old world before it builds the new one, so the two never hold the
        // folder at once.
        world.emplace();
        Settings::open(folder.path());
    }

    // Declared before the world, so that it is destroyed after it and outlives its use of the
    // files.
    TemporaryFolder folder;
    std::optional<World> world;
};

TEST_F(SettingsTest, KeepTheirTypesAndValuesAcrossARestart) {
    // The length is given because the text has a zero byte inside, which would otherwise end it
    // after 24 characters. The quote and the byte that is not UTF-8 test the key as well as the
    // value.
    const std::string awkward("'; DROP TABLE settings; \0\xff", 26);
    restart();
    Settings::setInt("coins", INT_MIN);
    Settings::setFloat("Coins", 2);
    Settings::setFloat("broken", NAN);
    Settings::setString("digits", "12");
    Settings::setString("", "");
    Settings::setString(awkward, awkward);
    Settings::setInt("gone", 1);
    world->step();
    // No frame follows the removal, so it is the end of the world that has to save it.
    Settings::remove("gone");

    restart();
    EXPECT_EQ(Settings::getInt("coins"), INT_MIN);
    EXPECT_EQ(Settings::getFloat("Coins"), 2);
    EXPECT_TRUE(std::isnan(Settings::getFloat("broken")));
    EXPECT_EQ(Settings::getString("digits"), "12");
    EXPECT_EQ(Settings::getString("", "absent"), "");
    EXPECT_EQ(Settings::getString(awkward), awkward);
    EXPECT_FALSE(Settings::has("gone"));
    // A value of another type reads as the fallback: Coins is a float, and "12" stays a string.
    EXPECT_EQ(Settings::getInt("Coins", -1), -1);
    EXPECT_EQ(Settings::getInt("digits", -1), -1);

    Settings::removeAll();
    restart();
    EXPECT_FALSE(Settings::has("coins"));
}

TEST_F(SettingsTest, WhatIsSetBeforeOpeningWins) {
    restart();
    for (const char* key : {"kept", "replaced", "removed"}) Settings::setInt(key, 1);

    world.emplace();
    Settings::setInt("replaced", 2);
    Settings::remove("removed");
    // A frame that ends before opening must not lose the waiting changes, the removal among them.
    world->step();
    Settings::open(folder.path());
    // The first pass reads the merged values as opened, the second what a restart finds on disk.
    for (int run = 0; run < 2; ++run, restart()) {
        EXPECT_EQ(Settings::getInt("kept"), 1);
        EXPECT_EQ(Settings::getInt("replaced"), 2);
        EXPECT_FALSE(Settings::has("removed"));
    }
}

TEST_F(SettingsTest, EachDamagedFileIsSetAsideUntouchedAndWhatCanBeReadOfItIsKept) {
    constexpr int kKeys = 500;
    const std::string value(100, 'x');
    restart();
    for (int i = 0; i < kKeys; ++i) Settings::setString(fmt::format("key {}", i), value);
    world.reset();
    const std::string file = folder / "settings.db";
    const std::string sound = *files::read(file);
    const auto keptKeys = [&] {
        int kept = 0;
        for (int i = 0; i < kKeys; ++i) {
            const std::string key = fmt::format("key {}", i);
            if (!Settings::has(key)) continue;
            EXPECT_EQ(Settings::getString(key), value) << key;
            ++kept;
        }
        return kept;
    };
    struct Case {
        const char* aside;
        std::string bytes;
        // Bounds on how many of the 500 keys survive. Where rows can be rescued, at least 125 or
        // 375 shows that the rescue worked, and at most 499 that the damage did cost something.
        int fewestKept;
        int mostKept;
    };
    const Case cases[] = {
        {"settings.db.damaged", "this is no database, though it is long enough to be taken for one", 0, 0},
        // A file cut short keeps the rows on the pages that are left.
        {"settings.db.damaged-2", sound.substr(0, sound.size() / 2), kKeys / 4, kKeys - 1},
        // One page of rows is lost, and the rows on either side of it are kept.
        {"settings.db.damaged-3", std::string(sound).replace(3 * 4096, 4096, 4096, '\x55'), kKeys * 3 / 4, kKeys - 1},
        {"settings.db.damaged-4", "", 0, 0},
    };

    for (const auto& [aside, bytes, fewestKept, mostKept] : cases) {
        files::write(file, bytes);
        restart();
        EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr(aside)));
        const int kept = keptKeys();
        EXPECT_GE(kept, fewestKept) << aside;
        EXPECT_LE(kept, mostKept) << aside;
        // What was kept is saved at once, without waiting for a change.
        restart();
        EXPECT_EQ(keptKeys(), kept) << aside;
        Settings::setInt("fresh", 1);
        restart();
        EXPECT_EQ(Settings::getInt("fresh"), 1);
        world.reset();
    }
    for (const auto& [aside, bytes, fewestKept, mostKept] : cases) {
        EXPECT_TRUE(files::read(folder / aside) == bytes) << aside;
    }
}

TEST_F(SettingsTest, ADataFolderThatIsAFileIsRefused) {
    world.emplace();
    files::write(folder / "file", "");
    EXPECT_THROW(Settings::open(folder / "file"), FileError);
}

TEST_F(SettingsTest, AFolderInPlaceOfTheSettingsIsSetAsideWhole) {
    files::write(folder / "settings.db/note", "kept");
    restart();
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("settings.db.damaged")));
    Settings::setInt("fresh", 1);
    restart();
    EXPECT_EQ(Settings::getInt("fresh"), 1);
    EXPECT_EQ(files::read(folder / "settings.db.damaged/note"), "kept");
}

TEST(DataFolder, FollowsXdg) {
    setenv("HOME", "/home/ann", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DataFolder::usualPath("game"), "/data/game");
    // A relative XDG_DATA_HOME is passed over in favour of HOME, so once HOME is gone too there is
    // nothing left to go by and the call throws.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(DataFolder::usualPath("game"), "/home/ann/.local/share/game");
    unsetenv("HOME");
    EXPECT_THROW(DataFolder::usualPath("game"), FileError);
}

TEST(DataFolder, IsTemporaryUnlessOpened) {
    std::optional<World> world(std::in_place);
    const std::string path = DataFolder::path();
    // Opening the temporary folder by its own path does not make it permanent: it still goes with
    // the world.
    Settings::open(path);
    Settings::setInt("coins", 1);
    // As long as a name can be, so that a draft with a longer one would fail.
    const std::string cached = path + "/caches/" + std::string(255, 'n');
    files::write(cached, "bytes");
    EXPECT_EQ(files::read(cached), "bytes");
    world.reset();
    EXPECT_FALSE(files::exists(path));
    EXPECT_EQ(files::read(cached), std::nullopt);
}

}  // namespace
}  // namespace engine
