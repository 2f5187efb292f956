#pragma once

#include <memory>
#include <string>

#include "prelude/prelude.h"

namespace engine {
class Texture;
}

namespace funfair {

/// An advertisement that a network hands over in parts, for the game to lay out itself.
class NativeAd {
public:
    virtual ~NativeAd() = default;

    std::string headline, body, callToAction, advertiser, store, price;
    /// Out of 5.
    float starRating = 0;
    /// Any of these may be null.
    std::shared_ptr<Texture> adChoicesLogo, icon, picture;

    /// Makes a click on this object's ui::Button a click on the advertisement. False if the network refuses.
    virtual bool registerClickArea(Object& area) = 0;
    /// Gives it back to the network. It must not be shown again.
    virtual void destroy() = 0;
};

}  // namespace funfair
