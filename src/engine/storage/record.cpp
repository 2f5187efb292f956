/*
 * Reads basic types from Json, converts vectors and colours both ways, and puts the text of
 * damaged settings aside. Each `read` tells whether the value fitted. Those for Vec3 and Colour
 * pass every component to a FieldReader, which goes on after a bad one and remembers it in
 * `isSound`.
 */
#include "engine/storage/record.h"

namespace engine {

bool JsonForm<bool>::read(const Json& json, bool& value) {
    if (json.isBool()) value = json.asBool();
    return json.isBool();
}

bool JsonForm<float>::read(const Json& json, float& value) {
    // A Json number is never NaN, so NaN can only be the fallback, given for a value that is no
    // number or is too big for a float.
    const float number = json.asFloat(NAN);
    if (std::isnan(number)) return false;
    value = number;
    return true;
}

bool JsonForm<double>::read(const Json& json, double& value) {
    if (json.isNumber()) value = json.asDouble();
    return json.isNumber();
}

bool JsonForm<std::string>::read(const Json& json, std::string& value) {
    if (json.isText()) value = json.asText();
    return json.isText();
}

Json JsonForm<Vec3>::write(Vec3 value) {
    return Json::object({{"x", value.x}, {"y", value.y}, {"z", value.z}});
}

bool JsonForm<Vec3>::read(const Json& json, Vec3& value) {
    detail::FieldReader field{json};
    field("x", value.x);
    field("y", value.y);
    field("z", value.z);
    return field.isSound;
}

Json JsonForm<Colour>::write(Colour value) {
    return Json::object({{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}});
}

bool JsonForm<Colour>::read(const Json& json, Colour& value) {
    detail::FieldReader field{json};
    field("r", value.r);
    field("g", value.g);
    field("b", value.b);
    field("a", value.a);
    return field.isSound;
}

void detail::keepDamaged(std::string_view key, const std::string& text, std::string_view reason) {
    std::string aside = fmt::format("{}.damaged", key);
    // Tries "key.damaged", "key.damaged-2", "key.damaged-3" and so on, up to a name that is free
    // or already holds this very text. Loading the same damaged setting again therefore adds no
    // further copy.
    for (int number = 2; Settings::has(aside); ++number) {
        if (Settings::getString(aside) == text) break;
        aside = fmt::format("{}.damaged-{}", key, number);
    }
    Settings::setString(aside, text);
    Log::warning(
        "the setting \"{}\" is damaged ({}): what cannot be read takes its default, and the text is kept as "
        "\"{}\"",
        key, reason, aside);
}

}  // namespace engine
