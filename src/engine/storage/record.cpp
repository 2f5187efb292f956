#include "engine/storage/record.h"

namespace engine {

bool JsonForm<bool>::read(const Json& json, bool& value) {
    value = json.asBool();
    return json.isBool();
}

bool JsonForm<float>::read(const Json& json, float& value) {
    value = json.asFloat(NAN);
    return !std::isnan(value);
}

bool JsonForm<double>::read(const Json& json, double& value) {
    value = json.asDouble();
    return json.isNumber();
}

bool JsonForm<std::string>::read(const Json& json, std::string& value) {
    value = json.asText();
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

}  // namespace engine
