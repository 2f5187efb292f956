#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace funfair::server {

/// An event that has not been delivered yet.
struct ObjectLog {
    static constexpr std::string_view kSeparator = ";s;";

    /// When it was queued, in Unix milliseconds.
    std::int64_t logId = 0;
    /// How often it has been sent again.
    int tryCount = 0;
    std::string url;
    std::string jsonData;

    /// Its line in the queue's file, and back.
    std::string toString() const;
    static std::optional<ObjectLog> fromData(std::string_view line);
};

/// The undelivered events, oldest first, mirrored in the file "log.dat". Trouble with the file is logged and survived.
class EventQueue {
public:
    using Record = std::shared_ptr<ObjectLog>;

    /// Reads the file, leaving out damaged lines and records that are both old and often refused.
    EventQueue() { readLog(); }

    void saveLog(std::string url, std::string jsonData);
    /// The oldest record, with one more attempt counted in the file; null if there is none.
    Record beginRetry();
    /// Does nothing if the record has been removed already.
    void remove(const Record& record);

private:
    void readLog();
    void saveListLog();

    std::vector<Record> records_;
    /// The file's last line was cut short, so the next record must not be joined to it.
    bool endsMidLine_ = false;
    /// The file could not be read, so writing it afresh would lose what it holds.
    bool isFileUnread_ = false;
};

}  // namespace funfair::server
