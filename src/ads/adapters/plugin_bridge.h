#pragma once

#include <memory>

#include "ads/adapters/bridge_events.h"
#include "platform/java.h"

// A bridge stands between an adapter and a Java proxy. It forwards calls one way, and the other way its proxy posts
// the plug-in's callbacks to its events.
namespace funfair {

/// The outbound half. Without a proxy its calls do nothing and answer false.
template <class Interface>
class Forwarder : public Component {
protected:
    template <class Result, class... Params, class... Args>
    Result forward(Result (Interface::*operation)(Params...), const Args&... args) {
        return proxy_ ? (*proxy_.*operation)(args...) : Result();
    }

    std::unique_ptr<Interface> proxy_;

private:
    void onDestroy() override { proxy_.reset(); }
};

/// The one bridge of its class. It takes the name `Self::kObjectName`, so it needs an object of its own. A later copy
/// stays inert.
template <class Self, class Base = Component>
class SingleBridge : public Base {
public:
    static inline Ref<Self> instance;
    static inline BridgeEvents events;

private:
    /// Makes the proxy.
    virtual void connect() {}

    void onCreate() final {
        if (instance) return;
        instance = static_cast<Self*>(this);
        this->object().name = Self::kObjectName;
        try {
            connect();
        } catch (const JavaError& failure) {
            Log::warning("mysdk: {} has no plug-in: {}", Self::kObjectName, failure.what());
        }
    }
};

}  // namespace funfair
