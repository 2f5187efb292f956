/*
 * Fills the billboards in the game's world by swapping the material on their renderers. Both
 * clients send a surface that comes into use through one shared request, which waits a frame,
 * checks that the surface is still wanted and then hangs a poster or starts a film. The result
 * goes back through a callback, and each client translates it into its own events. Surfaces are
 * held by reference over the wait, as they may be destroyed in the meantime.
 */
#include "desktop/stand_ins/ingame_ads/ingame_ads.h"
#include "desktop/stand_ins/ingame_ads/posters.h"
#include "desktop/stand_ins/stand_in.h"
#include "engine/render/mesh_renderer.h"
#include "platform/billboard_clients.h"
#include "platform/device.h"
#include "platform/registry.h"

namespace funfair::desktop {
namespace {

/// Runs the film on its object's renderer.
class Projector : public Component {
private:
    // Draws a frame straight away, so the surface doesn't show its old material until the next
    // update.
    void onEnable() override { onFrame(); }
    void onFrame() override { object().get<MeshRenderer>()->ownMaterial() = filmFrame(Time::sinceStart()); }
};

/// Both clients hang from one pile, so that neighbouring billboards differ.
struct PosterPile : Service {
    // Counts posters only; a surface with a film doesn't take one.
    int next = 0;
};

class BillboardStandIn : public StandIn {
protected:
    using StandIn::StandIn;

    /// In the next frame, if the surface is still in use and the network answers at all, fills it or fails to.
    void request(AdSurface& surface, std::function<void(bool filled)> report) {
        // All the checks wait for the next frame, so a surface that is switched off again at once
        // costs nothing. It then gets no journal entry and no report either, and the same goes for
        // a silent network.
        later([this, surface = Ref(surface), report = std::move(report)] {
            const AdOutcome outcome = Device::outcome(target(), AdFormat::Billboard);
            if (!surface || !surface->isActiveAndEnabled() || outcome == AdOutcome::Silent) return;
            journalCall("requestContent", {surface->placementId});
            // A billboard has nothing to skip, so Skip fills it just as Fill does.
            const bool filled = outcome == AdOutcome::Fill || outcome == AdOutcome::Skip;
            if (filled && surface->isVideo) {
                // A surface can be requested many times, and getOrAdd keeps it to one projector.
                surface->object().getOrAdd<Projector>();
            } else if (filled) {
                surface->object().get<MeshRenderer>()->ownMaterial() = poster(service<PosterPile>().next++);
            }
            report(filled);
        });
    }
};

class GadsmeStandIn : public GadsmeClient, public BillboardStandIn {
public:
    GadsmeStandIn() : BillboardStandIn("gadsme") {}

    void start() override { journalCall("start"); }
    void setConsent(const std::string& consent) override { journalCall("setConsent", {consent}); }
    void setDetectsTaps(bool detects) override { journalCall("setDetectsTaps", {detects}); }
    void setCamera(Ref<Camera> camera) override { journalCall("setCamera", {static_cast<bool>(camera)}); }

    void interact(GadsmePlacement& placement) override {
        journalCall("interact", {placement.placementId});
        // Answered a frame later, and dropped if the placement is gone by then.
        later([placement = Ref(placement)] {
            if (placement) placement->interacted();
        });
    }

    // The placement hears of the change in both directions, but only coming into use asks for
    // content. The fallback, if wanted, goes up in this same frame, so it covers the wait for the
    // request.
    void setInUse(GadsmePlacement& placement, bool inUse) override {
        later([placement = Ref(placement), inUse] {
            if (placement) placement->enableChanged(inUse);
        });
        if (!inUse) return;
        if (placement.showsFallbackWhileLoading) showFallback(placement);
        // The plain reference is enough, because request() has just checked the surface when it
        // calls this, and calls it in the same breath.
        request(placement, [&placement](bool filled) {
            if (filled) {
                placement.contentLoaded();
                placement.renderChanged(true);
            } else {
                // The fallback is up before the failure is reported, so a handler finds the
                // surface in its final look.
                showFallback(placement);
                placement.contentFailed();
            }
        });
    }

private:
    static void showFallback(GadsmePlacement& placement) {
        // Without a fallback texture the renderer keeps the material it has.
        if (!placement.fallbackTexture) return;
        placement.object().get<MeshRenderer>()->ownMaterial() = {.texture = placement.fallbackTexture, .unlit = true};
    }
};

// Its events are raised on the client with the unit as their argument, where the other client's
// are raised on the placement itself.
class AdvertyStandIn : public AdvertyClient, public BillboardStandIn {
public:
    AdvertyStandIn() : BillboardStandIn("adverty") {}

    void setSandbox(bool sandbox) override { journalCall("setSandbox", {sandbox}); }
    void setPlatform(Platform platform) override { journalCall("setPlatform", {static_cast<int>(platform)}); }
    void setRestrictsUserData(bool restricts) override { journalCall("setRestrictsUserData", {restricts}); }
    // The journal is no place for a key.
    void setApiKey(const std::string&) override { journalCall("setApiKey"); }
    void setCamera(Ref<Camera> camera) override { journalCall("setCamera", {static_cast<bool>(camera)}); }
    void replaceUserData(const UserData& user) override { journalCall("replaceUserData", {consentOf(user)}); }

    void start(const UserData& user) override {
        journalCall("start", {consentOf(user)});
        // On a silent network the session never becomes active, though the call is still
        // journalled.
        if (Device::outcome(target(), AdFormat::Billboard) == AdOutcome::Silent) return;
        later([this] { sessionActivated(); });
    }

    void setInUse(AdvertyUnit& unit, bool inUse) override {
        if (!inUse) {
            // A unit is often switched off because it is being destroyed, so it is looked at again
            // before the event.
            return later([this, unit = Ref(unit)] {
                if (unit) unitDeactivated(*unit);
            });
        }
        request(unit, [this, &unit](bool filled) {
            if (!filled) return unitActivationFailed(unit);
            // Activation is reported before delivery; a unit that fails gets neither of the two.
            unitActivated(unit);
            adDelivered(unit);
        });
    }

private:
    // An absent consent is journalled as an empty JSON value, which keeps it apart from a consent
    // that was given as text.
    static Json consentOf(const UserData& user) { return user.consent ? Json(*user.consent) : Json(); }
};

}  // namespace

void installBillboardClients() {
    platform::provide<GadsmeClient, GadsmeStandIn>();
    platform::provide<AdvertyClient, AdvertyStandIn>();
}

}  // namespace funfair::desktop
