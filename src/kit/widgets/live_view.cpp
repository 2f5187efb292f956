/*
 * Shows a small stage as a picture in the interface: a camera on the stage draws into a texture,
 * and the picture displays it. liveView makes the texture and the picture, then adds a component
 * that builds the stage when enabled and destroys it when disabled. The camera draws only the
 * stage's layer.
 */
#include "kit/widgets/live_view.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace funfair::kit {
namespace {

constexpr float kDepthBelowLevels = 1500;
constexpr float kFarClip = 40;
constexpr float kShadowDistance = 16;
const Vec3 kFromTheFront(-0.35f, -0.62f, -0.7f);
constexpr int kSites = 8;

/// Hands out places far enough apart that stages which show at once do not see each other.
struct Sites : Service {
    int next = 0;

    // Neighbouring sites are 80 apart, twice the far clip. They repeat after eight: the ninth
    // stage gets 8 % 8 = 0 and stands where the first did.
    Vec3 take() { return {(next++ % kSites) * 2 * kFarClip, -kDepthBelowLevels, 0}; }
};

class LiveView : public Component {
public:
    LiveView(Template stage, const LiveViewOptions& options, Sprite picture)
        : build_(std::move(stage)), options_(options), picture_(std::move(picture)) {}

private:
    void onEnable() override {
        stage_ = instantiate([this](Object& stage) { buildStage(stage); });
    }

    void onDisable() override {
        if (!stage_) return;
        // Switched off first, so that it stops showing at once, whenever the destroying takes
        // effect.
        stage_->setActive(false);
        stage_->destroy();
    }

    void buildStage(Object& stage) const {
        const Layer layer("Live view");
        stage.name = "Live view";
        stage.setLayer(layer);
        stage.setPosition(service<Sites>().take());
        Object& eye = stage.addChild("Camera", {.at = options_.from});
        eye.setForward(options_.at - options_.from);
        eye.add<Camera>(
            {.fieldOfView = options_.fieldOfView,
             .farClip = kFarClip,
             .cullingMask = layer,
             .backdrop = Backdrop::Colour,
             .background = colours::clear,
             .target = picture_,
             .atmosphere = Atmosphere{.sun = {.direction = kFromTheFront, .shadowDistance = kShadowDistance}}});
        build_(stage);
    }

    Template build_;
    LiveViewOptions options_;
    Sprite picture_;
    Ref<Object> stage_;
};

}  // namespace

ui::Image& liveView(ui::Parent parent, const ui::Place& place, Template stage, const LiveViewOptions& options) {
    // A place of 300 by 200 at resolution 0.5 gets a texture of 150 by 100.
    const glm::ivec2 pixels(place.size * options.resolution);
    const Sprite picture = Texture::forCamera(pixels.x, pixels.y);
    picture->followsScreen = true;
    ui::Image& view = ui::picture(parent, picture, place);
    view.object().add<LiveView>(std::move(stage), options, view.sprite);
    return view;
}

}  // namespace funfair::kit
