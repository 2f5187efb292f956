// What storage promises when the world turns against it, with real processes and real files.

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include <sched.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "process/child_process.h"
#include "support/temporary_folder.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// A part of a test that runs in a process of its own.
class Child : public ChildProcess {
public:
    enum Exit { Passed, Failed, Skipped };

    explicit Child(const std::function<void()>& body)
        : ChildProcess([&] {
              body();
              return testing::Test::HasFailure() ? Failed : Passed;
          }) {}

    /// False if it had ended by itself.
    bool kill() { return stop() == -SIGKILL; }
};

class SurvivalTest : public testing::Test, public ErrorTrap {
protected:
    ~SurvivalTest() override { munmap(&progress, sizeof progress); }

    void waitForProgressPast(int mark) const {
        for (int tries = 0; tries < 200'000 && progress <= mark; ++tries) std::this_thread::sleep_for(100us);
        ASSERT_GT(progress, mark);
    }

    /// Plays while `setFull` takes the disk's room away and gives it back.
    void playOnAFullDisk(const std::function<void(bool)>& setFull) {
        const std::string bulky(200'000, 'x');
        files::write(folder / "log", "old");

        // The first run finds the disk full before there is a database, the second when there is one.
        for (int run = 1; run <= 2; ++run) {
            setFull(true);
            World world;
            Settings::open(folder.path());
            EXPECT_EQ(Settings::getInt("run"), run - 1);
            Settings::setInt("run", run);
            for (int frame = 0; frame < 5; ++frame) world.step();
            EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("settings.db")));
            EXPECT_EQ(Settings::getInt("run"), run);
            EXPECT_THROW(files::write(folder / "log", bulky), FileError);
            setFull(false);
            world.step();
        }
        {
            // This run ends with the disk still full: its last frame is lost whole, and nothing before it.
            World world;
            Settings::open(folder.path());
            Settings::setInt("run", 3);
            world.step();
            setFull(true);
            Settings::setInt("run", 4);
            Settings::setString("bulky", bulky);
            world.step();
            EXPECT_THAT(takeWarnings(), testing::SizeIs(1));
        }
        setFull(false);
        {
            World world;
            Settings::open(folder.path());
            EXPECT_EQ(Settings::getInt("run"), 3);
            EXPECT_FALSE(Settings::has("bulky"));
        }
        EXPECT_THAT(takeWarnings(), ElementsAre());
        EXPECT_EQ(files::read(folder / "log"), "old");
        EXPECT_THAT(folder.names(), testing::Each(testing::AnyOf("log", testing::StartsWith("settings.db"))));
    }

