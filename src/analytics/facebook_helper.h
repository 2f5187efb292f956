#pragma once

#include "prelude/prelude.h"

namespace funfair {

/// The door to the social network. No service is connected to it, so it only holds its place on the SDK object. A
/// second copy destroys its object, so it needs one of its own.
class FacebookHelper : public Component {
public:
    static inline Ref<FacebookHelper> instance;

private:
    void onCreate() override {
        Log::debug("mysdk: FBHelper {}", instance ? "exists already" : "created");
        if (instance) return object().destroy();
        instance = this;
    }
};

}  // namespace funfair
