/*
 * Draws a camera's view into a buffer of its own, an easel, and lays the result on the target.
 * Preparing collects and sorts what the drawables add; painting then does the shadow map, solid
 * surfaces, sky and see-through ones in that order, resolves the samples and composes. An easel
 * remembers which camera it was painted for, so the same picture can be laid again without drawing
 * it, as long as the easel is still held. Easels and shadow maps are shared between cameras and
 * dropped when nothing has asked for them between two clean-ups.
 */
#include "engine/render/gl/painter.h"

#include <bit>

#include "engine/render/draw_hooks.h"
#include "engine/render/gl/mesh_store.h"
#include "engine/render/gl/programs.h"

namespace engine::gl {
namespace {

constexpr int kShadowUnit = 2;
constexpr int kSamples = 4;
constexpr int kLowShadowSide = 1024;
/// A picture is given a shadow map about as wide as itself, within the tier's largest, and never narrower than this.
constexpr int kSmallestShadowSide = 256;
/// Shadows fade out over this last share of their distance.
constexpr float kShadowFade = 0.2f;
/// Against a surface shading itself: in texels along its normal, and in the depth that a texel spans.
constexpr float kNormalOffset = 1.2f;
// Both work through polygon offset: the first grows with the slope of the surface, the second is a
// constant in the smallest steps of depth.
constexpr float kSlopeBias = 1.5f;
constexpr float kDepthBias = 4;
/// An orthographic camera has no horizon, so it is given the sky of one that looks a little upwards.
const Vec3 kFlatSkyCorner{0, -0.08f, 1};
const Vec3 kFlatSkyUp{0, 0.45f, 0};

Vec3 rgb(Colour colour) {
    return {colour.r, colour.g, colour.b};
}

/// The scale and offset that take `from` to 0 and `to` to 1.
Vec2 ramp(float from, float to) {
    // Keeps the division finite when both ends meet. With 10 and 8 the scale is -0.5 and the
    // offset 5, so 10 gives 0 and 8 gives 1; the ramp may run downwards.
    const float span = std::abs(to - from) < maths::kTiny ? maths::kTiny : to - from;
    return {1 / span, -from / span};
}

}  // namespace

/// The buffers in which pictures of one size are drawn.
struct Painter::Easel {
    // The texture has to be declared before the framebuffer that attaches it, as members are made
    // in that order.
    Easel(glm::ivec2 size, Tier tier) : size(size), tier(tier), picture(size.x, size.y), plain(picture) {
        if (tier == Tier::Low) {
            // The low tier draws straight into the picture's texture, without multisampling;
            // compose() smooths its edges instead.
            plain.addDepth(0);
            return;
        }
        multisampled.emplace(size.x, size.y);
        multisampled->addColour(kSamples);
        multisampled->addDepth(kSamples);
    }

    // Where drawing goes, which on the higher tier is not yet the texture that compose() reads:
    // resolve() has to come between.
    Target target() const { return (multisampled ? *multisampled : plain).whole(); }

    glm::ivec2 size;
    Tier tier;
    Texture2d picture;
    Framebuffer plain;
    std::optional<Framebuffer> multisampled;
    bool used = true;
    /// The camera whose picture it holds, whether that camera was still, and which painting of the painter it is.
    const Camera* holder = nullptr;
    bool kept = false;
    std::uint64_t painting = 0;
    /// Whether the picture's edges have been smoothed already, so that laying it again is a plain copy.
    bool smoothed = false;
};

struct Painter::ShadowMap {
    explicit ShadowMap(int side) : depths(side, side, GL_DEPTH_COMPONENT16), framebuffer(depths, GL_DEPTH_ATTACHMENT) {
        // Acts on the texture that is bound, which is still `depths`: making the framebuffer does
        // not unbind it. Comparison is what lets a shader sample it as a shadow sampler.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }

    Texture2d depths;
    Framebuffer framebuffer;
    bool used = true;
};

/// What the stages of one picture share.
struct Painter::Picture {
    // Only a reference, so the camera has to outlive a picture that is prepared now and painted or
    // described later.
    const Camera& camera;
    ShadowFit fit;
    DrawList list;
    Atmosphere atmosphere;
    std::optional<ShadowFit::Map> shadows;
    /// Holds `shadows`; the shaders need one even where there are none.
    ShadowMap* shadowMap = nullptr;
    /// The programs that have been given the uniforms of `describeTo`.
    std::vector<const Program*> told;

