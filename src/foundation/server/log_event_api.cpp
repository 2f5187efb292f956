/*
 * Turns game events into JSON bodies and posts each to an address built from the event's name and
 * the device's details. The typed methods build a body and hand it to logEvent, which sends it. A
 * reply that does not confirm delivery puts the address and body in the queue. A confirmed one
 * starts pushMemLog, which resends queued records one after another until a reply fails or there
 * is no record to retry.
 */
#include "foundation/server/log_event_api.h"

#include <initializer_list>

#include "engine/core/strings.h"
#include "engine/net/http_message.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "foundation/device/game_helper.h"
#include "foundation/server/api_manager.h"
#include "foundation/settings/game_resources.h"
#include "foundation/util/saturating.h"
#include "foundation/util/sdk_helpers.h"
#include "platform/device.h"

namespace funfair::server {
namespace {

constexpr int kGameId = 4827;
constexpr std::string_view kPlatform = "ANDROID";

/// A value that has no name, as a stored one may not, goes by its number.
std::string nameAmong(auto value, std::initializer_list<std::string_view> names) {
    // The value is used as an index, so the names must stand in the enum's numeric order. With the
    // three difficulty names, 1 gives "Normal" and 3 gives "3".
    const int number = static_cast<int>(value);
    return number >= 0 && number < std::ssize(names) ? std::string(names.begin()[number]) : std::to_string(number);
}

// These names become part of the request's path, so changing one changes where its events are
// sent.
std::string nameOf(LoggedEvent event) {
    return nameAmong(event, {"login", "logLevel", "logInApp", "logResource", "logSessionMode", "logAd", "logDie",
                             "AdsMaxConversionData"});
}

std::string nameOf(LevelPassStatus status) {
    return nameAmong(
        status, {"Play", "PlayRe", "PlayAgain", "Win", "WinAgain", "Lose", "LoseAgain", "Skip", "End4Re", "EndOther"});
}

std::string nameOf(LevelDifficulty difficulty) {
    return nameAmong(difficulty, {"Easy", "Normal", "Hard"});
}

std::string nameOf(AdsTypeLog type) {
    return nameAmong(type, {"Interstitial", "Reward"});
}

// A stored address takes the place of the device description's one. It is looked up on each call,
// so a change applies from the next event.
std::string serverAddress() {
    return Settings::getString("mem_url_log", Device::description().eventLogUrl);
}

std::string addressOf(LoggedEvent event) {
    const GameHelper& device = *GameHelper::instance;
    // An adsIdentify of two characters or fewer counts as missing, and the device id is sent
    // instead.
    const std::string& id = device.adsIdentify.size() > 2 ? device.adsIdentify : device.deviceId;
    // The id and the country are encoded because a character such as & would split the query. The
    // time is cut to whole seconds, so 1999 ms becomes 1. It is fixed here, and a queued event
    // therefore keeps the time of its first attempt.
    return fmt::format("{}/{}?gameid={}&deviceid={}&version={}&platform={}&country={}&createTime={}", serverAddress(),
                       nameOf(event), kGameId, percentEncoded(id), kAppVersion, kPlatform,
                       percentEncoded(device.countryCode), GameHelper::currentTimeMillisReal() / 1000);
}

// A completed request is not enough: the reply must also contain this exact text, without a space
// after the colon. Otherwise the event is kept for another attempt.
bool isDelivered(bool succeeded, const std::string& reply) {
    return succeeded && strings::contains(reply, "\"status\":1");
}

}  // namespace

std::string LogEventApi::quoted(std::string_view text) {
    return Json(text).dump();
}

void LogEventApi::logLogin() {
    // Doubled braces are how fmt writes single ones, so the country VN gives {"country":"VN"}.
    logEvent(LoggedEvent::Login, fmt::format(R"({{"country":{}}})", quoted(GameHelper::instance->countryCode)));
}

void LogEventApi::logLevel(int lv, std::string_view gameMode, LevelDifficulty typeDif, LevelPassStatus passLevelStatus,
                           int dua, std::string_view where) {
    // The duration goes out as text while the level stays a number: 95 seconds become "95".
    const Json body = Json::object({{"level", lv},
                                    {"mode", gameMode},
                                    {"levelDifficulty", nameOf(typeDif)},
                                    {"duration", std::to_string(dua)},
                                    {"passLevelStatus", nameOf(passLevelStatus)},
                                    {"where", where}});
    logEvent(LoggedEvent::Level, body.dump());
}

// The purchaseToken field carries that fixed word in place of the argument. Formatting escapes
// nothing, so each text argument has to go through quoted. A price of 5.0 is written as 5, and
// 4.99 stays 4.99.
void LogEventApi::logInApp(std::string_view productId, std::string_view transactionId,
                           std::string_view /*purchaseToken*/, std::string_view currencyCode, float price,
                           std::string_view where) {
    // Formatted by hand, because the server expects a whole price without a fraction.
    logEvent(LoggedEvent::InApp,
             fmt::format(R"({{"level":{},"productId":{},"transactionId":{},"purchaseToken":"purchaseToken",)"
                         R"("currencyCode":{},"price":{},"where":{}}})",
                         GameResources::levelCommon(), quoted(productId), quoted(transactionId), quoted(currencyCode),
                         price, quoted(where)));
}

void LogEventApi::logResource(int lv, std::string_view flowType, std::string_view itemType, int itemid,
                              std::string_view currency, int amount, int vaB, int vaA, std::string_view des) {
    // Resource changes arrive here with a signed amount and an unclamped result: spending 50 out
    // of 20 gives amount -50, valueBefore 20 and valueAfter -30.
    const Json body = Json::object({{"level", lv},
                                    {"flowType", flowType},
                                    {"itemType", itemType},
                                    {"itemId", itemid},
                                    {"currency", currency},
                                    {"amount", amount},
                                    {"valueBefore", vaB},
                                    {"valueAfter", vaA},
                                    {"dictionaryDetail", des}});
    logEvent(LoggedEvent::Resource, body.dump());
}

void LogEventApi::logSessionMode(int lv, std::string_view mode, std::int64_t startTime, std::int64_t endTime,
                                 int duration) {
    // The duration is sent as given, not worked out from the two times.
    const Json body = Json::object(
        {{"level", lv}, {"mode", mode}, {"startTime", startTime}, {"endTime", endTime}, {"duration", duration}});
    logEvent(LoggedEvent::SessionMode, body.dump());
}

void LogEventApi::logAds(AdsTypeLog typeLog, std::string_view where) {
    constexpr std::string_view kCountKey = "gameResCountAds";
    // The stored number is the one for the next ad, so the first event sends 1 and leaves 2
    // behind.
    const int count = Settings::getInt(kCountKey, 1);
    const Json body = Json::object(
        {{"level", GameResources::levelCommon()}, {"typeAd", nameOf(typeLog)}, {"where", where}, {"count", count}});
    logEvent(LoggedEvent::Ad, body.dump());
    // The count rises even if logEvent dropped the event or its delivery fails later.
    Settings::setInt(kCountKey, saturatingAdd(count, 1));
}

void LogEventApi::logEvent(LoggedEvent eventLog, const std::string& jsonData, bool /*isFoceLog*/) {
    // Logging is on until the flag is stored as something other than 1. An event stopped here is
    // dropped, not queued.
    if (serverAddress().empty() || Settings::getInt("mem_flag_log", 1) != 1) return;

    // The queue's separator would break the event's line. In JSON it can only stand inside a text.
    const std::string url = strings::replaced(addressOf(eventLog), ObjectLog::kSeparator, ";s%3B");
    const std::string body = strings::replaced(jsonData, ObjectLog::kSeparator, ";s\\u003b");
    // The address and body are captured by value, so the reply handler can save exactly what was
    // sent.
    const auto onReply = [this, url, body](bool succeeded, const std::string& reply) {
        if (isDelivered(succeeded, reply)) {
            // A confirmed delivery shows that the server accepts events, so this is the moment to
            // try the waiting ones.
            pushMemLog();
        } else {
            listQueueLog_.saveLog(url, body);
        }
    };
    ApiManager::instance->postRequest(url, body, {this, onReply});
}

void LogEventApi::pushMemLog() {
    if (serverAddress().empty()) return;
    // An empty record ends the chain of resends.
    const EventQueue::Record record = listQueueLog_.beginRetry();
    if (!record) return;

    const auto onReply = [this, record](bool succeeded, const std::string& reply) {
        // A failed resend leaves the record in the queue and stops the chain. If the second of
        // three is refused, one has been removed and two remain.
        if (!isDelivered(succeeded, reply)) return;
        // The record goes only after its delivery is confirmed, and before the next round looks
        // for another one.
        listQueueLog_.remove(record);
        pushMemLog();
    };
    ApiManager::instance->postRequest(record->url, record->jsonData, {this, onReply});
}

}  // namespace funfair::server
