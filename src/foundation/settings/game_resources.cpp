/*
 * Manages levels and currency amounts through SettingsStore, with methods by enum that pass a name
 * to the methods by text. Its keys for named levels and amounts match those of GameRes, so both
 * work on the same stored values, but each keeps its own cached common level. An addition runs
 * through doAddResource, directly or from the dispatcher after a delay. That step reads the
 * amount, tells the callback, logs if asked, and writes last.
 */
#include "foundation/settings/game_resources.h"

#include <array>

#include "engine/core/dispatcher.h"
#include "engine/scene/world.h"
#include "foundation/device/adjust_helper.h"
#include "foundation/server/log_event_api.h"
#include "foundation/settings/shared_settings.h"
#include "foundation/util/saturating.h"

namespace funfair {
namespace {

constexpr int kFirstLevel = 1;
constexpr StoredInt kCommonLevel{"game_res_lv_cm", kFirstLevel};
// A resource named "level" would share this key through resourceKey, so that name is taken.
constexpr StoredInt kOldLevel{"game_res_level", kFirstLevel};
/// What an amount that was never stored reads as.
constexpr int kAbsent = -100000234;

// The cache starts at -1, which no real level uses, so levelCommon can tell that it still has to
// read the store.
struct Levels : Service {
    int levelCommon = -1;
};

// The enum's number picks the name, so a new LevelType needs an entry at the same position. Common
// maps to the empty text, which getLevel and setLevel treat as the common level.
std::string_view nameOf(LevelType type) {
    constexpr std::array<std::string_view, 3> kNames{"", "normal", "backward"};
    return kNames[static_cast<std::size_t>(type)];
}

// The position must follow ResourceType. Each text also ends up in a stored key and in the logs,
// so changing one cuts the link to amounts already saved.
std::string_view nameOf(ResourceType type) {
    constexpr std::array<std::string_view, 3> kNames{"gold", "crystal", "heart"};
    return kNames[static_cast<std::size_t>(type)];
}

std::string levelKey(std::string_view name) {
    return fmt::format("game_res_lv_{}", name);
}

std::string resourceKey(std::string_view name) {
    return fmt::format("game_res_{}", name);
}

void logChange(const std::string& name, int value, int before, int after, const std::string& desUpdate) {
    constexpr int kItemId = 1;
    // Only a value above 0 is a gain, so 0 goes out as a spend and a "sink".
    const bool isGain = value > 0;
    AdjustHelper::logEvent(isGain ? AdjustEventName::ResourceGet : AdjustEventName::ResourceSpend,
                           {{name, std::to_string(value)}, {"des", desUpdate}});
    server::LogEventApi::instance().logResource(GameResources::levelCommon(), isGain ? "source" : "sink", name, kItemId,
                                                name, value, before, after, desUpdate);
}

bool doAddResource(const std::string& name, int value, const std::string& desUpdate, bool isLog,
                   const GameResources::AmountCallback& cbAddRes) {
    // No default is passed, so an amount that was never stored counts as 0 and nothing is written
    // by this read.
    const int before = GameResources::getResource(name);
    const int after = saturatingAdd(before, value);
    // The callback and the log get the plain sum, before the store is touched. A callback that
    // reads the amount again still sees the old one, and one that changes it would have its change
    // overwritten.
    cbAddRes(before, after);
    if (isLog) logChange(name, value, before, after, desUpdate);
    // With 10 held and -25 added, the sum is -15: the store gets 0 and the answer is false.
    SettingsStore::instance().setInt(resourceKey(name), std::max(after, 0));
    return after >= 0;
}

}  // namespace

int GameResources::levelCommon() {
    int& levelCommon = service<Levels>().levelCommon;
    // The store is read only while the cache is negative.
    if (levelCommon < 0) levelCommon = kCommonLevel.get();
    return levelCommon;
}

int GameResources::getLevel(LevelType lvType) {
    return getLevel(nameOf(lvType));
}

int GameResources::getLevel(std::string_view nameLevel) {
    return nameLevel.empty() ? levelCommon() : SettingsStore::instance().getInt(levelKey(nameLevel), kFirstLevel);
}

void GameResources::setLevel(LevelType lvType, int lv) {
    setLevel(nameOf(lvType), lv);
}

void GameResources::setLevel(std::string_view nameLevel, int lv) {
    if (nameLevel.empty()) {
        // Both copies are set together, since later reads use the cache and the next run uses the
        // store.
        service<Levels>().levelCommon = lv;
        kCommonLevel.set(lv);
    } else {
        SettingsStore::instance().setInt(levelKey(nameLevel), lv);
    }
}

void GameResources::increaseLevel(LevelType lvType) {
    increaseLevel(nameOf(lvType));
}

void GameResources::increaseLevel(std::string_view nameLevel) {
    // The sum stops at the largest int instead of wrapping to a negative level. For
    // LevelType::Common the name is empty, so this is the only raise.
    setLevel(LevelType::Common, saturatingAdd(levelCommon(), 1));
    if (!nameLevel.empty()) setLevel(nameLevel, saturatingAdd(getLevel(nameLevel), 1));
}

void GameResources::transLevelOld2New() {
    // The level is only ever lifted: an old level of 8 replaces 3 but leaves 10 alone, so repeated
    // calls do no harm.
    if (kOldLevel.get() > getLevel(LevelType::Normal)) setLevel(LevelType::Normal, kOldLevel.get());
}

int GameResources::getResource(ResourceType type, int defaultValue) {
    return getResource(nameOf(type), defaultValue);
}

int GameResources::getResource(std::string_view nameRes, int defaultValue) {
    const std::string key = resourceKey(nameRes);
    const int stored = SettingsStore::instance().getInt(key, kAbsent);
    // A stored 0 is returned as it is. Only a missing amount gets the default, so spending down to
    // 0 does not bring it back.
    if (stored != kAbsent) return stored;
    // A default of 0 need not be written, because a missing amount reads as 0 anyway.
    if (defaultValue != 0) SettingsStore::instance().setInt(key, defaultValue);
    return defaultValue;
}

bool GameResources::isAddResource(ResourceType type, int value) {
    return isAddResource(nameOf(type), value);
}

bool GameResources::isAddResource(std::string_view nameRes, int value) {
    // Without saturation, a gain on top of a nearly full int could wrap below 0 and be refused.
    return saturatingAdd(getResource(nameRes), value) >= 0;
}

bool GameResources::addResource(ResourceType type, int value, std::string desUpdate, bool isLog, float delayTime,
                                AmountCallback cbAddRes) {
    return addResource(nameOf(type), value, std::move(desUpdate), isLog, delayTime, std::move(cbAddRes));
}

bool GameResources::addResource(std::string_view nameRes, int value, std::string desUpdate, bool isLog, float delayTime,
                                AmountCallback cbAddRes) {
    // The lambda owns copies of the name, description and callback, since it may run long after
    // this call returns. The amount held is read only when it runs.
    const auto apply = [=, name = std::string(nameRes)] {
        return doAddResource(name, value, desUpdate, isLog, cbAddRes);
    };
    // A delay of 0 or less applies the change now, and only then does the answer reflect the
    // result.
    if (delayTime <= 0) return apply();
    Dispatcher::postAfter(delayTime, apply);
    return true;
}

}  // namespace funfair