    // Sets what is the same for the whole picture. Uniforms stay with their program, so dress()
    // calls this once for each program, and again after something else may have used it. The
    // program must be in use.
    void describeTo(Program& program, int shadowSide) const {
        const View& view = list.view();
        program.set("uMatrices", Batcher::kMatricesUnit);
        program.set("uViewProjection", view.viewProjection);
        program.set("uEye", view.eye());
        // The dot product of this with a point and 1 is how far the point lies ahead of the eye
        // along the view.
        program.set("uDepthPlane", Vec4(view.forward(), -glm::dot(view.forward(), view.position)));

        const auto& [sun, ambient, sky, fog] = atmosphere;
        program.set("uToSun", -maths::normalised(sun.direction));
        program.set("uSunLight", sun.light);
        program.set("uSkyLight", ambient.sky);
        program.set("uEquatorLight", ambient.equator);
        program.set("uGroundLight", ambient.ground);
        program.set("uFogColour", rgb(fog.colour));

        // Clip space runs from -1 to 1 and a texture from 0 to 1, so halve and add a half: -1
        // becomes 0 and 1 stays 1.
        const Mat4 clipToTexture = maths::compose(Vec3(0.5f), Quat(), Vec3(0.5f));
        program.set("uShadowMap", kShadowUnit);
        program.set("uShadowMatrix", shadows ? clipToTexture * shadows->viewProjection : Mat4(1));
        program.set("uShadowOffset", shadows ? shadows->texel * kNormalOffset : Vec2(0));
        program.set("uShadowStrength", shadows ? sun.shadowStrength : 0.0f);
        program.set("uShadowTexel", Vec2(1.0f / shadowSide));
        // From no shadow at the full distance to a whole one at 80% of it: with a distance of 50,
        // the value is 0 at 50 and 1 at 40.
        program.set("uShadowFade", ramp(sun.shadowDistance, sun.shadowDistance * (1 - kShadowFade)));
    }
};

Painter::Painter(Device& device, int largestShadowMap)
    : device_(device), largestShadowMap_(largestShadowMap), batcher_(device) {}

// Defined here, where Easel and ShadowMap are complete, since the unique pointers to them need
// that to delete them.
Painter::~Painter() = default;

void Painter::paint(const Camera& camera, std::span<const Ref<Drawable>> drawables, const Atmosphere& atmosphere,
                    Tier tier, const Target& target) {
    paint(*prepare(camera, drawables, atmosphere, tier, target.viewport.size()), target);
}

std::shared_ptr<Painter::Picture> Painter::prepare(const Camera& camera, std::span<const Ref<Drawable>> drawables,
                                                   const Atmosphere& atmosphere, Tier tier, Vec2 pixels) {
    const View view = camera.view(pixels);
    // Fitted before the list is made, because the list is told whether there is sunlight to cast
    // shadows.
    const ShadowFit fit(view, atmosphere.sun);
    auto picture = std::make_shared<Picture>(camera, fit, DrawList(view, tier, fit.sunlit(), atmosphere.sun.direction),
                                             atmosphere);
    DrawList& list = picture->list;
    for (const Ref<Drawable>& drawable : drawables) {
        // Layers that the camera does not show are skipped before the drawable does any work, so
        // they add no shadow casters either.
        if (camera.cullingMask.contains(drawable->object().layer())) drawable->guard([&] { drawable->draw(list); });
    }
    list.keepCastersThatShow();
    list.sort();
    return picture;
}

// Adds what the picture depends on to the digest: the backdrop, the light, the sky, the fog and
// the items of the list. The viewport it passes on starts at 0, so the place where the picture
// will be laid has no part in it.
void Painter::describe(const Picture& picture, Digest& digest) {
    const Camera& camera = picture.camera;
    digest.add(camera.backdrop);
    digest.add(camera.background);
    const auto& [sun, ambient, sky, fog] = picture.atmosphere;
    for (const Vec3& light : {sun.direction, sun.light, ambient.sky, ambient.equator, ambient.ground})
        digest.add(light);
    for (const float value : {sun.shadowStrength, sun.shadowDistance, fog.start, fog.end}) digest.add(value);
    for (const Colour& colour : {sky.top, sky.horizon, sky.bottom, fog.colour}) digest.add(colour);
    digest.add(fog.enabled);
    const View& view = picture.list.view();
    picture.list.describe({device_, {{0, 0}, view.pixels}, picture.list.tier(), &camera, &view}, digest);
}

// Items that only cast shadows do not count, for there is no surface in the picture to receive
// them.
bool Painter::isEmpty(const Picture& picture) {
    const DrawList& list = picture.list;
    return picture.camera.backdrop == Backdrop::None && list.solid().empty() && list.seeThrough().empty();
}

void Painter::paint(Picture& picture, const Target& target) {
    const Camera& camera = picture.camera;
    DrawList& list = picture.list;
    // An empty picture takes no easel and leaves the target's pixels alone, but callers still find
    // the target bound.
    if (isEmpty(picture)) return target.bind();

    // The versions of meshes that this picture is the first to show are built meanwhile, in the order they are drawn.
    std::vector<Mesh::Wanted> wanted;
    const auto& meshes = device_.local<MeshStore>();
    for (const auto items : {list.shadowCasters(), list.solid(), list.seeThrough()}) {
        for (const DrawList::Item& item : items) {
            const Mesh* mesh = item.state.mesh;
            if (mesh && !meshes.holds(*mesh, item.state.detail)) wanted.emplace_back(mesh, item.state.detail);
        }
    }
    // Kept in a variable declared after `wanted`, so it is destroyed first, while the list it was
    // started from still exists.
    const std::future<void> built = Mesh::buildAhead(wanted);

    // Once for the whole picture and before the shadows, since the shadow and mesh programs read
    // the same matrices.
    batcher_.uploadMatrices(list.matrixRows());
    // Has to come before the easel is bound, because it binds the shadow map's framebuffer, and
    // before dress(), which needs the map it chooses.
    drawShadows(picture);

    Easel& easel = easelFor(camera, list.view().pixels, list.tier());
    easel.holder = &camera;
    // Marks the easel as not to be lent to other cameras, see easelFor().
    easel.kept = camera.still;
    // A new number for each painting, by which describeStill() tells a repainted easel from the
    // one before.
    easel.painting = ++paintings_;
    easel.smoothed = false;
    easel.target().bind();
    clear(camera.backdrop == Backdrop::Colour ? camera.background : colours::clear);
    drawSolid(picture);
    // After the solid surfaces, so that the depth test can spare the pixels they cover, and before
    // the see-through ones, which blend with it.
    if (camera.backdrop == Backdrop::Sky) drawSky(picture);
    drawSeeThrough(picture, easel.target());
    if (easel.multisampled) resolve(easel);
    compose(easel, target, camera.backdrop != Backdrop::None);
    // Without a backdrop the picture was blended over the target, so reading it back would also
    // take what lay behind it.
    if (easel.kept && !easel.multisampled && camera.backdrop != Backdrop::None) keepSmoothed(easel, target);
}

// Copies the composed, smoothed picture from the target back into the easel's texture, so that
// laying a still camera's picture again does not smooth it twice.
void Painter::keepSmoothed(Easel& easel, const Target& target) {
    // The window's own buffer may lack the alpha channel.
    if (target.framebuffer == 0) return;
    const glm::ivec2 from(target.viewport.min);
    const glm::ivec2 to(target.viewport.max);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, easel.plain.id());
    glBlitFramebuffer(from.x, from.y, to.x, to.y, 0, 0, easel.size.x, easel.size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    easel.smoothed = true;
    // The copy left different framebuffers bound for reading and drawing; this binds the target
    // for both again.
    target.bind();
}

void Painter::resolve(const Easel& easel) {
    // Read from the easel's own buffer, named: another camera's target may still be bound for reading, and one
    // smaller than the picture would be copied over its corner.
    const auto [width, height] = std::pair(easel.size.x, easel.size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, easel.multisampled->id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, easel.plain.id());
    // Copying from a multisampled buffer averages its samples, and GL ES wants both rectangles to
    // be the same for that. Depth is not copied, as compose() reads only the colours.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

bool Painter::holds(const Picture& picture) const {
    return isEmpty(picture) || easelOf(picture.camera, picture.list.view().pixels, picture.list.tier());
}

// Lays the easel's picture again without drawing the scene. Ask holds() first: without an easel of
// this camera, easelFor() would give a free or new one, whose pixels belong to something else.
void Painter::repaint(const Picture& picture, const Target& target, const Rect& part) {
    if (isEmpty(picture)) return target.bind();
    Easel& easel = easelFor(picture.camera, picture.list.view().pixels, picture.list.tier());
    compose(easel, target, picture.camera.backdrop != Backdrop::None, part);
}

bool Painter::holdsStill(const Camera& camera, Vec2 pixels, Tier tier) const {
    const Easel* easel = easelOf(camera, pixels, tier);
    // Both are needed: a camera that became still after its last painting has an easel that was
    // not kept, and must be painted once more.
    return camera.still && easel && easel->kept;
}

// Needs no prepared picture, only an easel that holdsStill() has confirmed for the same camera,
// pixels and tier.
void Painter::layStill(const Camera& camera, Vec2 pixels, Tier tier, const Target& target,
                       const std::optional<Rect>& part) {
    compose(easelFor(camera, pixels, tier), target, camera.backdrop != Backdrop::None, part);
}

void Painter::describeStill(const Camera& camera, Vec2 pixels, Tier tier, Digest& digest) const {
    digest.add(&camera);
    // The easel must exist, since the result is used without a check; holdsStill() tells.
    digest.add(easelOf(camera, pixels, tier)->painting);
}

// Finds the easel that holds this camera's picture, or null. Unlike easelFor() it does not mark
// the easel as used, so asking alone does not keep it alive. Fractions of a pixel are cut off in
// both: 800.6 looks for 800.
const Painter::Easel* Painter::easelOf(const Camera& camera, Vec2 pixels, Tier tier) const {
    const glm::ivec2 size(pixels);
    const auto found = std::ranges::find_if(
        easels_, [&](auto& one) { return one->size == size && one->tier == tier && one->holder == &camera; });
    return found != easels_.end() ? found->get() : nullptr;
}

void Painter::dropIdleBuffers() {
    // Clears the mark while testing it: an easel used since the last call stays this time, and
    // goes at the next call unless it is used again.
    std::erase_if(easels_, [](const auto& easel) { return !std::exchange(easel->used, false); });
    std::erase_if(shadowMaps_, [](const auto& map) { return !std::exchange(map->used, false); });
}

Painter::ShadowMap& Painter::shadowMapOf(int side) {
    const auto found = std::ranges::find_if(shadowMaps_, [&](auto& map) { return map->depths.width() == side; });
    ShadowMap& map =
        found != shadowMaps_.end() ? **found : *shadowMaps_.emplace_back(std::make_unique<ShadowMap>(side));
    map.used = true;
    return map;
}

// Prefers the easel that already holds this camera, then one of the same size and tier that is not
// kept, and makes a new one only if neither exists. It does not change the holder; paint() does
// that once it draws.
Painter::Easel& Painter::easelFor(const Camera& camera, Vec2 pixels, Tier tier) {
    const glm::ivec2 size(pixels);
    const auto fits = [&](auto& one) { return one->size == size && one->tier == tier; };
    auto found = std::ranges::find_if(easels_, [&](auto& one) { return fits(one) && one->holder == &camera; });
    if (found == easels_.end())
        found = std::ranges::find_if(easels_, [&](auto& one) { return fits(one) && !one->kept; });
    Easel& easel = found != easels_.end() ? **found : *easels_.emplace_back(std::make_unique<Easel>(size, tier));
    easel.used = true;
    return easel;
}

void Painter::drawShadows(Picture& picture) {
    const int largest = picture.list.tier() == Tier::High ? largestShadowMap_ : kLowShadowSide;
    const glm::ivec2 pixels(picture.list.view().pixels);
    const auto across = static_cast<unsigned>(std::max({pixels.x, pixels.y, kSmallestShadowSide}));
    // Rounded up to a power of two, then capped: a picture of 800 by 600 gets 1024, one of 100 by
    // 80 gets 256, and one 2500 wide would want 4096 but gets no more than the largest.
    const int side = std::min(largest, static_cast<int>(std::bit_ceil(across)));
    picture.shadows = picture.fit.fit(picture.list, side);
    // The shaders need a map even when there are no shadows, but any will do.
    picture.shadowMap = &shadowMapOf(picture.shadows ? side : 1);
    if (!picture.shadows) return;
    // Only after the fit, which is worked out from the list as it was; casters outside the map
    // would leave no mark on it.
    picture.list.keepCastersWithin(Frustum(picture.shadows->viewProjection));

    picture.shadowMap->framebuffer.whole().bind();
    setPassState(true);
    clear(colours::clear);
    // Pushes the drawn depths away from the light, and is switched off again below so that the
    // picture's own surfaces are not shifted.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kSlopeBias, kDepthBias);
    Program& program = device_.local<Programs>().use("shadow");
    program.set("uMatrices", Batcher::kMatricesUnit);
    program.set("uViewProjection", picture.shadows->viewProjection);
    // takeRun() cuts a run that can be drawn together off the front of the items, so the loop ends
    // when none are left.
    for (Batcher::Items items = picture.list.shadowCasters(); !items.empty();) batcher_.draw(Batcher::takeRun(items));
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Painter::drawSolid(Picture& picture) {
    setPassState(true);
    for (Batcher::Items items = picture.list.solid(); !items.empty();) {
        const Batcher::Items run = Batcher::takeRun(items);
        dress(picture, run.front().state);
        // The pass state has blending on and depth writes off, the opposite of what solid surfaces
        // need, so both are set after dress() for each run.
        glDisable(GL_BLEND);
        glDepthMask(true);
        batcher_.draw(run);
    }
}

void Painter::drawSky(const Picture& picture) {
    const View& view = picture.list.view();
    // Half the width of the view one unit ahead: the half height times the aspect, so 0.5 at 1600
    // by 800 gives 1.
    const Vec3 across = view.rotation * axis::right * (view.halfHeight * view.pixels.x / view.pixels.y);
    const Vec3 up = view.rotation * axis::up * view.halfHeight;
    Program& program = device_.local<Programs>().use("sky");
    // The ray through the lower left corner. Adding half of uAcross and half of uUp, each of which
    // spans the whole view, gives the forward direction in the middle.
    program.set("uCornerRay", view.orthographic ? kFlatSkyCorner : view.forward() - across - up);
    program.set("uAcross", view.orthographic ? Vec3(0) : across * 2.0f);
    program.set("uUp", view.orthographic ? kFlatSkyUp : up * 2.0f);
    program.set("uTop", rgb(picture.atmosphere.sky.top));
    program.set("uHorizon", rgb(picture.atmosphere.sky.horizon));
    program.set("uBottom", rgb(picture.atmosphere.sky.bottom));
    setPassState(true);
    glDisable(GL_BLEND);
    coverViewport();
}

void Painter::drawSeeThrough(Picture& picture, const Target& target) {
    const DrawPass pass{device_, target.viewport, picture.list.tier(), &picture.camera, &picture.list.view()};
    for (Batcher::Items items = picture.list.seeThrough(); !items.empty();) {
        const Batcher::Items run = Batcher::takeRun(items);
        const DrawList::Item& first = run.front();
        // Set anew for each run, since a custom item or a fading one may have changed the state.
        // Items on top skip the depth test.
        setPassState(!first.state.onTop);
        if (first.custom) {
            guarded("drawing", [&] { first.custom(pass); });
            // It may have drawn a portrait, with the same programs.
            picture.told.clear();
            continue;
        }
        dress(picture, first.state);
        if (first.state.fading) {
            // Fading surfaces first write only their depth, then draw their colours. The test lets
            // equal depths pass, so just the nearest layer is blended and the inner sides of the
            // mesh do not show through.
            glDepthMask(true);
            glColorMask(false, false, false, false);
            batcher_.draw(run);
            glColorMask(true, true, true, true);
        }
        batcher_.draw(run);
    }
}

// Binds the textures and the program for a run and sets its uniforms. It leaves the shadow map's
// unit active, and needs the map that drawShadows() has chosen.
void Painter::dress(Picture& picture, const DrawList::State& state) {
    std::string defines;
    if (state.texture) {
        device_.texture(state.texture).bind();
        defines = "#define TEXTURED\n";
        // Before the program is looked up, so that the check further down gives it the picture's
        // uniforms again.
        if (state.texture->source() == Texture::Source::Portrait) picture.told.clear();
    }
    // The defines select a variant of the mesh program: a textured, lit surface on the high tier
    // has TEXTURED and LIT_PER_PIXEL, an unlit one without a texture has none.
    if (!state.unlit) defines += picture.list.tier() == Tier::High ? "#define LIT_PER_PIXEL" : "#define LIT_PER_VERTEX";
    picture.shadowMap->depths.bind(kShadowUnit);

    Program& program = device_.local<Programs>().use("mesh", defines);
    if (std::ranges::count(picture.told, &program) == 0) {
        picture.describeTo(program, picture.shadowMap->depths.width());
        picture.told.push_back(&program);
    }
    const Fog& fog = picture.atmosphere.fog;
    // An end before the start is raised to it, which makes a sudden edge instead of fog that thins
    // with distance: 30 and 10 become 30 and 30. Zero for both scale and offset means no fog at
    // any distance.
    program.set("uFog", fog.enabled && state.fogged ? ramp(fog.start, std::max(fog.start, fog.end)) : Vec2(0));
    // Opaque gives 1, 1, additive 0, 0 and the others 0, 1. The blend function is the same for all
    // see-through items, so the shader's alpha has to make the difference.
    program.set("uCover", Vec2(state.blend == Blend::Opaque, state.blend != Blend::Additive));
    program.set("uGloss", state.gloss);
    program.set("uHandedness", state.mirrored ? -1.0f : 1.0f);
    program.set("uDoubleSided", int{state.doubleSided});
}

// Draws the easel's texture over the target's viewport, replacing what is there or blending with
// it. With `part` only those pixels change, though the whole viewport is still covered, so the
// picture keeps its place and scale. The scissor then stays on until the next setPassState() or
// full clear().
void Painter::compose(const Easel& easel, const Target& target, bool replaces, const std::optional<Rect>& part) {
    setPassState();
    target.bind();
    Program& program =
        device_.local<Programs>().use("compose", easel.multisampled || easel.smoothed ? "" : "#define SMOOTH_EDGES");
    program.set("uTexel", 1.0f / Vec2(easel.size));
    easel.picture.bind();
    setEnabled(GL_BLEND, !replaces);
    if (part) scissor(*part);
    coverViewport();
}

void Painter::copy(const Texture2d& picture, const Target& target) {
    setPassState();
    glDisable(GL_BLEND);
    target.bind();
    Program& program = device_.local<Programs>().use("compose");
    program.set("uTexel", 1.0f / Vec2(picture.width(), picture.height()));
    picture.bind();
    coverViewport();
    // Turns blending on again, which the copy had to do without.
    setPassState();
}

void Painter::coverViewport() {
    // An array without inputs, so that no mesh's buffers are read. The vertex shader has to place
    // the three corners by their number, as one triangle over the whole viewport.
    noVertices_.bind();
    device_.drawArrays(0, 3);
}

}  // namespace engine::gl
