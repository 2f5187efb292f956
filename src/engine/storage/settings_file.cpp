#include "engine/storage/settings_file.h"

#include <cstdio>
#include <filesystem>

#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/storage/descriptor.h"

namespace engine::detail {
namespace {

struct SqlError : std::runtime_error {
    SqlError(int code, const std::string& text) : std::runtime_error(text), code(code) {}

    /// Our statements are fixed, so a plain error in one means that the tables are not ours.
    bool showsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

void check(sqlite3* database, int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw SqlError(code, sqlite3_errmsg(database));
}

void execute(sqlite3* database, const char* sql) {
    check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        check(database, sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    /// Runs a statement that has no rows, with these parameters.
    void run(const auto&... parameters) {
        int index = 0;
        (check(database_, bind(++index, parameters)), ...);
        nextRow();
        sqlite3_reset(statement_);
    }

    bool nextRow() {
        const int code = sqlite3_step(statement_);
        check(database_, code);
        return code == SQLITE_ROW;
    }

    std::string text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : std::string();
    }

    Settings::Value value(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(statement_, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement_, column));
            // SQLite stores a float that is not a number as null.
            case SQLITE_NULL: return NAN;
            default: return text(column);
        }
    }

private:
    int bind(int index, int number) { return sqlite3_bind_int(statement_, index, number); }
    int bind(int index, float number) { return sqlite3_bind_double(statement_, index, number); }
    int bind(int index, const std::string& text) {
        return sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

/// The log is folded back into the database once it holds this many pages.
constexpr int kLogPages = 16;
/// An emptied log is cut back to this size.
constexpr int kLogBytes = 64 << 10;

/// With less room than this left on the disk, the log is folded back after every commit.
constexpr std::uintmax_t kShortOfRoom = 2 * kLogBytes;

/// Copies what the log holds into the database, and empties the log.
void foldLog(sqlite3* database) {
    check(database, sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr));
}

/// True if the disk that holds `path` has too little room left for the log to grow to its limit and then be folded
/// back into a database that may need as many new pages again.
bool isShortOfRoom(const std::string& path) {
    std::error_code error;
    const auto room = std::filesystem::space(std::filesystem::path(path).parent_path(), error);
    return !error && room.available < kShortOfRoom;
}

/// True for a plain file with no bytes in it.
bool isEmptyFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) == 0 && !error;
}

/// What can still be read of a damaged database whose file holds `bytes`: its rows in key order up to the first page
/// that cannot be read, and from the last key back to that page. Nothing where not even its table can be found.
SettingValues salvage(std::string bytes) {
    SettingValues values;
    // The header's bytes that say whether the database keeps a write-ahead log, which a copy in memory cannot keep.
    constexpr std::size_t kWriteVersion = 18;
    constexpr std::size_t kReadVersion = 19;
    constexpr std::size_t kHeaderSize = 100;
    if (bytes.size() < kHeaderSize) return values;
    bytes[kWriteVersion] = bytes[kReadVersion] = 1;

    // Read from a copy in memory, so that the damaged file is kept exactly as it was found.
    sqlite3* opened = nullptr;
    sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    if (!opened || sqlite3_deserialize(opened, "main", reinterpret_cast<unsigned char*>(bytes.data()),
                                       static_cast<sqlite3_int64>(bytes.size()),
                                       static_cast<sqlite3_int64>(bytes.size()), SQLITE_DESERIALIZE_READONLY)) {
        return values;
    }
    // Lets a file that was cut short be read as far as it goes, where SQLite would otherwise refuse it whole. The copy
    // is read-only, so nothing can be written through it.
    try {
        execute(opened, "PRAGMA writable_schema = ON");
    } catch (const SqlError&) {
        return values;
    }
    for (const char* sql : {"SELECT key, value FROM settings ORDER BY key",  //
                            "SELECT key, value FROM settings ORDER BY key DESC"}) {
        try {
            for (Statement rows(opened, sql); rows.nextRow();) values.emplace(rows.text(0), rows.value(1));
        } catch (const SqlError&) {
        }
    }
    return values;
}

/// Closing a database normally folds its log into it, which must not happen to a damaged one.
void foldLogOnClose(sqlite3* database, bool fold) {
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, fold ? 0 : 1, nullptr);
}

}  // namespace

void SettingsFile::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SettingValues SettingsFile::load() {
    if (!files::exists(path_)) return {};
    // A folder of this name holds none of our settings, and is kept whole where it cannot be mistaken for them.
    if (std::error_code error; std::filesystem::is_directory(path_, error)) {
        setAside("it is a folder");
        return {};
    }
    // A database is never written empty, and its log is empty too: nothing is left of what was kept.
    if (const std::string log = path_ + "-wal"; isEmptyFile(path_) && (!files::exists(log) || isEmptyFile(log))) {
        setAside("the file is empty");
        return {};
    }
    try {
        connect();
        return readAll();
    } catch (const SqlError& failure) {
        database_.reset();
        if (!failure.showsDamage()) throw FileError(fmt::format("cannot read \"{}\": {}", path_, failure.what()));
        SettingValues kept = salvage(files::read(path_).value_or(""));
        setAside(failure.what(), kept.size());
        // What could be read is saved at once: left in memory only, it would be lost if nothing changed before the
        // game closed, since the damaged file is no longer read.
        if (!kept.empty()) {
            try {
                create(kept);
            } catch (const SqlError& unsaved) {
                Log::warning("the settings that could be read are not saved yet: {}", unsaved.what());
            } catch (const FileError& unsaved) {
                Log::warning("the settings that could be read are not saved yet: {}", unsaved.what());
            }
        }
        return kept;
    }
}

