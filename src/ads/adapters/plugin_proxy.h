#pragma once

#include <functional>

#include "platform/java_listener.h"

namespace funfair {

/// The base of the Java proxies: owns one object of a plug-in class, and is that object's listener.
class PluginProxy {
protected:
    /// `bind` gives the listener its handlers, which the plug-in may call on any thread until the proxy is gone. Throws
    /// JavaError if the object cannot be made.
    PluginProxy(std::string_view className, std::string_view listenerName,
                const std::function<void(JavaListener&)>& bind)
        : listener_(listenerName) {
        bind(listener_);
        plugin_ = JavaClass(className).create(currentActivity(), listener_);
    }

    template <class Result = void, class... Args>
    Result call(std::string_view method, const Args&... args) const {
        return plugin_.call<Result>(method, args...);
    }

private:
    JavaObject plugin_;
    JavaListener listener_;
};

}  // namespace funfair
