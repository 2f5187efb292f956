/*
 * Splits, joins, trims, recases and parses text. The number functions share one strict parser, the
 * case functions share one letter shift, and replacing is a split followed by a join.
 */
#include "engine/core/strings.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace engine::strings {
namespace {

template <class Number>
std::optional<Number> parse(std::string_view text) {
    text = trimmed(text);
    // from_chars rejects a leading plus, so one is dropped here. "+-5" keeps its plus and
    // therefore fails, instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Stopping early is a failure too, so "12px" gives none. The finite check is for floating
    // point, where from_chars accepts "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string shiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        // 'C' is 67, and 67 - 65 + 97 is 99, 'c'. The bytes of non-ASCII UTF-8 characters fall
        // outside the range and stay as they are.
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return result;
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator is found at 0 every time and would loop forever, so it yields the whole
    // text as one piece.
    for (auto at = text.find(separator); !separator.empty() && at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

// The result points into the caller's text, which must outlive it.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kSpace);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    // Matches are taken from the left and the replacement is not searched again: "aaa" with "aa"
    // turned into "b" gives "ba".
    return join(split(text, from), to);
}

std::string lower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string upper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::optional<int> toInt(std::string_view text) {
    return parse<int>(text);
}

std::optional<std::int64_t> toInt64(std::string_view text) {
    return parse<std::int64_t>(text);
}

std::optional<float> toFloat(std::string_view text) {
    return parse<float>(text);
}

std::optional<double> toDouble(std::string_view text) {
    return parse<double>(text);
}

}  // namespace engine::strings
