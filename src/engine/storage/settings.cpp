/*
 * Answers each read from a map in memory, and keeps beside it the set of keys whose changes have
 * still to reach the file. Setters and removals touch only these two, so they work before
 * `Settings::open` as well. Opening starts a Committer, which merges the stored values beneath
 * those already in memory and then, in the commit phase, passes the map and the changed keys to
 * the settings file.
 */
#include "engine/storage/settings.h"

#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/saving.h"
#include "engine/storage/settings_file.h"
#include "engine/storage/settings_watch.h"

namespace engine {
namespace {

struct Memory : Service {
    detail::SettingValues values;
    /// Set or removed since the last commit that worked.
    detail::SettingKeys changed;
    SettingsWatch watch;
    bool isFailing = false;
    Event<> failing;
};

/// Keeps the file in step with the memory. It is started after the memory and the data folder, so it ends before them.
class Committer : public Service {
public:
    Committer(Memory& memory, const std::string& path) : memory_(memory), file_(path) {
        detail::SettingValues stored = file_.load();
        // A key that was changed before opening must not come back from the file. If the file
        // holds 5 for a key that was set to 3, the merge alone would keep the 3; but a key that
        // was removed is missing from `values`, and the merge would restore its 5.
        for (const std::string& key : memory.changed) stored.erase(key);
        memory.values.merge(stored);
        World::current().phase(Phase::Commit).add(this, &Committer::commit);
    }
    // Stores what changed after the last commit phase.
    ~Committer() override { commit(); }

private:
    void commit() {
        if (memory_.changed.empty()) return;
        try {
            file_.store(memory_.values, memory_.changed);
            // Reached only if the store did not throw. After a failure the keys stay, so the next
            // commit tries them again with the values they have by then.
            memory_.changed.clear();
            memory_.isFailing = false;
        } catch (const FileError& failure) {
            // The exchange gives the state before this failure, so only the first of a run logs
            // and tells the listeners.
            if (std::exchange(memory_.isFailing, true)) return;
            Log::warning("{}; the game goes on, and saves as soon as it can", failure.what());
            memory_.failing();
        }
    }

    Memory& memory_;
    detail::SettingsFile file_;
};

// The pointer leads into the map, and holds until that key is removed or its value replaced.
const Settings::Value* lookUp(std::string_view key) {
    const detail::SettingValues& values = service<Memory>().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

template <class T, class Fallback>
T get(std::string_view key, Fallback fallback) {
    if (const auto& event = settingsWatch().beforeRead; event.hasListeners()) event(key, T(fallback));
    // `get_if` gives null for a null pointer as well as for another type, so an absent key needs
    // no test of its own.
    const T* value = std::get_if<T>(lookUp(key));
    return value ? *value : T(fallback);
}

void set(std::string_view key, Settings::Value value) {
    settingsWatch().beforeWrite(key);
    // An equal value leaves the key unmarked and costs no write. The type counts too: int 1 over
    // float 1 is a change.
    if (const Settings::Value* old = lookUp(key); old && *old == value) return;
    auto& memory = service<Memory>();
    memory.values.insert_or_assign(std::string(key), std::move(value));
    memory.changed.emplace(key);
}

}  // namespace

SettingsWatch& settingsWatch() {
    return service<Memory>().watch;
}

bool saving::isFailing() {
    return service<Memory>().isFailing;
}

Event<>& saving::failing() {
    return service<Memory>().failing;
}

void Settings::open(const std::string& folder) {
    if (World::running<Committer>) throw std::logic_error("the settings are open already");
    DataFolder::open(folder);
    World::current().start<Committer>(service<Memory>(), DataFolder::path() + "/settings.db");
}

int Settings::getInt(std::string_view key, int fallback) {
    return get<int>(key, fallback);
}

float Settings::getFloat(std::string_view key, float fallback) {
    return get<float>(key, fallback);
}

std::string Settings::getString(std::string_view key, std::string_view fallback) {
    return get<std::string>(key, fallback);
}

void Settings::setInt(std::string_view key, int value) {
    set(key, value);
}

void Settings::setFloat(std::string_view key, float value) {
    set(key, value);
}

void Settings::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

bool Settings::has(std::string_view key) {
    return lookUp(key) != nullptr;
}

std::optional<Settings::Value> Settings::find(std::string_view key) {
    const Value* value = lookUp(key);
    return value ? std::optional(*value) : std::nullopt;
}

void Settings::remove(std::string_view key) {
    auto& memory = service<Memory>();
    memory.watch.beforeWrite(key);
    // Marked even if memory lacks the key, since before opening the file may still hold it.
    memory.changed.emplace(key);
    memory.values.erase(std::string(key));
}

void Settings::removeAll() {
    auto& memory = service<Memory>();
    // Each key taken out is marked, so that the next commit deletes its row.
    for (const auto& [key, value] : std::exchange(memory.values, {})) memory.changed.insert(key);
}

}  // namespace engine
