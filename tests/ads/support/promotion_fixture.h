#pragma once

#include "ads/support/sdk_fixture.h"
#include "support/loopback_server.h"

namespace funfair {

/// With a server of pictures, for the games that are promoted.
class PromotionTest : public SdkTest {
protected:
    PromotionTest();

    /// Remote configuration lists a game for each letter. Game "a" is the package "com.fair.a", and has the icons
    /// "/a1.png" to "/a3.png", as wide as their numbers, and a landscape picture.
    void promote(std::string_view letters, int version = 1);
    void finishDownloads();

    LoopbackServer server;
};

}  // namespace funfair
