/*
 * Works out each particle afresh from the emission's seed, so nothing is stored per particle
 * between frames. For each index it seeds a separate random stream, draws the life and the birth
 * values, solves the flight for the current age and passes a matrix and a colour to the visitor.
 * The draws must not depend on the age or the view, or a particle would change its nature from one
 * frame to the next. Adding or moving a draw alters the values of those after it.
 */
#include "engine/particles/emission.h"

#include "engine/core/random.h"

namespace engine {
namespace {

/// What a particle draws at birth, in the emitter's space.
struct Birth {
    // Relative to the emitter, before its rotation and scale are applied.
    Vec3 place;
    Vec3 velocity;
    float size;
    // In degrees, and `spin` in degrees per second, while `swayPhase` is in radians.
    float turn;
    float spin;
    Vec3 tumbleAxis;
    float swayPhase;
    Colour colour;
};

/// Within -1..1 on each axis.
Vec3 pointIn(ParticleSource source, RandomStream& random) {
    switch (source) {
        case ParticleSource::Ball: return random.insideSphere();
        // Braces fix the order of evaluation from left to right, so the three draws land on the
        // same axes with every compiler.
        case ParticleSource::Box: return {random.range(-1, 1), random.range(-1, 1), random.range(-1, 1)};
        case ParticleSource::Disc: {
            const Vec2 point = random.insideCircle();
            return {point.x, 0, point.y};
        }
        case ParticleSource::Ring: break;
    }
    // A ring is the rim alone: a horizontal direction of length 1.
    return maths::yawDirection(random.range(0, 360));
}

Vec3 directionInCone(Vec3 middle, float spread, RandomStream& random) {
    // Heights drawn evenly cover the cap of a sphere evenly by area, whereas even angles would
    // crowd its middle. A spread of 0 gives height 1, straight along `middle`; 90 gives heights
    // from 1 to 0, a half sphere.
    const float height = random.range(1, std::cos(glm::radians(spread)));
    // Rounding could push the difference just below 0, and its root would then be NaN.
    const Vec3 outwards = maths::yawDirection(random.range(0, 360)) * std::sqrt(std::max(0.0f, 1 - height * height));
    return maths::fromToRotation(axis::up, middle) * (outwards + axis::up * height);
}

Birth drawBirth(const ParticleOptions& options, RandomStream& random) {
    Birth birth;
    const Vec3 point = pointIn(options.source, random);
    birth.place = point * options.extent;
    birth.velocity = directionInCone(options.direction, options.spread, random);
    birth.velocity *= options.speed.at(random.value());
    // Uses the point before `extent` stretches it, so a flattened source still throws particles
    // out in the unflattened directions.
    birth.velocity += maths::normalised(point) * options.outwardSpeed.at(random.value());
    birth.size = options.size.at(random.value());
    birth.turn = options.turn.at(random.value());
    birth.spin = options.spin.at(random.value());
    if (random.chance(0.5f)) birth.spin = -birth.spin;
    birth.tumbleAxis = random.direction();
    birth.swayPhase = random.range(0, 2 * maths::kPi);
    // This is the last draw, so skipping it when there are no colours shifts no other value.
    if (!options.colours.empty()) birth.colour = random.pick(options.colours);
    return birth;
}

/// Motion under gravity and drag, solved for any age.
struct Flight {
    Flight(Vec3 launch, Vec3 gravity, float drag, float age) {
        // With less, the solution below loses its precision.
        constexpr float kLeastDrag = 0.02f;
        if (drag < kLeastDrag) {
            velocity = launch + gravity * age;
            // Under constant acceleration the mean of the first and last velocity is exact: a
            // launch at 4 with gravity -10 ends at -6 after 1 second, and the offset is -1.
            offset = (launch + velocity) * (age / 2);
            return;
        }
        // The velocity at which drag cancels gravity. The difference from it decays exponentially:
        // without gravity, a launch at 10 with drag 2 never gets further than 10 / 2 = 5.
        const Vec3 terminal = gravity / drag;
        const float left = std::exp(-drag * age);
        velocity = terminal + (launch - terminal) * left;
        offset = terminal * age + (launch - terminal) * ((1 - left) / drag);
    }

