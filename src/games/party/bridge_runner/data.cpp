/*
 * Moves the game's two kinds of data between memory and storage. PlayerData treats the player's
 * record as one value under a single key, while BoardData spreads each entry over three numbered
 * settings. BoardData::initialize has to come before its saves, as it sets the count and fills the
 * list that they go by. Stored numbers start at 1, the list's indices at 0.
 */
#include "games/party/bridge_runner/data.h"

#include "engine/storage/record.h"
#include "games/party/bridge_runner/keys.h"

namespace funfair::bridge_runner {
namespace {

// The number follows the prefix directly: "x" and 12 give "x12". Stored boards are found by these
// keys, so another format would lose them.
std::string numbered(std::string_view prefix, int id) {
    return fmt::format("{}{}", prefix, id);
}

// Some codes are longer than two letters, so code that reads them must not count on a fixed
// length.
constexpr const char* kFlagCodes[] = {
    "ad", "ae", "af", "ag", "ai", "am",    "ao",         "aq",     "as",     "at",     "au",     "aw", "az", "ba", "bb",
    "bd", "be", "bf", "bg", "bh", "bi",    "bj",         "bl",     "bm",     "bn",     "bo",     "bq", "br", "bs", "bv",
    "bw", "by", "bz", "ca", "cc", "cd",    "cf",         "cg",     "ch",     "ci",     "ck",     "cl", "cm", "cn", "co",
    "cr", "cu", "cv", "cw", "cx", "cy",    "cz",         "de",     "dj",     "dk",     "dm",     "do", "dz", "ec", "ee",
    "eg", "eh", "er", "es", "et", "fi",    "fj",         "fk",     "fm",     "fo",     "fr",     "ga", "gb", "gd", "ge",
    "gf", "gg", "gh", "gi", "gl", "gm",    "gn",         "gp",     "gq",     "gr",     "gs",     "gt", "gu", "gw", "gy",
    "hk", "hm", "hn", "hr", "ht", "hu",    "id",         "ie",     "il",     "im",     "in",     "io", "iq", "ir", "is",
    "it", "je", "jm", "jo", "jp", "ke",    "kg",         "kh",     "ki",     "km",     "kn",     "kp", "kr", "kw", "ky",
    "kz", "la", "lb", "lc", "li", "lk",    "lr",         "ls",     "lt",     "lu",     "lv",     "ly", "ma", "mc", "md",
    "me", "mf", "mg", "mh", "mk", "ml",    "mm",         "mn",     "mo",     "mp",     "mq",     "mr", "ms", "mt", "mu",
    "mv", "mw", "mx", "my", "mz", "na",    "nc",         "ne",     "nf",     "ng",     "ni",     "nl", "no", "np", "nr",
    "nu", "nz", "om", "pa", "pe", "pf",    "pg",         "ph",     "pk",     "pl",     "pm",     "pn", "pr", "ps", "pt",
    "pw", "py", "qa", "re", "ro", "rs",    "ru",         "rw",     "sa",     "sb",     "sc",     "sd", "se", "sg", "sh",
    "si", "sj", "sk", "sl", "sm", "sn",    "so",         "sr",     "ss",     "st",     "sv",     "sx", "sy", "sz", "tc",
    "td", "tf", "tg", "th", "tj", "tk",    "tl",         "tm",     "tn",     "to",     "tr",     "tt", "tv", "tw", "tz",
    "ua", "ug", "um", "us", "uy", "uz",    "va",         "vc",     "ve",     "vg",     "vi",     "vn", "vu", "wf", "ws",
    "ye", "yt", "za", "zm", "zw", "es-ct", "frech_flag", "gb-eng", "gb-nir", "gb-sct", "gb-wls", "un",
};

}  // namespace

// The array is static, so the span stays valid for the whole run.
std::span<const char* const> flagCodes() {
    return kFlagCodes;
}

void PlayerData::onCreate() {
    instance.set(*this);
}

void PlayerData::loadData() {
    // Text that is not this record reads as a fresh one, which asks for the name again.
    const std::optional<GameData> saved = loadRecord<GameData>(recordKey.key);
    if (!saved) {
        // The defaults are stored at once, so the next load finds a record even if nothing else is
        // saved.
        gameData = {};
        saveData();
        return;
    }
    gameData = *saved;
}

void PlayerData::saveData() {
    saveRecord(recordKey.key, gameData);
}

void BoardData::initialize(int count) {
    entryCount = count;
    // loadData appends, so without this a second call would list the entries twice.
    library.users.clear();
    loadData();
}

void BoardData::loadData() {
    auto& prefs = SettingsStore::instance();
    for (int id = 1; id <= entryCount; ++id) {
        std::string name = prefs.getString(numbered(kMemberName, id), "");
        // With a count of 50 and names stored for 1 to 20, reading stops at 21 and users[19] is
        // entry 20. A gap would hide the entries after it.
        if (name.empty()) break;
        library.users.push_back({.name = std::move(name),
                                 .point = prefs.getInt(numbered(kMemberPoint, id), 0),
                                 .country = prefs.getString(numbered(kMemberCountry, id), "")});
    }
}

void BoardData::saveData() const {
    // saveEntry skips numbers beyond the list, so the count may exceed the list's size.
    for (int id = 1; id <= entryCount; ++id) saveEntry(id);
}

void BoardData::saveEntry(int id) const {
    if (id < 1 || id > std::ssize(library.users)) return;
    const Entry& user = library.users[id - 1];
    auto& prefs = SettingsStore::instance();
    prefs.setString(numbered(kMemberName, id), user.name);
    prefs.setInt(numbered(kMemberPoint, id), user.point);
    prefs.setString(numbered(kMemberCountry, id), user.country);
}

}  // namespace funfair::bridge_runner
