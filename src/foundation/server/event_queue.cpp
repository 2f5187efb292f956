/*
 * Holds undelivered events in memory and mirrors them in a text file, one line each. Construction
 * loads the file, a new event is appended to it, and counting an attempt or removing a record
 * rewrites it whole. A sender takes the head with beginRetry and passes that same pointer to
 * remove once it is done with it.
 */
#include "foundation/server/event_queue.h"

#include "engine/core/strings.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "foundation/device/game_helper.h"
#include "foundation/util/saturating.h"

namespace funfair::server {
namespace {

// A record is given up only when it is past both of these.
constexpr int kMostTries = 3;
constexpr std::int64_t kLongestAgeMillis = 3 * 24 * 60 * 60 * 1000;

std::string queuePath() {
    return DataFolder::path() + "/log.dat";
}

void report(const FileError& error) {
    Log::warning("mysdk: ex={}", error.what());
}

}  // namespace

std::string ObjectLog::toString() const {
    return strings::join({std::to_string(logId), std::to_string(tryCount), url, jsonData}, kSeparator);
}

std::optional<ObjectLog> ObjectLog::fromData(std::string_view line) {
    std::vector<std::string> parts = strings::split(line, kSeparator);
    // The address and the JSON must not contain the separator, or the line has more than four
    // parts and is skipped.
    if (parts.size() != 4) return std::nullopt;
    const auto logId = strings::toInt64(parts[0]);
    const auto tryCount = strings::toInt(parts[1]);
    if (!logId || !tryCount) {
        Log::info("mysdk: ex=a queued event does not begin with two numbers");
        return std::nullopt;
    }
    return ObjectLog{*logId, *tryCount, std::move(parts[2]), std::move(parts[3])};
}

void EventQueue::readLog() {
    std::string text;
    try {
        text = files::read(queuePath()).value_or("");
    } catch (const FileError& error) {
        isFileUnread_ = true;
        report(error);
    }
    if (text.empty()) return;
    endsMidLine_ = !text.ends_with('\n');

    const std::int64_t oldest = GameHelper::currentTimeMillisReal() - kLongestAgeMillis;
    // The empty piece after a final line break has too few parts, so it is passed over like a
    // damaged line.
    for (const std::string& line : strings::split(text, "\n")) {
        std::optional<ObjectLog> record = ObjectLog::fromData(strings::trimmed(line));
        // A record with four tries that is two days old stays, as does one with three tries that
        // is a month old; four tries and four days drop it.
        if (!record || (record->tryCount > kMostTries && record->logId < oldest)) continue;
        records_.push_back(std::make_shared<ObjectLog>(std::move(*record)));
    }
}

void EventQueue::saveLog(std::string url, std::string jsonData) {
    ObjectLog record{GameHelper::currentTimeMillisReal(), 0, std::move(url), std::move(jsonData)};
    try {
        // The extra line break closes a line that was cut short, so only that fragment is lost on
        // the next read and not this record too.
        files::append(queuePath(), fmt::format("{}{}\n", endsMidLine_ ? "\n" : "", record.toString()));
        endsMidLine_ = false;
        records_.push_back(std::make_shared<ObjectLog>(std::move(record)));
    } catch (const FileError& error) {
        endsMidLine_ = true;
        report(error);
    }
}

EventQueue::Record EventQueue::beginRetry() {
    if (records_.empty()) return nullptr;
    const Record head = records_.front();
    // Saturating matters because a count that wrapped to a negative number would never exceed
    // kMostTries.
    head->tryCount = saturatingAdd(head->tryCount, 1);
    // Saving before the record is handed out makes the attempt count even if the app ends during
    // it.
    saveListLog();
    return head;
}

void EventQueue::remove(const Record& record) {
    // Records are matched by pointer, not content, so two equal events remain distinct.
    if (std::erase(records_, record) > 0) saveListLog();
}

void EventQueue::saveListLog() {
    // New events are still appended in this state; attempts and removals change only the list in
    // memory.
    if (isFileUnread_) return;
    std::string text;
    for (const Record& record : records_) text += record->toString() + '\n';
    try {
        files::write(queuePath(), text);
        endsMidLine_ = false;
    } catch (const FileError& error) {
        report(error);
    }
}

}  // namespace funfair::server
