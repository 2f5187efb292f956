/*
 * Moves a character's capsule through the solids near it, without touching the walker itself: the
 * result is an offset, a grounded flag and the hits on the way. The constructor does the whole
 * move, gathering the colliders once and then running each leg on that list. The legs share
 * `offset_`, and each goes through `advance`, which sweeps the capsule from where the last one
 * left it.
 */
#include "engine/physics/detail/walk.h"

#include "engine/physics/detail/simulation.h"

namespace engine::physics::detail {
namespace {

constexpr int kMostSlides = 4;

Vec3 alongPlane(Vec3 motion, Vec3 normal) {
    return motion - normal * glm::dot(motion, normal);
}

}  // namespace

// The small margin in `gentle_` lets a slope right at the limit count as gentle: 60 degrees gives
// 0.499 rather than 0.5.
Walk::Walk(const Simulation& simulation, const Proxy& walker, const CharacterController::Options& options, Vec3 motion)
    : start_(walker.shape().capsule()), step_(options.step), gentle_(std::cos(glm::radians(options.slope)) - 1e-3f) {
    // Sliding may lead anywhere within the length of each leg of the move.
    const float sideways = glm::length(maths::flat(motion)) + kControllerReach;
    Bounds region = grown(sweptBounds(start_, {0, motion.y, 0}), sideways);
    region.max.y += step_;
    nearby_.reserve(8);
    simulation.space.search(region, {simulation.rules.partnersOf(walker.layer()), {}}, [&](Proxy& other) {
        if (&other != &walker && simulation.rules.collide(walker, other)) nearby_.push_back(&other);
    });
    // The space visits in no fixed order. Sorting makes the pushes, and the choice between equally
    // near hits, the same each time.
    std::ranges::sort(nearby_, {}, &Proxy::serial);

    leaveOverlaps();
    if (Vec3 rise(0, motion.y, 0); motion.y > 0) {
        if (const auto ceiling = advance(rise)) record(*ceiling);
    }
    goSideways(maths::flat(motion));
    if (motion.y < 0) fall(-motion.y);
}

void Walk::leaveOverlaps() {
    for (int pass = 0; pass < kMostSlides; ++pass) {
        const Vec3 before = offset_;
        for (Proxy* other : nearby_) {
            // A dynamic body is the one that gives way.
            if (other->isDynamic()) continue;
            const auto overlap = nearest(capsule(), other->shape(), 0);
            if (!overlap) continue;
            // Undoes the overlap and leaves a gap of one skin. Later pushes start from the new
            // offset, and passes repeat until one changes nothing, as leaving one collider may
            // lead into another.
            Vec3 push = overlap->normal * (kControllerSkin - overlap->distance);
            if (!other->isController) {
                offset_ += push;
                continue;
            }
            // Another walker must not press it into the floor or through a wall.
            push = maths::flat(push);
            advance(push);
        }
        if (offset_ == before) return;
    }
}

void Walk::goSideways(Vec3 motion) {
    const Vec3 from = offset_;
    // Measured before the rise, so that the limit counts from where the feet were.
    const float highestLedge = feet() + step_ + kControllerSkin;
    if (!slide(motion) || step_ <= 0) return;

    // Try it again from a step higher, and keep that if it gets further and comes down on a footing.
    const Vec3 blockedAt = std::exchange(offset_, from);
    std::vector<Hit> blockedBy = std::exchange(hits_, {});
    Vec3 rise = axis::up * step_;
    advance(rise);
    // Only the height really gained is taken back: if a ceiling stops a rise of 0.4 at 0.25, the
    // drop is 0.25.
    Vec3 drop(0, from.y - offset_.y, 0);
    slide(motion);
    const auto landing = advance(drop);
    const bool sound = !landing || (landing->contact.point.y <= highestLedge && supports(*landing));
    // Progress counts along the wanted direction only, so that slipping further sideways does not
    // win. Otherwise the blocked attempt comes back with its own hits.
    if (sound && glm::dot(offset_ - blockedAt, maths::normalised(motion)) > 1e-4f) {
        if (landing) record(*landing);
        return;
    }
    offset_ = blockedAt;
    hits_ = std::move(blockedBy);
}

bool Walk::slide(Vec3 motion) {
    const Vec3 wanted = motion;
    bool blocked = false;
    for (int i = 0; i < kMostSlides; ++i) {
        const auto hit = advance(motion);
        if (!hit) break;
        record(*hit);
        const Vec3 normal = hit->contact.normal;
        // A gentle slope turns the motion up along its surface. Anything steeper is treated as an
        // upright wall, so that walking into it cannot climb it.
        if (normal.y >= gentle_) {
            motion = alongPlane(motion, normal);
        } else {
            blocked = true;
            motion = alongPlane(maths::flat(motion), maths::normalised(maths::flat(normal)));
        }
        // In a corner, sliding on would lead backwards and make it shiver.
        if (glm::dot(motion, wanted) <= 0) break;
    }
    return blocked;
}

void Walk::fall(float height) {
    Vec3 motion(0, -height, 0);
    for (int i = 0; i < kMostSlides; ++i) {
        const auto hit = advance(motion);
        if (!hit) return;
        record(*hit);
        // A slope that is too steep does not end the fall: what is left of the drop runs on down
        // along it.
        if (supports(*hit)) {
            grounded_ = true;
            return;
        }
        motion = alongPlane(motion, hit->contact.normal);
        if (motion.y >= 0) break;
    }
    // Wedged between slopes.
    grounded_ = true;
}

// Each caller can turn what remains in `motion` and call again. The offset has already moved up to
// the hit, so the remainder starts there.
std::optional<Walk::Hit> Walk::advance(Vec3& motion) {
    const float length = glm::length(motion);
    if (length < maths::kTiny) return {};
    const Vec3 direction = motion / length;

    std::optional<Hit> first;
    for (Proxy* other : nearby_) {
        const auto contact = sweep(capsule(), direction, length, other->shape(), kControllerSkin);
        if (!contact || (first && contact->distance >= first->contact.distance)) continue;
        // What it only grazes, such as the seam between two floor tiles, does not count.
        const bool headOn = glm::dot(contact->normal, direction) < -0.5f;
        // Unless it is met within 60 degrees of head on, a collider must also be hit with half the
        // skin; one that reaches only into the outer half is passed by.
        if (headOn || sweep(capsule(), direction, length, other->shape(), kControllerSkin / 2)) {
            first = Hit{other, *contact, direction};
        }
    }
    const Vec3 free = first ? direction * first->contact.distance : motion;
    offset_ += free;
    motion -= free;
    return first;
}

bool Walk::supports(const Hit& hit) const {
    constexpr float kInset = 0.02f;
    const Contact& contact = hit.contact;
    if (contact.normal.y >= gentle_) return true;
    if (contact.point.y > feet() + step_ + kControllerSkin) return false;
    // Looks for the top of the ledge just behind its edge: 0.02 in from the contact, from 0.04
    // above it to 0.04 below. The edge's own normal may be steep although the top is flat.
    const Vec3 above = contact.point + (axis::up - maths::normalised(maths::flat(contact.normal))) * kInset;
    const auto top = raycast(hit.other->shape(), {above + axis::up * kInset, axis::down}, 4 * kInset);
    return top && top->normal.y >= gentle_;
}

void Walk::record(const Hit& hit) {
    // Later hits on the same collider are dropped, so the contact and direction kept are those of
    // the first meeting.
    if (std::ranges::find(hits_, hit.other, &Hit::other) == hits_.end()) hits_.push_back(hit);
}

}  // namespace engine::physics::detail
