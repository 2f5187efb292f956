#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/world.h"
#include "foundation/server/event_log_types.h"
#include "foundation/server/event_queue.h"
#include "prelude/prelude.h"

namespace funfair::server {

/// Sends the game's own events to its event-log server. What is not delivered waits in a file and is sent again.
/// While the server's address is empty, nothing is sent or queued.
class LogEventApi : public Service {
public:
    /// The first call reads the queue's file.
    static LogEventApi& instance() { return service<LogEventApi>(); }

    void logLogin();
    /// `dua` is the time played, in seconds.
    void logLevel(int lv, std::string_view gameMode, LevelDifficulty typeDif, LevelPassStatus passLevelStatus, int dua,
                  std::string_view where);
    /// The purchase token is a secret and is never sent.
    void logInApp(std::string_view productId, std::string_view transactionId, std::string_view purchaseToken,
                  std::string_view currencyCode, float price, std::string_view where);
    /// `vaB` and `vaA` are the amounts before and after.
    void logResource(int lv, std::string_view flowType, std::string_view itemType, int itemid,
                     std::string_view currency, int amount, int vaB, int vaA, std::string_view des);
    void logSessionMode(int lv, std::string_view mode, std::int64_t startTime, std::int64_t endTime, int duration);
    /// `where` is the placement.
    void logAds(AdsTypeLog typeLog, std::string_view where);
    /// Sends a ready JSON body, which must be one line. Write its text values with `quoted`.
    void logEvent(LoggedEvent eventLog, const std::string& jsonData, bool isFoceLog = false);

    /// Sends the queue again, oldest first, for as long as the server accepts.
    void pushMemLog();

    /// `text` as a JSON string, quotes included.
    static std::string quoted(std::string_view text);

private:
    EventQueue listQueueLog_;
};

}  // namespace funfair::server
