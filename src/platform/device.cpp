/*
 * Holds the device description as a service and changes it from JSON. Text, files and the
 * shorthand for advertisements all end in describe, which offers each member to the standard
 * fields first and then to the declared DeviceMembers. Fallbacks live in one static object, while
 * given values live in the service beside the description.
 */
#include "platform/device.h"

#include "engine/core/screen.h"
#include "engine/net/http.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "platform/device_members.h"
#include "platform/journal.h"

namespace funfair {
namespace {

struct Described : Service {
    DeviceDescription description;
    /// The values given for DeviceMembers.
    Json further;
};

/// The fallback of each DeviceMember. It is filled before main, hence the function.
Json& declaredMembers() {
    static Json fallbacks;
    return fallbacks;
}

void setFurtherMember(Json& further, const std::string& name, const Json& value) {
    const Json* fallback = declaredMembers().find(name);
    if (!fallback) throw DeviceError("there is no such member");
    if (value.type() != fallback->type()) throw DeviceError("expected a value like " + fallback->dump());
    further.set(name, value);
}

}  // namespace

const DeviceDescription& Device::description() {
    return service<Described>().description;
}

void Device::describe(const Json& members) {
    if (!members.isObject()) throw DeviceError("a device description must be a JSON object");
    auto& described = service<Described>();
    // The loop works on copies, because a member may be refused after others have been set. Both
    // copies are moved back only once every member has passed.
    DeviceDescription description = described.description;
    Json further = described.further;
    for (const auto& [name, value] : members.members()) {
        try {
            // A standard name is taken here first, so a DeviceMember that shared one would never
            // be given a value and would keep its fallback.
            if (!setStandardMember(description, name, value)) setFurtherMember(further, name, value);
        } catch (const DeviceError& failure) {
            throw DeviceError(fmt::format("device member {}: {}", Json(name).dump(), failure.what()));
        }
    }
    described.description = std::move(description);
    described.further = std::move(further);
    // This runs after every successful describe, even one that does not mention "online", and so
    // passes on the value kept from before.
    Http::setReachable(described.description.online);
}

void Device::describeFromText(std::string_view json) {
    std::string error;
    const std::optional<Json> members = Json::parse(json, &error);
    if (!members) throw DeviceError("the device description is not JSON: " + error);
    describe(*members);
}

void Device::describeFromFile(const std::string& path) {
    try {
        const std::optional<std::string> text = files::read(path);
        // Thrown inside the try, so the handler below puts the path before it, as it does for
        // errors in the text.
        if (!text) throw DeviceError("there is no such file");
        describeFromText(*text);
    } catch (const FileError& failure) {
        throw DeviceError(failure.what());
    } catch (const DeviceError& failure) {
        throw DeviceError(fmt::format("{}: {}", path, failure.what()));
    }
}

void Device::describeAds(std::string_view shorthand) {
    // The member is replaced as a whole: selectors from an earlier description do not survive.
    describe(Json::object({{"ads", AdOutcomes::shorthand(shorthand)}}));
}

Rect Device::safeArea() {
    return {{0, 0}, Screen::size()};
}

void Device::openUrl(std::string_view url) {
    Journal::addCall("device", "openUrl", {url});
}

DeviceMember::DeviceMember(std::string name, Json fallback) : name_(std::move(name)) {
    // The parameter `name` has been moved from by now, so the key has to be name_.
    declaredMembers().set(name_, std::move(fallback));
}

Json DeviceMember::value() const {
    const Json* given = service<Described>().further.find(name_);
    return given ? *given : declaredMembers()[name_];
}

}  // namespace funfair
