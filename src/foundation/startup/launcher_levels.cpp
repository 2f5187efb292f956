// Launcher's record of the level that is being played.

#include "foundation/server/log_event_api.h"
#include "foundation/startup/advertising_service.h"
#include "foundation/startup/analytics_service.h"
#include "foundation/startup/launcher.h"
#include "foundation/startup/stored_progress.h"
#include "foundation/util/saturating.h"

namespace funfair {
namespace {

// Stored, so that the next launch can report a level that the app never saw end.
constexpr StoredInt kOpenLevel{"mem_lv_play_4_log", 1};
constexpr StoredText kOpenMode{"mem_mode_play_4_log", ""};
constexpr StoredInt kOpenDifficulty{"mem_dif_play_4_log", 1};

// A replay gives two words and so two events: the general "play", which counts every start, and
// one that tells the replay apart.
std::vector<std::string_view> wordsForStart(LevelPassStatus status) {
    switch (status) {
        case LevelPassStatus::PlayRe: return {"play", "playre"};
        case LevelPassStatus::PlayAgain: return {"play", "playagain"};
        default: return {"play"};
    }
}

std::vector<std::string_view> wordsForEnd(LevelPassStatus status) {
    switch (status) {
        case LevelPassStatus::Win: return {"win"};
        case LevelPassStatus::WinAgain: return {"win", "winagain"};
        case LevelPassStatus::Lose: return {"lose"};
        case LevelPassStatus::LoseAgain: return {"lose", "loseagain"};
        case LevelPassStatus::Skip: return {"skip"};
        default: return {"endother"};
    }
}

void logOpenLevel(const std::vector<std::string_view>& words, LevelPassStatus status, int secondsPlayed,
                  std::string_view where) {
    // Read from storage, not passed in, so the same code can report a level that an earlier run
    // left open. `onPlayGame` must therefore store the new level before it logs.
    const int level = kOpenLevel.get();
    const std::string mode = kOpenMode.get();
    for (const std::string_view word : words) {
        // Level 7 in mode "hard" gives "level_hard_007_win", and without a mode "level_007_win".
        // Three digits are the least, so level 1234 keeps all four.
        AnalyticsService::logEvent(fmt::format("level_{}{}{:03}_{}", mode, mode.empty() ? "" : "_", level, word));
    }
    // Sent once for each call, however many words there are, as the status already tells a replay
    // apart.
    server::LogEventApi::instance().logLevel(level, mode, static_cast<LevelDifficulty>(kOpenDifficulty.get()), status,
                                             secondsPlayed, where);
}

}  // namespace

void Launcher::onPlayGame(int lv, LevelPassStatus statusPlay, std::string_view where, const std::string& mode,
                          LevelDifficulty type) {
    durationPlayLevel_ = 0;
    // A flag that is still set means that the previous level was not ended. That is logged, and
    // the new level then takes its place in storage.
    if (std::exchange(statusCheckFollowPlay_, true)) {
        Log::error("mysdk: Follow Play game is wrong, let double check end game!!!!!!!!!!!!");
    }
    stored::kIsLevelOpen.set(1);
    kOpenLevel.set(lv);
    kOpenMode.set(mode);
    kOpenDifficulty.set(static_cast<int>(type));
    logOpenLevel(wordsForStart(statusPlay), statusPlay, 0, where);
}

void Launcher::onEndGame(LevelPassStatus stateEnd, std::string_view where) {
    constexpr float kShortLevelSeconds = 10;
    // An end without a start is logged as an error but still reported, with whatever level storage
    // holds.
    if (!std::exchange(statusCheckFollowPlay_, false)) {
        Log::error("mysdk: Follow Play game is wrong, let double check play game!!!!!!!!!!!!");
    }
    // Must be cleared, or the next launch would report this level as ended a second time.
    stored::kIsLevelOpen.set(0);
    // The fraction is dropped: 59.9 seconds add 59 to the total.
    const auto secondsPlayed = static_cast<int>(durationPlayLevel_);
    totalTimePlayGame = saturatingAdd(totalTimePlayGame, secondsPlayed);
    stored::kSecondsPlayed.set(totalTimePlayGame);
    logOpenLevel(wordsForEnd(stateEnd), stateEnd, secondsPlayed, where);
    AdvertisingService* ads = AdvertisingService::current();
    // Compares the exact time, not the whole seconds: 10.5 counts as long enough, 10 does not. The
    // duration keeps its value until `onPlayGame` resets it.
    if (durationPlayLevel_ > kShortLevelSeconds && ads) ads->checkSpecialConditions();
}

}  // namespace funfair
