#pragma once

#include <cstdint>
#include <functional>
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

/// AdMob's loader of native advertisements.
class NativeAdLoader {
public:
    struct Payment {
        /// Millionths of the currency's unit.
        std::int64_t valueMicros = 0;
        int precisionType = 0;
        std::string currencyCode;
    };

    /// One of the first two answers the request; the others follow a loaded advertisement. They are called on any
    /// thread, and never inside `load`.
    struct Reports {
        std::function<void(std::shared_ptr<NativeAd>)> loaded;
        std::function<void(const std::string& error)> failed;
        std::function<void()> clicked;
        std::function<void(Payment)> paid;
    };

    virtual ~NativeAdLoader() = default;
    virtual void load(const std::string& unitId, Reports reports) = 0;
};

}  // namespace funfair