void SettingsFile::store(const SettingValues& values, const SettingKeys& changed) {
    try {
        write(values, changed);
    } catch (const SqlError&) {
        // The log may be what took the last of the room: fold it into the database, empty it and try once more.
        try {
            rollBack();
            if (database_) foldLog(database_.get());
            write(values, changed);
        } catch (const SqlError& failure) {
            rollBack();
            throw FileError(fmt::format("cannot write \"{}\": {}", path_, failure.what()));
        }
    }
}

void SettingsFile::write(const SettingValues& values, const SettingKeys& changed) {
    if (!database_ && !files::exists(path_)) {
        create(values);
        return;
    }
    if (!database_) connect();
    sqlite3* database = database_.get();
    if (!isReadyToWrite_) {
        // With a write-ahead log a commit need not wait for the disk, and still survives a kill whole. The log is
        // folded back into the database whenever it passes a few pages, and kept that small, so that the settings need
        // little more room on the disk than their own size.
        execute(database, fmt::format("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                                      "PRAGMA wal_autocheckpoint = {}; PRAGMA journal_size_limit = {};"
                                      "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID",
                                      kLogPages, kLogBytes)
                              .c_str());
        foldLogOnClose(database, true);
        isReadyToWrite_ = true;
    }

    Statement put(database, "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
    Statement drop(database, "DELETE FROM settings WHERE key = ?");
    execute(database, "BEGIN");
    for (const std::string& key : changed) {
        if (const auto found = values.find(key); found == values.end()) {
            drop.run(key);
        } else {
            std::visit([&](const auto& value) { put.run(key, value); }, found->second);
        }
    }
    execute(database, "COMMIT");
    // Left to grow, the log could take the last of the room, and the database then none to take it back in: from then
    // on nothing could be saved. What was committed stands, so a fold that fails is only tried again next time.
    if (isShortOfRoom(path_)) {
        try {
            foldLog(database);
        } catch (const SqlError&) {
        }
    }
}

void SettingsFile::create(const SettingValues& values) {
    // A log beside a new database would hold every page until it is folded back, and folding needs room for them all
    // again: on a nearly full disk neither would fit. So the first save is written straight into a file of another
    // name, with no log at all, and renamed into place. Nor is the file ever seen empty or half made.
    const std::string draft = path_ + "-new";
    for (const char* suffix : {"-wal", "-journal", ""}) files::remove(draft + suffix);
    try {
        sqlite3* opened = nullptr;
        const int code = sqlite3_open_v2(draft.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        const std::unique_ptr<sqlite3, Close> database(opened);
        check(opened, code);
        execute(opened,
                "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA locking_mode = EXCLUSIVE;"
                "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        Statement put(opened, "INSERT INTO settings (key, value) VALUES (?, ?)");
        execute(opened, "BEGIN");
        for (const auto& [key, value] : values) {
            std::visit([&](const auto& held) { put.run(key, held); }, value);
        }
        execute(opened, "COMMIT");
    } catch (const SqlError&) {
        for (const char* suffix : {"-wal", "-journal", ""}) files::remove(draft + suffix);
        throw;
    }
    if (std::rename(draft.c_str(), path_.c_str()) != 0) throwFileError("rename", draft);
}

void SettingsFile::rollBack() {
    if (database_ && !sqlite3_get_autocommit(database_.get())) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void SettingsFile::connect() {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(path_.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<sqlite3, Close> database(opened);
    check(opened, code);
    foldLogOnClose(opened, false);
    // A sole user needs no shared-memory file, which a full disk would have no room for.
    execute(opened, "PRAGMA locking_mode = EXCLUSIVE");
    database_ = std::move(database);
}

SettingValues SettingsFile::readAll() {
    sqlite3* database = database_.get();
    Statement verdict(database, "PRAGMA integrity_check(1)");
    if (!verdict.nextRow() || verdict.text(0) != "ok") throw SqlError(SQLITE_CORRUPT, "it fails its integrity check");

    SettingValues values;
    // A kill during the very first write leaves a database without the table.
    if (!Statement(database, "SELECT 1 FROM sqlite_schema").nextRow()) return values;
    for (Statement rows(database, "SELECT key, value FROM settings"); rows.nextRow();) {
        values.emplace(rows.text(0), rows.value(1));
    }
    return values;
}

void SettingsFile::setAside(std::string_view reason, std::size_t kept) {
    std::string aside = path_ + ".damaged";
    for (int number = 2; files::exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path_, number);
    // The logs go first, so that a kill in between cannot leave one to be replayed into a new file.
    for (const char* suffix : {"-wal", "-journal", ""}) {
        const std::string from = path_ + suffix;
        if (std::rename(from.c_str(), (aside + suffix).c_str()) != 0 && errno != ENOENT) throwFileError("move", from);
    }
    if (kept == 0) {
        Log::warning("the saved settings are damaged ({}); they are kept as \"{}\", and the game starts afresh", reason,
                     aside);
    } else {
        Log::warning(
            "the saved settings are damaged ({}); they are kept as \"{}\", and the {} that could be read go on", reason,
            aside, kept);
    }
}

}  // namespace engine::detail
