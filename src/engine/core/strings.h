#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small operations on text. None of them depends on the locale.
namespace engine::strings {

/// The pieces between separators, empty ones included; an empty text is one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view trimmed(std::string_view text);
std::string replaced(std::string_view text, std::string_view from, std::string_view to);
/// These change only the ASCII letters.
std::string lower(std::string_view text);
std::string upper(std::string_view text);

inline bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

/// The whole text as a number, allowing a sign and surrounding space; none if it is not one, or not finite, or too big.
std::optional<int> toInt(std::string_view text);
std::optional<std::int64_t> toInt64(std::string_view text);
std::optional<float> toFloat(std::string_view text);
std::optional<double> toDouble(std::string_view text);

}  // namespace engine::strings
