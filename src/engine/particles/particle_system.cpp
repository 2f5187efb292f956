/*
 * Runs the life of a particle system frame by frame and hands its particles to whatever draws
 * them. play and emit record what is due and join a shared clock service, which calls advance in
 * the Particles phase until it returns false. advance moves the system's own clock on, lets
 * emitFor record new emissions and drops those that have outlived the longest life. No particle is
 * stored: forEachParticle rebuilds them from the emissions and the clock, for draw or, under a
 * screen canvas, for the stamps of the interface.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/stamps.h"

namespace engine {

/// Gives frames to the systems that need them.
class ParticleClock : public Service {
public:
    ParticleClock() { World::current().phase(Phase::Particles).add(this, &ParticleClock::step); }

    void add(ParticleSystem& system) { running_.emplace_back(system); }
    std::uint64_t nextSeed() { return seeds_.bits(); }

private:
    // The count is fixed before the loop, so a system that joins during it gets its first step in
    // the next one. Finished slots are emptied in place and erased afterwards, which keeps the
    // indices right while callbacks append and the vector may move.
    void step() {
        // Deactivating an object that is done runs callbacks, which may start more.
        for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
            ParticleSystem* system = running_[i].get();
            if (system && !system->advance()) running_[i] = {};
        }
        std::erase(running_, Ref<ParticleSystem>());
    }

    std::vector<Ref<ParticleSystem>> running_;
    RandomStream seeds_;
};

namespace {

Emission::Origin originOf(const Object& object) {
    const Vec3 scale = glm::abs(object.worldScale());
    return {object.position(), object.rotation(), std::max(scale.x, scale.y)};
}

}  // namespace

ParticleSystem::ParticleSystem(Options options) : ParticleOptions(std::move(options)) {}

void ParticleSystem::play() {
    for (const Ref<ParticleSystem>& system : family()) system->start();
}

void ParticleSystem::stop() {
    for (const Ref<ParticleSystem>& system : family()) system->emitting_ = false;
}

void ParticleSystem::clear() {
    for (const Ref<ParticleSystem>& system : family()) system->emissions_.clear();
}

void ParticleSystem::emit(int count) {
    if (!isActiveAndEnabled()) return;
    add(count, 0, object().position());
    joinClock();
}

bool ParticleSystem::isPlaying() const {
    const auto isBusy = [](const Ref<ParticleSystem>& system) {
        return system->emitting_ || !system->emissions_.empty();
    };
    return emitting_ || !emissions_.empty() || std::ranges::any_of(family(), isBusy);
}

void ParticleSystem::forEachParticle(Quat view, const std::function<void(const Particle&)>& visit) const {
    // Each emission is copied, so a local system can put the object's present pose into the copy
    // while the recorded origin stays as it was.
    for (Emission emission : emissions_) {
        if (local) {
            emission.origin = originOf(object());
            emission.travel = {};
        }
        emission.forEachParticle(*this, clock_, view, visit);
    }
}

void ParticleSystem::draw(DrawList& list) {
    if (emissions_.empty() || inInterface_) return;
    Material surface = material;
    surface.doubleSided = surface.doubleSided || !mesh;
    const Mesh& shape = mesh ? *mesh : *Mesh::quad();
    forEachParticle(list.view().rotation, [&](const Particle& particle) {
        list.add(shape, surface, {.matrix = particle.matrix, .tint = particle.colour});
    });
}

void ParticleSystem::onEnable() {
    if (playOnEnable) play();
}

void ParticleSystem::onDisable() {
    emitting_ = false;
    emissions_.clear();
    // The clock still holds this system. With nothing left to show and played_ false, its next
    // advance leaves the clock without carrying out whenDone.
    played_ = false;
}

std::vector<Ref<ParticleSystem>> ParticleSystem::family() const {
    return object().getAllInChildren<ParticleSystem>();
}

void ParticleSystem::start() {
    if (!isActiveAndEnabled() || (loop && emitting_)) return;
    emitting_ = burstDue_ = true;
    roundStart_ = clock_ + delay;
    owed_ = 0;
    // The first particles come later in the frame, since an effect is often put in its place after it is started.
    lastPosition_.reset();
    joinClock();
}

void ParticleSystem::joinClock() {
    played_ = true;
    if (std::exchange(onClock_, true)) return;
    service<ParticleClock>().add(*this);
    const Ref<ui::Canvas> canvas = object().getInParents<ui::Canvas>();
    if (canvas && canvas->mode != ui::CanvasMode::World) joinInterface();
}

void ParticleSystem::joinInterface() {
    inInterface_ = true;
    object().getOrAdd<ui::Box>();
    ui::Stamps& stamps = object().getOrAdd<ui::Stamps>();
    stamps.sprite = material.texture;
    stamps.source = {this, [this](const ui::Stamps::Stamp& stamp) {
                         forEachParticle({}, [&](const Particle& particle) {
                             stamp(particle.matrix, particle.colour * material.colour);
                         });
                     }};
}

bool ParticleSystem::advance() {
    const float elapsed = unscaledTime ? Time::unscaledDelta() : Time::delta();
    clock_ += elapsed;
    if (emitting_) emitFor(elapsed);
    const float longest = std::max(life.low, life.high);
    const auto isAlive = [&](const Emission& emission) { return !Time::hasReached(clock_, emission.time + longest); };
    // Emissions are stored in the order of the clock, so the dead ones are at the front. With a
    // life of 0.4 to 0.8, one recorded at 2 is kept until the clock reaches 2.8.
    emissions_.erase(emissions_.begin(), std::ranges::find_if(emissions_, isAlive));
    if (emitting_ || !emissions_.empty()) return true;

    const bool acts = played_ && whenDone != WhenDone::Nothing;
    if (acts && isPlaying()) return true;
    // Cleared before the object is switched off, because a callback may play the system again and
    // must be able to join the clock anew.
    onClock_ = false;
    if (acts) whenDone == WhenDone::Destroy ? object().destroy() : object().setActive(false);
    return false;
}

void ParticleSystem::emitFor(float elapsed) {
    if (!Time::hasReached(clock_, roundStart_)) return;
    const Vec3 here = object().position();
    // The first frame of a play has no earlier position, so it counts no travel from wherever the
    // object stood before.
    const Vec3 from = std::exchange(lastPosition_, here).value_or(here);
    if (std::exchange(burstDue_, false)) add(burst, 0, here);

    // At a rate of 10 and frames of 0.016 s, owed_ grows by 0.16 a frame; the seventh reaches
    // 1.12, so one particle comes and 0.12 is kept. The 1e-4 lets a sum that rounding left just
    // under a whole number count as whole.
    owed_ += rate * elapsed + ratePerDistance * glm::distance(from, here);
    const int whole = maths::truncate(owed_ + 1e-4f);
    owed_ -= static_cast<float>(whole);
    add(whole, elapsed, from);

    const bool onlyBursts = !loop && rate <= 0 && ratePerDistance <= 0;
    if (onlyBursts || Time::hasReached(clock_, roundStart_ + duration)) {
        // A loop begins its next round here, with a fresh burst and without the delay.
        emitting_ = burstDue_ = loop;
        roundStart_ = clock_;
    }
}

void ParticleSystem::add(int count, float period, Vec3 from) {
    // A trail whose object is teleported would otherwise fill the whole way.
    constexpr int kMostAtOnce = 500;
    if (count <= 0) return;
    const Emission::Origin origin = originOf(object());
    emissions_.push_back({.seed = service<ParticleClock>().nextSeed(),
                          .count = std::min(count, kMostAtOnce),
                          .time = clock_,
                          .period = period,
                          .travel = origin.position - from,
                          .origin = origin});
}

}  // namespace engine
