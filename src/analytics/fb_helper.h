#pragma once

#include <string_view>

#include "prelude/prelude.h"

namespace funfair {

/// The door to the social network. No service is connected to it, so its operations do nothing. A second copy destroys
/// its object, so it needs one of its own.
class FBHelper : public Component {
public:
    static inline Ref<FBHelper> Instance;

    void requestGame() {}
    void shareLink() {}
    void shareFeed() {}
    void shareScreenshot() {}
    void logInToRead() {}
    void logInToPublish() {}
    void logEvent(std::string_view /*name*/) {}
    void logEvent(std::string_view /*name*/, std::string_view /*parameter*/, int /*value*/) {}
    void logEvent(std::string_view /*name*/, std::string_view /*parameter*/, std::string_view /*value*/) {}

private:
    void onCreate() override {
        Log::debug("mysdk: FBHelper {}", Instance ? "exists already" : "created");
        if (Instance) return object().destroy();
        Instance = this;
    }
};

}  // namespace funfair
