/*
 * Reads and changes levels and currency amounts in the stored preferences, under keys built from a
 * name. The overloads that take an enum translate it to a name and pass it on. The common level is
 * cached after its first read, while named levels and amounts are read from the store on each
 * call. Changes of an amount end in doAddRes, at once or after a delay, which reports, logs and
 * then stores the result.
 */
#include "foundation/settings/game_res.h"

#include <array>

#include "engine/core/dispatcher.h"
#include "engine/scene/world.h"
#include "foundation/device/adjust_helper.h"
#include "foundation/server/log_event_api.h"
#include "foundation/settings/player_prefs_util.h"
#include "foundation/util/saturating.h"

namespace funfair {
namespace {

constexpr int kFirstLevel = 1;
// A level named "cm" would get this same key from levelKey, so that name is taken.
constexpr StoredInt kCommonLevel{"game_res_lv_cm", kFirstLevel};
constexpr StoredInt kOldLevel{"game_res_level", kFirstLevel};
/// What an amount that was never stored reads as.
constexpr int kAbsent = -100000234;

// A negative number means that the common level has not been read yet. Real levels start at 1.
struct Levels : Service {
    int lvCommon = -1;
};

// The order must match Level_type. The empty name for Common is what sends the name overloads to
// the common level.
std::string_view nameOf(Level_type type) {
    constexpr std::array<std::string_view, 3> kNames{"", "normal", "backward"};
    return kNames[static_cast<std::size_t>(type)];
}

// The order must match RES_type. These texts are part of the stored keys, as in game_res_gold, so
// a renamed one would no longer find the player's amount.
std::string_view nameOf(RES_type type) {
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
    // A change of 0 is not a gain and is logged as a spend.
    const bool isGain = value > 0;
    AdjustHelper::LogEvent(isGain ? AdjustEventName::ResGet : AdjustEventName::ResSpend,
                           {{name, std::to_string(value)}, {"des", desUpdate}});
    Myapi::LogEventApi::Instance().logResource(GameRes::LevelCommon(), isGain ? "source" : "sink", name, kItemId, name,
                                               value, before, after, desUpdate);
}

bool doAddRes(const std::string& name, int value, const std::string& desUpdate, bool isLog,
              const GameRes::AmountCallback& cbAddRes) {
    const int before = GameRes::getRes(name);
    const int after = saturatingAdd(before, value);
    // The callback runs before the write, so getRes still gives the old amount inside it. It must
    // not change this amount itself, because the write below would replace that change.
    cbAddRes(before, after);
    if (isLog) logChange(name, value, before, after, desUpdate);
    // Only the stored amount is held at 0. Spending 50 out of 20 reports and logs -30, stores 0
    // and returns false.
    PlayerPrefsBase::Instance().setInt(resourceKey(name), std::max(after, 0));
    return after >= 0;
}

}  // namespace

int GameRes::LevelCommon() {
    int& lvCommon = service<Levels>().lvCommon;
    if (lvCommon < 0) lvCommon = kCommonLevel.get();
    return lvCommon;
}

int GameRes::GetLevel(Level_type lvType) {
    return GetLevel(nameOf(lvType));
}

int GameRes::GetLevel(std::string_view nameLevel) {
    return nameLevel.empty() ? LevelCommon() : PlayerPrefsBase::Instance().getInt(levelKey(nameLevel), kFirstLevel);
}

void GameRes::SetLevel(Level_type lvType, int lv) {
    SetLevel(nameOf(lvType), lv);
}

void GameRes::SetLevel(std::string_view nameLevel, int lv) {
    if (nameLevel.empty()) {
        // The cached copy has to change with the stored one, or LevelCommon would give the old
        // level for the rest of the run.
        service<Levels>().lvCommon = lv;
        kCommonLevel.set(lv);
    } else {
        PlayerPrefsBase::Instance().setInt(levelKey(nameLevel), lv);
    }
}

void GameRes::IncreaseLevel(Level_type lvType) {
    IncreaseLevel(nameOf(lvType));
}

void GameRes::IncreaseLevel(std::string_view nameLevel) {
    // The common level rises here for each name. The empty name stops after this, so the common
    // level is not raised twice.
    SetLevel(Level_type::Common, saturatingAdd(LevelCommon(), 1));
    if (!nameLevel.empty()) SetLevel(nameLevel, saturatingAdd(GetLevel(nameLevel), 1));
}

void GameRes::transLevelOld2New() {
    // Running this again changes nothing: an old level of 12 lifts a normal level of 5 to 12, and
    // then 12 is no longer greater.
    if (kOldLevel.get() > GetLevel(Level_type::Normal)) SetLevel(Level_type::Normal, kOldLevel.get());
}

int GameRes::getRes(RES_type type, int defaultva) {
    return getRes(nameOf(type), defaultva);
}

int GameRes::getRes(std::string_view nameRes, int defaultva) {
    const std::string key = resourceKey(nameRes);
    // The special default tells a stored 0 from a missing amount, so a player who has spent
    // everything is not given defaultva again.
    const int stored = PlayerPrefsBase::Instance().getInt(key, kAbsent);
    if (stored != kAbsent) return stored;
    if (defaultva != 0) PlayerPrefsBase::Instance().setInt(key, defaultva);
    return defaultva;
}

bool GameRes::isAddRes(RES_type type, int value) {
    return isAddRes(nameOf(type), value);
}

bool GameRes::isAddRes(std::string_view nameRes, int value) {
    return saturatingAdd(getRes(nameRes), value) >= 0;
}

bool GameRes::AddRes(RES_type type, int value, std::string desUpdate, bool isLog, float delayTime,
                     AmountCallback cbAddRes) {
    return AddRes(nameOf(type), value, std::move(desUpdate), isLog, delayTime, std::move(cbAddRes));
}

bool GameRes::AddRes(std::string_view nameRes, int value, std::string desUpdate, bool isLog, float delayTime,
                     AmountCallback cbAddRes) {
    // The name is copied into a string because the caller's view may be gone when a delayed change
    // runs. The amount is read at that time too, so changes made in between count.
    const auto apply = [=, name = std::string(nameRes)] { return doAddRes(name, value, desUpdate, isLog, cbAddRes); };
    if (delayTime <= 0) return apply();
    Dispatcher::postAfter(delayTime, apply);
    return true;
}

}  // namespace funfair
