#include "games/stealth/babyhide/runner.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/babyhide/baby.h"
#include "games/stealth/babyhide/game.h"
#include "games/stealth/babyhide/screens.h"
#include "games/stealth/babyhide/sound.h"
#include "shell/level/level_life.h"

namespace funfair::babyhide {
namespace {

constexpr float kStill = 1e-5f;
/// Pale and cool, unlike any toy's own colour.
const Colour kCaughtGrey = Colour::hex(0xbcbcc4);

/// Unsigned, in degrees; 0 when either is zero.
float angleBetween(Vec3 a, Vec3 b) {
    if (glm::length(a) <= kStill || glm::length(b) <= kStill) return 0;
    const float cosine = glm::dot(glm::normalize(a), glm::normalize(b));
    return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

}  // namespace

void Runner::onFirstFrame() {
    game_ = GameController::instance.get();
    isDead = false;
    pickTarget();
    player = game_->playerManager;
    pickLook();
}

void Runner::pickTarget() {
    target = wanderPoints.empty() ? Ref<Object>{} : Random::pick(wanderPoints);
}

void Runner::pickLook() {
    for (const Ref<Animator>& look : animators) look->object().setActive(false);
    if (animators.empty()) return;
    const int looks = static_cast<int>(animators.size());
    variant_ = dealtLook >= 0 ? dealtLook % looks : Random::below(0, looks);
    animator = animators[variant_];
    animator->object().setActive(true);
    // Its fright mark stands over this look's own top, measured when it is first shown.
    markHeight_ = 0;
    deathEffect = variant_ < std::ssize(deathEffects) ? deathEffects[variant_] : Ref<ParticleSystem>{};
    speed = Random::range(3.0f, 3.5f);
}

void Runner::onFrame() {
    think();
    showFright();
}

void Runner::onLateFrame() {
    const Ref<Camera> eye = Camera::main();
    if (!body || !eye) return;
    float share = 1;
    const Object& view = eye->object();
    const float viewTall = 2 * std::tan(glm::radians(eye->fieldOfView / 2));
    // How much of a share `most` of the view's height a thing of this size at this point may be drawn at.
    const auto heldTo = [&](Vec3 at, float size, float most) {
        const float drawn = size / (std::max(glm::dot(at - view.position(), view.forward()), kStill) * viewTall);
        return std::min(1.0f, most / std::max(drawn, kStill));
    };
    if (isDead && animator) {
        const float tall = kFigureTall * object().localScale().y * animator->object().localScale().y;
        share = heldTo(object().position() + Vec3(0, kFigureMiddle, 0), tall, kCaughtMostOfView);
    }
    body->setLocalScale(Vec3(share));
    if (isDead && dazedStars) {
        Object& ring = dazedStars->object();
        const float wide = kDazedWide * dazedStarsScale * object().localScale().y;
        ring.setLocalScale(Vec3(dazedStarsScale * heldTo(ring.position(), wide, kDazedMostOfView)));
    }
    if (isDead && caughtTick) {
        const float side = caughtTickSize * object().localScale().y;
        caughtTick->setLocalScale(Vec3(heldTo(caughtTick->position(), side, kTickMostOfView)));
    }
}

void Runner::think() {
    if (isDead || !game_ || LevelLife::instance->isDecided()) {
        agent->stop();
        if (isDead && hasLanded_ && isNearBaby()) shrinkAway(kNearShrinkSeconds);
        // A baby who walks on into a toy that is still tumbling back from the catch would have it swell see-through
        // across the whole view, over the next toy and the signs: it is gone at once.
        if (isDead && isAtTheEye()) shrinkAway(kNearShrinkSeconds);
        return;
    }
    if (isScared) {
        agent->stop();
    } else if (target && glm::length(maths::flat(target->position() - object().position())) > kArrived) {
        agent->speed = speed;
        agent->setDestination(target->position());
        watchBaby();
        return;
    } else {
        pickTarget();
    }
    watchBaby();
}

void Runner::showFright() {
    const bool isFrozen = isScared && !isDead;
    if (isFrozen) {
        frozenSeconds_ += Time::delta();
        markLingers_ = kMarkLeastSeconds - frozenSeconds_;
    } else {
        frozenSeconds_ = 0;
        markLingers_ = isDead ? 0 : std::max(0.0f, markLingers_ - Time::delta());
    }
    const bool isMarked = isFrozen || markLingers_ > 0;
    if (frightMark && frightMark->isActive() != isMarked) frightMark->setActive(isMarked);
    if (!isMarked) markLingers_ = 0;
    if (!animator) return;
    const float now = static_cast<float>(Time::sinceStart());
    animator->object().setLocalPosition(isFrozen ? Vec3(kShiver * std::sin(now * kShiverRate), 0, 0) : Vec3(0));
    if (isMarked && frightMark) placeFrightMark(1 + kMarkBeat * std::sin(now * kMarkBeatRate));
}

float Runner::lookTop() const {
    float top = 0;
    if (!animator) return top;
    for (const Ref<MeshRenderer>& part : animator->object().getAllInChildren<MeshRenderer>())
        top = std::max(top, part->bounds().max.y - object().position().y);
    return top;
}

void Runner::placeFrightMark(float beat) {
    // Over the top of the look shown, its tall hat or its ears included, rather than into them: a cowboy's crown or
    // a rabbit's ears stand higher than a cap.
    markHeight_ = std::max({markHeight_, frightMark->localPosition().y, lookTop() + kMarkOverTop});
    const Ref<Camera> eye = Camera::main();
    if (!eye) return;
    const Object& view = eye->object();
    const float distance = glm::length(maths::flat(view.position() - object().position()));
    // The top of the view, this far off, over the toy's feet.
    const float topOfView = view.position().y - object().position().y +
                            distance * std::tan(glm::radians(eye->fieldOfView / 2)) - kMarkHeadroom;
    const float size = std::clamp((topOfView - markHeight_) / kMarkTall, kMarkLeast, 1.0f);
    const float height = std::clamp(topOfView - kMarkTall * size, kMarkLowest, markHeight_);
    const auto [clearSize, clearHeight] = clearOfHud(*eye, size, height, beat);
    frightMark->setLocalScale(Vec3(clearSize * beat));
    frightMark->setPosition(object().position() + Vec3(0, clearHeight, 0));
}

std::pair<float, float> Runner::clearOfHud(const Camera& eye, float size, float height, float beat) const {
    if (!game_ || !game_->uiManager) return {size, height};
    std::vector<Rect> hud;
    for (const Ref<ui::Box>& box : game_->uiManager->keptClearOfMarks) {
        if (box && box->object().isActiveInTree()) hud.push_back(box->screenRect().grown(kMarkHudMargin));
    }
    // Its mesh's box as it stands now, sized and moved to where it would stand, on the screen; grown by what its beat
    // may still add.
    const Ref<MeshRenderer> mesh = frightMark->get<MeshRenderer>();
    if (!mesh) return {size, height};
    const Bounds box = mesh->bounds();
    const Vec3 foot = frightMark->position();
    const float now = std::max(frightMark->localScale().y, kStill);
    const auto isOverHud = [&](float at, float share) {
        const float grow = share * beat / now;
        const Vec3 to = object().position() + Vec3(0, at, 0);
        const Bounds moved{to + (box.min - foot) * grow, to + (box.max - foot) * grow};
        const std::optional<Rect> seen = eye.screenRectOf(moved, true, Vec3(0));
        if (!seen) return false;
        const Rect drawn = seen->grown(kMarkBeat * seen->size().y);
        return std::ranges::any_of(hud, [&](const Rect& part) { return part.overlaps(drawn); });
    };
    while (size > kMarkLeast && isOverHud(height, size)) size = std::max(kMarkLeast, size - kMarkShrinkStep);
    while (height > kMarkFloor && isOverHud(height, size)) height = std::max(kMarkFloor, height - kMarkDropStep);
    return {size, height};
}

void Runner::watchBaby() {
    if (!player || !animator) return;
    const Vec3 toBaby = maths::flat(player->object().position() - object().position());
    const float distance = glm::length(toBaby);
    if (distance < scareReach) {
        if (angleBetween(maths::flat(object().forward()), toBaby) < kFacingDegrees) {
            isScared = true;
            animator->setFloat("distance", 0);
            return;
        }
    } else {
        animator->setFloat("distance", 2);
        isScared = false;
        agent->resume();
    }
    if (distance < viewReach && target &&
        angleBetween(toBaby, maths::flat(target->position() - object().position())) < kFacingDegrees) {
        pickTarget();
    }
}

void Runner::knockBack() {
    // Caught at arm's length, a toy would fall across the whole view, its burst of stars in the eye: the swipe sends it
    // tumbling back a few steps, turned to the baby, so that the fall is seen whole.
    if (!player) return;
    const Vec3 away = maths::flat(object().position() - player->object().position());
    if (glm::length(away) <= kStill) return;
    // And off to the right of the view, so that its swell, fall and burst are seen beside the middle of the view rather
    // than over it, and clear of the stick in the lower left: one struck on the left falls the way one as far to the
    // right would, where falling off to its own side laid it under the stick.
    const Ref<Camera> eye = Camera::main();
    const Vec3 right = eye ? maths::normalised(maths::flat(eye->object().right())) : Vec3(0);
    const float across = glm::dot(right, away);
    const Vec3 mirrored = away + right * (std::abs(across) - across);
    const Vec3 way = glm::normalize(glm::normalize(mirrored) + right * kKnockAside);
    object().setEuler({0, glm::degrees(std::atan2(-way.x, -way.z)), 0});
    tween::jump(object(), object().position() + way * knockBackReach(way), kKnockBackSeconds,
                {.height = kKnockBackHeight});
}

float Runner::knockBackReach(Vec3 way) const {
    // It lands short of a wall, a hedge or cover on its way, never over or into one, where the baby could not follow
    // and the fallen toy would seem to have hopped the hedge.
    const MapController* map = game_ && game_->mapManager ? game_->mapManager->currentMap.get() : nullptr;
    const Ref<Object> walls = map ? map->object().find("Walls") : Ref<Object>{};
    if (!walls) return kKnockBack;
    float reach = kKnockBack;
    const Ray ray{object().position() + Vec3(0, kKnockBackRayHeight, 0), way};
    for (const RayHit& hit : physics::raycastAll(ray, kKnockBack + kLandingClearance, QueryFilter().solidOnly())) {
        for (Ref<Object> at(hit.object()); at; at = at->parent()) {
            if (at.get() != walls.get()) continue;
            reach = std::min(reach, std::max(0.0f, hit.distance - kLandingClearance));
            break;
        }
    }
    return reach;
}

bool Runner::isNearBaby() const {
    return player && glm::length(maths::flat(player->object().position() - object().position())) < kFallenClearance;
}

bool Runner::isAtTheEye() const {
    const Ref<Camera> eye = Camera::main();
    return eye && glm::length(maths::flat(eye->object().position() - object().position())) < kEyeClearance;
}

void Runner::shrinkAway(float seconds) {
    if (isShrinking_) return;
    isShrinking_ = true;
    tween::scale(object(), 0.0f, seconds);
}

void Runner::onTriggerEnter(Collider& other) {
    if (other.hasTag("HandAtk")) die();
}

void Runner::die() {
    // A catch after the time ran out, or after the last one, must not count: the level has been decided.
    if (isDead || !game_ || !LevelLife::instance->isPlaying()) return;
    SoundManager& sound = *game_->soundManager;
    const bool isGirl = variant_ == 0 || variant_ == std::ssize(animators) - 1;
    sound.playEffect(isGirl ? sound.girlCry : sound.boyCry);
    // Struck right at the eye, where a baby who walks into it meets it, the toy would swell faint across the whole
    // view: it is gone at once, its burst small, and the catch is told by the counter and the line.
    const bool isAtEye = isAtTheEye();
    // Where it was struck, before the swipe sends it off.
    game_->uiManager->tellCaughtAside(object().position(), variant_);
    knockBack();
    if (isAtEye) {
        if (deathEffect) deathEffect->object().setLocalScale(deathEffect->object().localScale() * kNearBurstShare);
        shrinkAway(kNearShrinkSeconds);
    }
    if (animator) {
        animator->crossFade("SweepFall", kFallFade);
        if (!isAtEye) tween::punchScale(animator->object(), Vec3(kStruckSwell), kStruckSeconds);
        if (const Ref<MeshRenderer> fur = animator->object().get<MeshRenderer>()) {
            const float alpha = fur->tint.a;
            fur->tint = tween::blend(fur->tint, kCaughtGrey, kCaughtGreyShare);
            fur->tint.a = alpha;
        }
    }
    if (dazedStars) dazedStars->play();
    if (caughtTick) caughtTick->setActive(true);
    // The burst comes where the toy lands, a few steps off, not in the baby's eye where the swipe met it.
    after(kKnockBackSeconds, [this, isAtEye] {
        hasLanded_ = true;
        // Landed short of a wall, or walked up to, it would burst in the baby's eye: the burst is smaller, and the toy
        // shrinks away at once.
        if (isNearBaby() && !isAtEye) {
            if (deathEffect) deathEffect->object().setLocalScale(deathEffect->object().localScale() * kNearBurstShare);
            shrinkAway(kNearShrinkSeconds);
        }
        if (deathEffect) deathEffect->play();
        if (!isShrinking_) tween::scale(object(), kFallenShare, kFallenShrinkSeconds);
    });
    game_->uiManager->updateSkulls(variant_);
    isDead = true;
    object().destroy(kRemoveSeconds);
    after(kGoneSeconds, [this] { shrinkAway(kShrinkSeconds); });
    MapController& map = *game_->mapManager->currentMap;
    map.runnersLeft -= 1;
    if (map.runnersLeft <= 0) game_->win();
}

}  // namespace funfair::babyhide
