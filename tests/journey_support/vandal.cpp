/*
 * Spoils stored settings in one of six ways at the moment they are first read. Five of the ways
 * keep a value's type and make its content wrong, while `mistyped` swaps the type. The watcher
 * notes in `seen_` the keys that were read or written, so a key is spoilt at most once and not
 * after a write it has seen.
 */
#include "journey_support/vandal.h"

#include <cmath>
#include <regex>

#include "engine/storage/settings_watch.h"

namespace funfair {
namespace {

using Value = Settings::Value;

constexpr int kNegative = -7;
// Fits an `int` of 32 bits, and so does its negative, which `garbled` uses.
constexpr int kHuge = 2'000'000'000;
/// Plausible, but past the end of most tables.
constexpr int kStray = 777;

/// A record or a list stays well formed. Its ids can be kept, so that the numbers beside them are still looked at.
std::string withNumbers(const std::string& text, int number, bool keepsIds) {
    // The first group catches an `"id":` in front of a number. With -7 and ids kept,
    // `{"id":4,"best":12}` becomes `{"id":4,"best":-7}`; without, both numbers change. Digits that
    // follow a letter, as in "level3", are no match.
    static const std::regex kNumber(R"(("id":)?-?\b\d+(\.\d+)?)");
    std::string changed;
    std::string rest = text;
    for (std::smatch found; std::regex_search(rest, found, kNumber); rest = found.suffix()) {
        changed += found.prefix();
        changed += keepsIds && found[1].matched ? found.str() : found.str(1) + std::to_string(number);
    }
    // Nothing was replaced and it is no record, so the whole text gives way to the number: "abc"
    // becomes "-7". A record without numbers comes back as it was.
    const bool isPlainText = changed.empty() && !text.starts_with('{');
    return isPlainText ? std::to_string(number) : changed + rest;
}

template <int number, bool keepsIds = true>
Value renumbered(const Value& sound) {
    if (const auto* text = std::get_if<std::string>(&sound)) return withNumbers(*text, number, keepsIds);
    return std::holds_alternative<int>(sound) ? Value(number) : Value(static_cast<float>(number));
}

Value mistyped(const Value& sound) {
    return std::holds_alternative<std::string>(sound) ? Value(kStray) : Value("seven");
}

Value garbled(const Value& sound) {
    const auto* text = std::get_if<std::string>(&sound);
    // Half of the text is kept, so a record breaks off in the middle. The byte 0xff occurs nowhere
    // in valid UTF-8.
    if (text) return text->substr(0, text->size() / 2) + "\xff{,;#:\"%s<b>|_";
    return std::holds_alternative<int>(sound) ? Value(-kHuge) : Value(NAN);
}

/// Numbers are zero, and a record's lists are empty.
Value emptied(const Value& sound) {
    // Matches lists with no list inside, so `[[1,2],[3]]` becomes `[[],[]]`.
    static const std::regex kInnermostList(R"(\[[^\[\]]*\])");
    const auto* text = std::get_if<std::string>(&sound);
    return renumbered<0>(text ? std::regex_replace(*text, kInnermostList, "[]") : sound);
}

constexpr Damage kDamages[] = {
    {"the wrong type", mistyped}, {"negative", renumbered<kNegative>},
    {"huge", renumbered<kHuge>},  {"stray", renumbered<kStray, false>},
    {"garbled", garbled},         {"emptied", emptied},
};

}  // namespace

std::span<const Damage> damages() {
    return kDamages;
}

Vandal::Vandal(const Damage& damage, Choice isTarget) {
    settingsWatch().beforeWrite.add(this, [this](std::string_view key) { seen_.emplace(key); });
    settingsWatch().beforeRead.add(this, [this, damage, isTarget](std::string_view key, const Value& fallback) {
        if (seen_.contains(key)) return;
        // Noted before the value is looked up and rewritten below, so that a read of the same key
        // from in there would stop at the check above.
        seen_.emplace(key);
        if (!isTarget(key)) return;

        damaged_.emplace(key);
        // A key with nothing stored is spoilt too, starting from the reader's own fallback.
        const Value spoilt = damage.spoil(Settings::find(key).value_or(fallback));
        // The setter follows the type of the spoilt value, which may differ from the type that was
        // stored.
        if (const auto* text = std::get_if<std::string>(&spoilt)) Settings::setString(key, *text);
        if (const auto* number = std::get_if<int>(&spoilt)) Settings::setInt(key, *number);
        if (const auto* number = std::get_if<float>(&spoilt)) Settings::setFloat(key, *number);
    });
}

}  // namespace funfair
