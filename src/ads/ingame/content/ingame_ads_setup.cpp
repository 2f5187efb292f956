/*
 * Assembles the billboard and audio services on child objects of the scene. Each billboard
 * provider gets two templates, a poster and a video board, which differ only in the size they
 * capture. A template builds the hoarding and then puts the provider's unit on its surface. The
 * services get their providers as lists.
 */
#include "ads/ingame/content/ingame_ads_setup.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "ads/ingame/audio/audiomob_ad.h"
#include "ads/ingame/audio/odeeo_ad.h"
#include "ads/ingame/billboards/adverty_helper.h"
#include "ads/ingame/billboards/gadsme_helper.h"
#include "ads/ingame/content/hoarding.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/build.h"
#include "platform/billboard_clients.h"

namespace funfair {
namespace {

/// Over a game's screen and the HUD, and under popups.
constexpr int kCompanionCanvasOrder = 5;

template <class Board, class Surface>
Template billboardTemplate(AdCanvasSize size) {
    // Nothing is built here: the pool runs this each time it makes a billboard, so it captures the
    // size by value.
    return [size](Object& root) {
        Object& surface = buildHoarding(root.add<Board>(), size);
        auto& unit = surface.add<Surface>();
        unit.isVideo = size == AdCanvasSize::Size4x3Video;
        unit.placementId = unit.isVideo ? "video_4x3" : "poster_6x5";
        // Only these are tapped through the game's own ray.
        if constexpr (std::same_as<Surface, GadsmePlacement>) {
            // The bounds take in both sheets of paper, so the box is 0.13 deep and can be tapped
            // from the front or the back. As a trigger it blocks nothing.
            const Bounds& bounds = surface.get<MeshRenderer>()->mesh->bounds();
            surface.add<BoxCollider>({.size = bounds.size(), .trigger = true});
        }
    };
}

template <class Provider, class Board, class Surface>
Provider& addBillboardProvider(Object& service, std::string name) {
    auto& provider = service.addChild(std::move(name)).add<Provider>();
    provider.adsPrefabs = {billboardTemplate<Board, Surface>(AdCanvasSize::Size6x5),
                           billboardTemplate<Board, Surface>(AdCanvasSize::Size4x3Video)};
    return provider;
}

void addBillboards(Object& root) {
    root.add<PhysicsSettings>({.apart = {{kBillboardLayer, LayerMask::all()}}});
    auto& service = root.add<AdCanvasHelper>();
    // Set before the providers are added, because their pools pass this picture to initAds for
    // each billboard they make.
    service.textureDefault = blankPoster();
    service.listAdResource = {addBillboardProvider<GadsmeHelper, GadsmeObject, GadsmePlacement>(root, "Gadsme"),
                              addBillboardProvider<AdvertyHelper, AdvertyObject, AdvertyUnit>(root, "Adverty")};
}

void addAudioAds(Object& root) {
    auto& audiomob = root.addChild("Audiomob").add<AudiomobAd>();
    audiomob.cvCurrentAd = ui::canvas(audiomob, "Canvas", {.order = kCompanionCanvasOrder});
    audiomob.mediumRectangleBanner = ui::box(audiomob.cvCurrentAd, "Companion", ui::centre({}, {300, 250}));
    // The canvas hangs below this object, so the companion stays hidden until the object is
    // switched on.
    audiomob.object().setActive(false);
    root.add<AdAudioHelper>().listAdResource = {root.addChild("Odeeo").add<OdeeoAd>(), audiomob};
}

}  // namespace

void addInGameAds(Object& scene) {
    addBillboards(scene.addChild("Billboards"));
    addAudioAds(scene.addChild("AudioAds"));
}

}  // namespace funfair
