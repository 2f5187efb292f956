/*
 * Shows, hides, turns and lifts a board, and fills it with house pictures when asked. initAds
 * hides everything, lets the subclass prepare its surfaces, and shows the board only if
 * startsShown agrees; otherwise markLoaded or a house picture shows it later. onUpdate follows the
 * target each time it is called. House pictures come through setTextDefault and, once all frames
 * are there, run as a loop in houseFrames_.
 */
#include "ads/ingame/billboards/billboard.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/download/image_loader.h"

namespace funfair {
namespace {

/// A target this near its first height is not followed, so that a jump does not move the board.
constexpr float kHeightSlack = 1;
constexpr float kSmallestClimb = 0.1f;
constexpr float kClimbSpeed = 7.5f;

constexpr float kHouseFrameSeconds = 0.1f;
constexpr float kHouseRestSeconds = 3.5f;

}  // namespace

void Billboard::initAds(BaseAdCanvas& adHelper, const std::string& label, const Sprite& ttdf) {
    BaseAdCanvasObject::initAds(adHelper, label, ttdf);
    hideAds();
    prepare(ttdf);
    isAdLoaded_ = startsShown();
    if (isAdLoaded_) showAds();
}

bool Billboard::startsShown() {
    // With alwaysShow at 1 the board appears although no surface is loaded; a later isLoaded still
    // answers from the surfaces alone.
    return isLoaded() || AdCanvasHelper::alwaysShow == 1;
}

bool Billboard::isLoaded() {
    isAdLoaded_ = std::ranges::any_of(listAdInfo, &BaseAdInfo::isAdLoaded);
    return isAdLoaded_;
}

void Billboard::markLoaded(const Object& surface) {
    isAdLoaded_ = true;
    for (BaseAdInfo& info : listAdInfo) {
        if (&info.mesh->object() == &surface) info.isAdLoaded = true;
    }
    showAds();
}

void Billboard::showAds() {
    setStatusObject(disableObject);
    setSurfacesShown(true);
}

void Billboard::hideAds() {
    // Passes true without touching disableObject, so showAds can restore what the level chose.
    setStatusObject(true);
    setSurfacesShown(false);
}

void Billboard::setStatusObject(bool isDisable) {
    for (const Ref<Object>& part : listObjectBoard) part->setActive(!isDisable);
}

void Billboard::setSurfacesShown(bool shown) {
    for (const BaseAdInfo& info : listAdInfo) {
        Object& surface = info.mesh->object();
        info.mesh->setEnabled(shown);
        // Each surface needs a parent with a MeshRenderer, whereas the default mesh and the
        // collider are optional.
        surface.parent()->get<MeshRenderer>()->setEnabled(shown);
        if (info.defaultMesh) info.defaultMesh->setEnabled(shown && AdCanvasHelper::instance->useMyDefault);
        // What cannot be seen must not be tapped, nor stop a level's own rays.
        if (const Ref<Collider> collider = surface.get<Collider>()) collider->setEnabled(shown);
    }
}

void Billboard::setFollowY(bool isfl, float yTaget) {
    isFollowY_ = isfl;
    // Needs the target to be set already; without one the reference heights stay as they were.
    if (target) yTagetOrigin_ = preYtaget_ = yTaget <= kPresentHeight ? target->position().y : yTaget;
}

void Billboard::onUpdate() {
    if (!target) return;
    if (isFollowY_) followHeight();
    if (stateLookAt <= kLookNever) return;
    const Vec3 seen = target->position();
    object().lookAt({seen.x, object().position().y, seen.z});
    // Reached only with a target, so a single turn stays pending until there is one.
    if (stateLookAt == kLookOnce) stateLookAt = kLookNever;
}

void Billboard::followHeight() {
    const float height = target->position().y;
    // From a first height of 0, a target at 0.8 adds nothing, and at 1.5 it adds the full 1.5.
    // preYtaget_ moves only here, so changes inside the slack are made up for later.
    if (std::abs(height - yTagetOrigin_) > kHeightSlack) yWillSet_ += height - std::exchange(preYtaget_, height);
    if (std::abs(yWillSet_) <= kSmallestClimb) return;
    const float most = kClimbSpeed * Time::delta();
    // With a frame of 0.02 s the limit is 0.15, so a climb of 1.5 takes about ten frames. The rest
    // stays in yWillSet_.
    const float step = std::clamp(yWillSet_, -most, most);
    object().translate({0, step, 0});
    yWillSet_ -= step;
}

void Billboard::setTextDefault() {
    // Leaves before getVtDefault, so a board that is already filled does not use up a turn of the
    // rotation.
    if (std::ranges::all_of(listAdInfo, &BaseAdInfo::isLoadDefault)) return;
    AdCanvasHelper::instance->getVtDefault(adType, {this, &Billboard::showHousePicture});
}

void Billboard::showHousePicture(const AdCanvasHelper::HouseEntry& entry, const Sprite& first) {
    showAds();
    putOnSurfaces(first);
    // Frames still to come become null slots, while those already downloaded stay.
    entry->textures.resize(entry->urlImgs.size());
    for (std::size_t frame = 1; frame < entry->urlImgs.size(); ++frame) {
        const auto keep = [this, entry, frame](const Sprite& picture) {
            entry->textures[frame] = picture;
            // Downloads may end in any order, so whichever fills the last empty slot starts the
            // loop. A single picture never gets here and stays still.
            if (std::ranges::count(entry->textures, nullptr) > 0) return;
            // Ends an earlier run, so that two loops do not write to the same surfaces.
            houseFrames_.stop();
            houseFrames_ = run(runThroughFrames(entry));
        };
        ImageLoader::loadImageTexture(entry->urlImgs[frame], 100, 100, {this, keep});
    }
}

void Billboard::putOnSurfaces(const Sprite& picture) {
    for (BaseAdInfo& info : listAdInfo) {
        // An advertiser's picture is never covered.
        if (!info.defaultMesh && info.isAdLoaded) continue;
        (info.defaultMesh ? info.defaultMesh : info.mesh)->ownMaterial().texture = picture;
        info.isLoadDefault = true;
    }
}

Routine Billboard::runThroughFrames(AdCanvasHelper::HouseEntry entry) {
    for (;;) {
        // Starts at 1 because the first picture is already up. Three frames show as 1, 2, 0, so
        // the long rest falls on the first picture.
        for (std::size_t step = 1; step <= entry->textures.size(); ++step) {
            co_await seconds(kHouseFrameSeconds);
            putOnSurfaces(entry->textures[step % entry->textures.size()]);
        }
        co_await seconds(kHouseRestSeconds);
    }
}

}  // namespace funfair
