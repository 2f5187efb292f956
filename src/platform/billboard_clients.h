#pragma once

#include <memory>
#include <optional>
#include <string>

#include "prelude/prelude.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

// The two libraries that put advertisers' pictures on billboards. Each draws on the MeshRenderer of an object that has
// its component, asks for content whenever that is enabled, and raises its events on the main thread.
namespace funfair {

/// What the components of both libraries are told by content.
class AdSurface : public Component {
public:
    std::string placementId;
    bool isVideo = false;
};

class GadsmePlacement : public AdSurface {
public:
    Event<> contentLoaded, contentFailed, interacted;
    Event<bool> renderChanged, enableChanged;

    /// Shown when there is no content, if it is not null.
    std::shared_ptr<Texture> fallbackTexture;
    bool showsFallbackWhileLoading = true;

private:
    void onEnable() override;
    void onDisable() override;
};

class GadsmeClient {
public:
    virtual ~GadsmeClient() = default;

    virtual void start() = 0;
    virtual void setConsent(const std::string& consent) = 0;
    /// Whether the library looks for taps by itself.
    virtual void setDetectsTaps(bool detects) = 0;
    virtual void setCamera(Ref<Camera> camera) = 0;
    /// The player has tapped this placement.
    virtual void interact(GadsmePlacement& placement) = 0;

    /// Placements call this themselves.
    virtual void setInUse(GadsmePlacement& placement, bool inUse) = 0;
};

class AdvertyUnit : public AdSurface {
private:
    void onEnable() override;
    void onDisable() override;
};

class AdvertyClient {
public:
    enum class Platform { Mobile, Headset };
    /// The player's age and gender are never known.
    struct UserData {
        std::optional<std::string> consent;
    };

    Event<> sessionActivated, sessionActivationFailed, sessionTerminated;
    Event<AdvertyUnit&> unitActivated, unitActivationFailed, unitDeactivated, unitViewed, adDelivered, adCompleted;

    virtual ~AdvertyClient() = default;

    virtual void setSandbox(bool sandbox) = 0;
    virtual void setPlatform(Platform platform) = 0;
    virtual void setRestrictsUserData(bool restricts) = 0;
    virtual void setApiKey(const std::string& key) = 0;
    virtual void setCamera(Ref<Camera> camera) = 0;
    virtual void start(const UserData& user) = 0;
    virtual void replaceUserData(const UserData& user) = 0;

    /// Units call this themselves.
    virtual void setInUse(AdvertyUnit& unit, bool inUse) = 0;
};

}  // namespace funfair
