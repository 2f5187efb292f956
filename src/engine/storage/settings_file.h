#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/storage/settings.h"

struct sqlite3;

// For this module's own use.
namespace engine::detail {

using SettingValues = std::map<std::string, Settings::Value, std::less<>>;
using SettingKeys = std::set<std::string, std::less<>>;

/// The SQLite database behind Settings.
class SettingsFile {
public:
    explicit SettingsFile(std::string path) : path_(std::move(path)) {}

    /// A damaged file is set aside, and what can still be read of it is kept, in a new file; one that cannot be read at
    /// all throws FileError, since playing on with defaults would overwrite what it holds.
    SettingValues load();

    /// In one transaction, stores the `changed` keys, removing those that `values` lacks. Throws FileError, and then
    /// has stored nothing. The file and its log take little more room than the settings themselves.
    void store(const SettingValues& values, const SettingKeys& changed);

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    void write(const SettingValues& values, const SettingKeys& changed);
    /// Makes the database, holding `values`, where there is none.
    void create(const SettingValues& values);
    void rollBack();
    void connect();
    SettingValues readAll();
    /// Moves the file and its logs aside, under a name of their own, saying why and how many settings were kept.
    void setAside(std::string_view reason, std::size_t kept = 0);

    std::string path_;
    std::unique_ptr<sqlite3, Close> database_;
    bool isReadyToWrite_ = false;
};

}  // namespace engine::detail