    /// In a child: puts a disk of 1 MB on the folder, or ends the child as skipped where that is not allowed.
    void mountSmallDisk() const {
        // In a namespace of its own, a process may mount a small disk without any privilege.
        const std::string user = fmt::format("0 {} 1", getuid());
        const std::string group = fmt::format("0 {} 1", getgid());
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) _exit(Child::Skipped);
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << user;
        std::ofstream("/proc/self/gid_map") << group;
        if (mount("small", folder.path().c_str(), "tmpfs", 0, "size=1m") != 0) _exit(Child::Skipped);
    }

    /// The child ends as skipped on a system that lets no user mount a disk.
    static void expectPassedOnASmallDisk(Child& game) {
        const int exit = game.wait();
        if (exit == Child::Skipped) GTEST_SKIP() << "this system lets no user mount a disk";
        EXPECT_EQ(exit, Child::Passed);
    }

    /// In a child: no file may grow beyond this many bytes, up to the hard limit.
    static void limitFileSize(rlim_t bytes) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = std::min(bytes, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    /// Wins game after game once `leaveLittleRoom` has taken most of the disk away, after a first run or before it:
    /// every save must go through, and the settings may take little more room than they need.
    void winManyGamesInLittleRoom(const std::function<void()>& leaveLittleRoom, bool fromTheFirstStart = false) {
        const std::string games(3000, 'g');
        const auto roomTaken = [&] {
            std::uintmax_t bytes = 0;
            for (const std::string& name : folder.names()) {
                if (name.starts_with("settings.db")) bytes += std::filesystem::file_size(folder / name);
            }
            return bytes;
        };
        const auto win = [&](int wins) {
            Settings::setInt("coins", 100 * wins);
            Settings::setInt("medals", wins);
            Settings::setString("games", games + std::to_string(wins));
        };
        if (fromTheFirstStart) leaveLittleRoom();
        {
            World world;
            Settings::open(folder.path());
            win(0);
        }
        if (!fromTheFirstStart) leaveLittleRoom();
        constexpr int kWins = 300;
        {
            World world;
            Settings::open(folder.path());
            for (int wins = 1; wins <= kWins; ++wins) {
                win(wins);
                world.step();
                ASSERT_THAT(takeWarnings(), ElementsAre()) << "win " << wins;
            }
            EXPECT_LT(roomTaken(), std::filesystem::file_size(folder / "settings.db") + (80 << 10));
        }
        World world;
        Settings::open(folder.path());
        EXPECT_EQ(Settings::getInt("coins"), 100 * kWins);
        EXPECT_EQ(Settings::getInt("medals"), kWins);
        EXPECT_EQ(Settings::getString("games"), games + std::to_string(kWins));
    }

    TemporaryFolder folder;
    /// Shared with the children.
    std::atomic<int>& progress = *new (
        mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) std::atomic<int>(0);
};

