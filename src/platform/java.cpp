/*
 * Looks up Java classes by name in a table that the host fills through JavaClass::provide(), and
 * reports misuse as a JavaError. A JavaClass holds a share of the peer it found, and its static
 * calls travel through JavaObject::invoke(), the same path as calls on ordinary objects. Messages
 * from Java go the other way: they are queued on the Dispatcher and delivered to scene objects by
 * name.
 */
#include "platform/java.h"

#include <map>

#include "engine/core/dispatcher.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "platform/java_method.h"
#include "prelude/prelude.h"

namespace funfair {
namespace {

struct JavaClasses : Service {
    std::map<std::string, std::shared_ptr<JavaPeer>, std::less<>> byName;
};

std::string_view typeNameOf(const JavaValue& value) {
    // In the order of JavaValue::Variant's alternatives, because index() picks the name: a
    // std::int64_t has index 3 and reads "long". A new alternative needs its name at the same
    // position.
    static constexpr std::string_view kNames[] = {"null",  "boolean", "int",    "long",
                                                  "float", "double",  "String", "Object"};
    return kNames[value.variant().index()];
}

}  // namespace

std::string JavaObject::className() const {
    return peer_ ? peer_->className() : "null";
}

JavaValue JavaObject::invoke(std::string_view method, const JavaArgs& args) const {
    // The call may release the last reference to its own object.
    const std::shared_ptr<JavaPeer> peer = peer_;
    if (!peer) throw JavaError(fmt::format("{} was called on a null Java object", method));
    try {
        return peer->invoke(method, args);
    } catch (const JavaError& failure) {
        // Calls that nest add their prefix in turn, so the message starts with the outermost call.
        // Exceptions of other types pass through unchanged.
        throw JavaError(fmt::format("{}.{}: {}", peer->className(), method, failure.what()));
    }
}

void JavaValue::throwMismatch(const JavaValue& wanted) const {
    throw JavaError(fmt::format("expected a Java {} but got {}", typeNameOf(wanted), typeNameOf(*this)));
}

JavaValue JavaPeer::field(std::string_view name) {
    throw JavaError(fmt::format("{} has no field {}", className(), name));
}

JavaClass::JavaClass(std::string_view name) {
    const auto& classes = service<JavaClasses>().byName;
    const auto found = classes.find(name);
    if (found == classes.end()) throw JavaError(fmt::format("there is no Java class {}", name));
    peer_ = found->second;
}

void JavaClass::provide(std::shared_ptr<JavaPeer> peer) {
    const std::string name = peer->className();
    // Replaces an earlier class of the same name, but a JavaClass made before keeps the old peer
    // through its own share.
    service<JavaClasses>().byName[name] = std::move(peer);
}

void JavaMethod::checkCount(const JavaArgs& args, std::size_t wanted) {
    if (args.size() != wanted) throw JavaError(fmt::format("expected {} arguments but got {}", wanted, args.size()));
}

JavaObject currentActivity() {
    return JavaClass(kJavaPlayerClass).getStatic<JavaObject>(kJavaActivityField);
}

void postJavaMessage(std::string objectName, std::string method, std::string text) {
    // The lambda owns its texts, since it runs after the caller has returned.
    Dispatcher::post([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        if (scenes::sendMessage(objectName, method, text)) return;
        Log::info("the message {} is lost: there is no object \"{}\"", method, objectName);
    });
}

}  // namespace funfair