    Vec3 offset;
    Vec3 velocity;
};

Quat rotationOf(const ParticleOptions& options, const Birth& birth, float age, Vec3 velocity, Quat emitter, Quat view) {
    const float angle = birth.turn + birth.spin * age;
    switch (options.facing) {
        case ParticleFacing::Camera: return view * maths::angleAxis(angle, axis::forward);
        // The phase is added so that particles with equal `turn` still start at different angles.
        case ParticleFacing::Tumbling: return maths::angleAxis(angle + glm::degrees(birth.swayPhase), birth.tumbleAxis);
        case ParticleFacing::Motion: {
            // Its flat side stays as near to the eye as its motion allows.
            const Vec3 seen = glm::conjugate(view) * velocity;
            const Vec3 across(seen.x, seen.y, 0);
            // The roll follows the motion across the screen, and the tilt below follows its depth.
            // Motion straight up the screen, (0, 1, 0), needs neither.
            const Quat roll = maths::angleAxis(glm::degrees(std::atan2(-seen.x, seen.y)), axis::forward);
            return view * maths::angleAxis(glm::degrees(std::atan2(seen.z, glm::length(across))), roll * axis::right) *
                   roll;
        }
        case ParticleFacing::Emitter: break;
    }
    return emitter * maths::euler(options.mesh ? 0 : 90, angle, 0);
}

float factorAt(const Curve& curve, float progress) {
    return curve.isEmpty() ? 1 : curve.at(progress);
}

}  // namespace

void Emission::forEachParticle(const ParticleOptions& options, double now, Quat view,
                               const std::function<void(const Particle&)>& visit) const {
    constexpr float kSwayRadiansPerSecond = 5;
    RandomStream seeds(seed);
    for (int i = 0; i < count; ++i) {
        // Drawn before the check of age, so each index keeps its stream whether or not earlier
        // particles have died.
        RandomStream random(seeds.bits());
        // With a count of 4 this runs 0, 0.25, 0.5, 0.75, so index 0 is the youngest. A count of 0
        // never gets here to divide.
        const float earlier = static_cast<float>(i) / count;
        // Subtracted as doubles first, so a large clock value does not cost the age its precision.
        const float age = static_cast<float>(now - time) + period * earlier;
        const float life = options.life.at(random.value());
        // This also keeps `progress` below 1, and drops a life of 0 before it is divided by.
        if (age >= life) continue;

        const Birth birth = drawBirth(options, random);
        // The launch turns with the emitter, but gravity keeps pulling along the world's down.
        Flight flight(origin.rotation * birth.velocity, axis::down * options.gravity, options.drag, age);
        if (options.sway != 0) {
            // Subtracting the sine at birth makes the swing 0 at age 0, so the particle starts in
            // its own place. The sway moves the offset only, and `flight.velocity` leaves it out.
            const float swing = std::sin(birth.swayPhase + age * kSwayRadiansPerSecond) - std::sin(birth.swayPhase);
            flight.offset += maths::normalised(maths::flat(birth.tumbleAxis)) * (swing * options.sway);
        }
        // Goes back along `travel` to where the emitter was at this birth: with a travel of 4 and
        // `earlier` at 0.25, that is 1 behind `origin`. The scale applies to the flight but not to
        // the travel.
        const Vec3 position =
            origin.position - travel * earlier + (origin.rotation * birth.place + flight.offset) * origin.scale;

        const float progress = age / life;
        const float size = birth.size * factorAt(options.sizeOverLife, progress) * origin.scale;
        Colour colour = options.endColour ? birth.colour.mixed(*options.endColour, progress) : birth.colour;
        colour.a *= factorAt(options.alphaOverLife, progress);
        const Quat rotation = rotationOf(options, birth, age, flight.velocity, origin.rotation, view);
        visit({maths::compose(position, rotation, options.stretch * size), colour});
    }
}

}  // namespace engine