TEST_F(SurvivalTest, AKillNeverLeavesHalfAPurchaseNorLosesAFinishedFrame) {
    const auto receiptOf = [](int bought) { return std::string(bought == 0 ? 0 : 20'000, 'a' + bought % 26); };
    std::mt19937 random(1);
    for (int round = 0; round < 60; ++round) {
        // Every third round starts with no data, and the kill is aimed at the making of the database.
        const bool isFresh = round % 3 == 0;
        const std::string data = folder / std::to_string(round / 3);
        if (isFresh) progress = 0;
        const int before = progress;
        Child game([&] {
            World world;
            Settings::open(data);
            for (int bought = Settings::getInt("bought") + 1;; ++bought) {
                Settings::setInt("bought", bought);
                Settings::setString("receipt", receiptOf(bought));
                Settings::setInt("wallet", -bought);
                world.step();
                progress = bought;
            }
        });
        if (!isFresh) waitForProgressPast(before);
        std::this_thread::sleep_for(random() % 12'000 * 1us);
        ASSERT_TRUE(game.kill());

        World world;
        Settings::open(data);
        const int bought = Settings::getInt("bought");
        ASSERT_THAT(bought - progress, testing::AnyOf(0, 1));
        ASSERT_EQ(Settings::getInt("wallet"), -bought);
        ASSERT_TRUE(Settings::getString("receipt") == receiptOf(bought));
        ASSERT_THAT(takeWarnings(), ElementsAre());
        progress = bought;
    }
}

TEST_F(SurvivalTest, AKillLeavesAFileOldOrNewButWhole) {
    const std::string versions[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    std::mt19937 random(1);
    for (int round = 0; round < 20; ++round) {
        const int before = progress;
        Child writer([&] {
            for (;; ++progress) files::write(folder / "queue", versions[progress % 2]);
        });
        waitForProgressPast(before);
        std::this_thread::sleep_for(random() % 3000 * 1us);
        ASSERT_TRUE(writer.kill());
        const auto found = files::read(folder / "queue");
        ASSERT_TRUE(found == versions[0] || found == versions[1]);
    }
    files::write(folder / "queue", "");
    EXPECT_THAT(folder.names(), ElementsAre("queue"));
}

TEST_F(SurvivalTest, ASecondCopyIsRefusedUntilTheFirstIsDead) {
    Child first([&] {
        World world;
        Settings::open(folder.path());
        Settings::setInt("coins", 5);
        world.step();
        progress = 1;
        pause();
    });
    waitForProgressPast(0);

    World world;
    EXPECT_THAT([&] { Settings::open(folder / "."); }, testing::ThrowsMessage<FileError>(HasSubstr("another copy")));
    ASSERT_TRUE(first.kill());
    Settings::open(folder.path());
    EXPECT_EQ(Settings::getInt("coins"), 5);
}

TEST_F(SurvivalTest, TheGameGoesOnWhileTheDiskIsFull) {
    Child game([&] {
        mountSmallDisk();
        playOnAFullDisk([&](bool isFull) {
            files::remove(folder / "ballast");
            if (isFull) std::ofstream(folder / "ballast") << std::string(2 << 20, 'x');
        });
    });
    expectPassedOnASmallDisk(game);
}

// The same story on any system, with a limit on the size of files in place of the disk.
TEST_F(SurvivalTest, TheGameGoesOnWhileNoFileMayGrow) {
    Child game([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        playOnAFullDisk([](bool isFull) { limitFileSize(isFull ? 0 : RLIM_INFINITY); });
    });
    EXPECT_EQ(game.wait(), Child::Passed);
}

// Less room is left than the log may take before it is folded back, as on a disk with a few kilobytes free.
TEST_F(SurvivalTest, ANearlyFullDiskTakesEverySave) {
    constexpr std::uintmax_t kRoom = 40 << 10;
    Child game([&] {
        mountSmallDisk();
        winManyGamesInLittleRoom([&] {
            const std::uintmax_t free = std::filesystem::space(folder.path()).available;
            files::write(folder / "ballast", std::string(free - kRoom, 'x'));
        });
    });
    expectPassedOnASmallDisk(game);
}

// The same on any system, with a limit on the size of each file in place of the small disk.
TEST_F(SurvivalTest, ALimitOnTheSizeOfFilesTakesEverySave) {
    Child game([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        winManyGamesInLittleRoom([] { limitFileSize(40 << 10); });
    });
    EXPECT_EQ(game.wait(), Child::Passed);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A new store must not take, for its log, the room that folding the log back into it needs.
TEST_F(SurvivalTest, ANearlyFullDiskAtTheFirstStartTakesEverySave) {
    constexpr std::uintmax_t kRoom = 32 << 10;
    Child game([&] {
        mountSmallDisk();
        winManyGamesInLittleRoom(
            [&] {
                const std::uintmax_t free = std::filesystem::space(folder.path()).available;
                files::write(folder / "ballast", std::string(free - kRoom, 'x'));
            },
            true);
    });
    expectPassedOnASmallDisk(game);
}

// The settings grow after the first start, as a game's records do: the log must not fill the disk before it is folded
// into a database that needs more room than at first.
TEST_F(SurvivalTest, ANearlyFullDiskAtTheFirstStartTakesTheSettingsAsTheyGrow) {
    constexpr std::uintmax_t kRoom = 40 << 10;
    constexpr int kRecords = 10;
    const auto record = [](int number) { return std::string(500, 'a' + number); };
    Child game([&] {
        mountSmallDisk();
        const std::uintmax_t free = std::filesystem::space(folder.path()).available;
        files::write(folder / "ballast", std::string(free - kRoom, 'x'));
        {
            World world;
            Settings::open(folder.path());
            Settings::setInt("wins", 0);
            world.step();
            for (int wins = 1; wins <= 100; ++wins) {
                Settings::setInt("wins", wins);
                if (wins <= kRecords) Settings::setString(fmt::format("record {}", wins), record(wins));
                world.step();
                ASSERT_THAT(takeWarnings(), ElementsAre()) << "win " << wins;
            }
        }
        World world;
        Settings::open(folder.path());
        EXPECT_EQ(Settings::getInt("wins"), 100);
        for (int number = 1; number <= kRecords; ++number) {
            EXPECT_EQ(Settings::getString(fmt::format("record {}", number)), record(number));
        }
    });
    expectPassedOnASmallDisk(game);
}

}  // namespace
}  // namespace engine
