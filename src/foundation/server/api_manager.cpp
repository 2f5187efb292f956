/*
 * Sends HTTP requests and passes each outcome to the caller's callback. The get and post overloads
 * only build a request; send then answers it from the file cache or keeps the callback under a
 * number until the reply, or the app's quitting, takes it out. The clock query bypasses send and
 * reads the time from the reply's Date header.
 */
#include "foundation/server/api_manager.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/dispatcher.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "foundation/download/downloader.h"
#include "foundation/util/file_handler.h"
#include "platform/device.h"

namespace funfair::server {
namespace {

/// Shorter addresses and replies are not worth caching.
constexpr std::size_t kShortestCached = 6;
constexpr float kCachedReplySeconds = 0.2f;

// Posting the failure means the callback does not run inside the call that made the request, so
// callers need not expect an answer before that call returns.
void failLater(ApiResult result, std::string error) {
    Dispatcher::post([result = std::move(result), error = std::move(error)] { result(false, error); });
}

/// The Unix milliseconds of exactly the form "Sun, 20 Dec 2026 13:28:51 GMT".
std::optional<std::int64_t> parseHttpDate(std::string_view text) {
    // Sunday must stay first, since dayOfWeek is used as the index when the date is written again.
    constexpr std::array<std::string_view, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    constexpr std::size_t kLength = 29;
    // The exact length keeps the fixed offsets below within the text: day at 5, month at 8, year
    // at 12, hour at 17, minute at 20, second at 23.
    if (text.size() != kLength) return std::nullopt;
    const auto month = std::ranges::find(kMonths, text.substr(8, 3));
    if (month == kMonths.end()) return std::nullopt;

    // Digits that cannot be read count as 0 here; the comparison at the end then turns the text
    // down.
    const auto number = [&](int at, int digits) { return strings::toInt(text.substr(at, digits)).value_or(0); };
    const Calendar fields{.year = number(12, 4),
                          .month = static_cast<int>(month - kMonths.begin()) + 1,
                          .day = number(5, 2),
                          .hour = number(17, 2),
                          .minute = number(20, 2),
                          .second = number(23, 2)};
    const std::int64_t millis = fields.toUnixMillis();

    // Whatever is not a real date in this form comes out differently when it is written again.
    const Calendar date = Calendar::fromUnixMillis(millis);
    // This also checks the weekday: "Mon, 20 Dec 2026 13:28:51 GMT" is written again with "Sun",
    // so it is refused.
    const std::string written = fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", kDays[date.dayOfWeek], date.day,
                                            kMonths[date.month - 1], date.year, date.hour, date.minute, date.second);
    return written == text ? std::optional(millis) : std::nullopt;
}

}  // namespace

void ApiManager::onCreate() {
    // The first component created keeps the place; later ones leave it alone.
    if (!instance) instance = this;
}

void ApiManager::onQuit() {
    // The map is emptied before the callbacks run, so one that sends a new request does not alter
    // the map being walked, and a late reply finds nobody to answer twice.
    for (const auto& [number, result] : std::exchange(unanswered_, {})) result(false, "the app is quitting");
}

void ApiManager::getRequest(const std::string& urlget, ApiResult result, RequestOptions options) {
    send(HttpRequest::get(urlget), std::move(result), options);
}

void ApiManager::postRequest(const std::string& urlPost, ApiResult result, RequestOptions options) {
    postRequest(urlPost, std::string(), std::move(result), options);
}

void ApiManager::postRequest(const std::string& urlPost, const std::string& data, ApiResult result,
                             RequestOptions options) {
    send(HttpRequest::postForm(urlPost, data), std::move(result), options);
}

void ApiManager::postRequest(const std::string& urlPost, const std::vector<std::uint8_t>& bytes, ApiResult result,
                             RequestOptions options) {
    send(HttpRequest::post(urlPost, {bytes.begin(), bytes.end()}, "application/json"), std::move(result), options);
}

void ApiManager::postRequest(const std::string& urlPost, const FormEntries& field, const FormEntries& dictionaryFiles,
                             ApiResult result, RequestOptions options) {
    std::vector<FormField> form;
    for (const auto& [name, value] : field) form.push_back({name, value});
    try {
        for (const auto& [name, path] : dictionaryFiles) {
            // The part after the last slash is sent as the file name: "saves/a.png" gives "a.png".
            // Without a slash, npos + 1 wraps to 0 and the whole path is used.
            form.push_back({name, FileHandler::readBytes(path), path.substr(path.rfind('/') + 1)});
        }
    } catch (const FileError& error) {
        // One unreadable file fails the whole request, and nothing is sent.
        return failLater(std::move(result), error.what());
    }
    send(HttpRequest::postMultipart(urlPost, std::move(form)), std::move(result), options);
}

void ApiManager::send(HttpRequest request, ApiResult result, RequestOptions options) {
    if (request.url.empty()) return failLater(std::move(result), "the request has no address");

    // A cache miss yields an empty string, which is below the minimum length and so falls through
    // to the network.
    if (const std::string cached = options.isgetCache ? getCache(request.url) : ""; cached.size() >= kShortestCached) {
        after(kCachedReplySeconds, [result, cached] { result(true, cached); });
        return;
    }

    request.timeoutSeconds = static_cast<float>(options.timeout);
    const std::int64_t number = ++requestCount_;
    // The callback is stored before sending, so that the reply, or onQuit, can find it by its
    // number.
    unanswered_[number] = std::move(result);
    // The address is copied because the request itself is moved away below.
    const auto onReply = [this, number, url = request.url, isCache = options.isCache](const HttpReply& reply) {
        // Extracting removes the entry before the callback is called, so no request is answered
        // twice, and the callback is free to send another.
        const auto waiting = unanswered_.extract(number);
        if (waiting) waiting.mapped()(reply.ok(), reply.ok() ? reply.body : reply.error);
        if (reply.ok() && isCache) saveCache(url, reply.body);
    };
    Http::send(std::move(request), {this, onReply});
}

void ApiManager::getTimeOnline(Callback<bool, std::int64_t> result) {
    const auto answer = [result](std::optional<std::int64_t> utc) {
        // The offset turns UTC into local time: at UTC+7 it is 420 minutes, which adds 25,200,000
        // milliseconds.
        result(utc.has_value(), utc ? *utc + std::int64_t{Time::utcOffsetMinutes()} * 60'000 : -1);
    };
    const std::string& url = Device::description().clockUrl;
    if (url.empty()) return Dispatcher::post([answer] { answer(std::nullopt); });

    const auto onReply = [answer](const HttpReply& reply) {
        // A reply without a Date header becomes an empty text, fails the length check and is
        // reported as false and -1.
        answer(reply.ok() ? parseHttpDate(reply.header("date").value_or("")) : std::nullopt);
    };
    Http::send(HttpRequest::get(url), {this, onReply});
}

std::string ApiManager::getCache(const std::string& url) {
    if (!Downloader::isCached(url, Downloader::kText)) return {};
    try {
        return files::read(Downloader::cacheFile(url, Downloader::kText)).value_or("");
    } catch (const FileError& error) {
        Log::warning("mysdk: ApiManager-getCache err={}", error.what());
        return {};
    }
}

void ApiManager::saveCache(const std::string& url, const std::string& dataUrl) {
    if (url.size() < kShortestCached || dataUrl.size() < kShortestCached) return;
    try {
        files::write(Downloader::cacheFile(url, Downloader::kText), dataUrl);
    } catch (const FileError& error) {
        Log::warning("mysdk: ApiManager-saveCache err={}", error.what());
    }
}

}  // namespace funfair::server
