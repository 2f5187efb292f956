#include <algorithm>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/box.h"
#include "engine/ui/tweens.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/lines.h"
#include "games/stealth/houseescape/play_screen.h"
#include "games/stealth/houseescape/stalker.h"
#include "shell/level/level_life.h"

namespace funfair::houseescape {
namespace {

/// Of the look's ring, while no look counts.
constexpr float kWaitingLook = 0.45f;

}  // namespace

void PlayScreen::showLook(std::string_view line) {
    // Through the whole chase, as both times add up over it; each ring is bright just while the stalker counts it.
    const Stalker* stalker = Stalker::instance.get();
    const ChaseState* chase = stalker && stalker->isActive && LevelLife::instance->isPlaying() &&
                                      stalker->currentState == stalker->chaseState.get()
                                  ? stalker->chaseState.get()
                                  : nullptr;
    // Nothing of them over what the dot is on: the door, the key or a wardrobe aimed at is what is read then.
    const bool isAiming = aimedRect().has_value();
    // Hidden and bid to wait, how far off it has walked, in the same place: from inside, what the dot rests on is the
    // wardrobe's own doors, which the ring does not hide.
    const bool isWaitShown = !chase && offMeter && offShare_ && PlayerManager::instance->isInvincible &&
                             (line == kHiddenNearLine || line == kFartherLine);
    lookMeter->object().parent()->setActive((chase != nullptr && !isAiming) || isWaitShown);
    if (offMeter) {
        offMeter->object().setActive(isWaitShown);
        if (isWaitShown) offFill->fillAmount = *offShare_;
    }
    if (isWaitShown) {
        // In one place all the while, over the dot: from inside, the stalker is seen through the slats as it goes
        // by, and a ring that slid off it hopped across the top of the view with each of its steps.
        lookMeter->object().setActive(false);
        awayMeter->object().setActive(false);
        lookMeter->object().parent()->get<ui::Box>()->setAnchoredPosition(Vec2(0));
        ringsShift_ = 0;
    }
    // Through the first chase, what the two rings are for, until it has been read: only while the line says to keep
    // the back to it, which the lesson says too, and then in the line's place, so that one thing is told at a time.
    // While the line tells a turn, or a wardrobe, that is what saves, and the lesson waits.
    const bool isLessonShown = chase && !isAiming && ringsToldFor_ < kRingsLessonSeconds && line == kKeepBackLine;
    if (ringsLesson) ringsLesson->object().setActive(isLessonShown);
    if (isLessonShown) ringsToldFor_ += Time::delta();
    if (!chase) return;
    // One ring at a time, in the middle, as the chase's voice names it: the look's eye while its look counts, which is
    // only while the stalker is in sight, never while its arrow at the edge points to it; the ring of its leaving
    // while the back is turned to it.
    const ChaseVoice voice = chaseVoice();
    const bool isPointedAt = stalkerArrowAt && stalkerArrowAt().has_value();
    lookMeter->object().setActive(voice == ChaseVoice::Seen && !isPointedAt);
    awayMeter->object().setActive(voice == ChaseVoice::Where && (chase->isAwayCounting || isLessonShown));
    lookMeter->object().get<ui::Box>()->setAnchoredPosition(Vec2(kRingsApart, 0));
    awayMeter->object().get<ui::Box>()->setAnchoredPosition(Vec2(-kRingsApart, 0));
    placeRings(*stalker);
    lookFill->fillAmount = chase->lookedShare();
    lookMeter->alpha = chase->isLookCounting ? 1 : kWaitingLook;
    awayFill->fillAmount = chase->awayShare();
    awayMeter->alpha = chase->isAwayCounting ? 1 : kWaitingLook;
}

void PlayScreen::placeRings(const Stalker& stalker) {
    // Over the dot is where they are read at a glance; where the stalker is drawn there, they slide along their row
    // to the nearer side clear of it, and of the corners' badges and the buttons, whole on the screen: a faint ring on
    // its face was read as part of it. Once moved, they stay while that stays clear, so that they do not hop as the
    // view sways.
    ui::Box& meter = *lookMeter->object().parent()->get<ui::Box>();
    meter.setAnchoredPosition(Vec2(0));
    const Ref<Camera> eye = Camera::main();
    std::vector<Rect> kept;
    constexpr float kFigureGap = 16;
    if (eye && stalker.stalkerModel && stalker.stalkerModel->model) {
        if (const std::optional<Rect> figure = screenRectOf(*stalker.stalkerModel->model, *eye))
            kept.push_back(figure->grown(kFigureGap));
    }
    if (kept.empty()) {
        ringsShift_ = 0;
        return;
    }
    std::ranges::copy(cornersShown(true), std::back_inserter(kept));
    for (const Ref<CaptionedButton>& action : {interactButton, hideButton, pickUpButton}) {
        if (action && action->object().isActiveInTree()) kept.push_back(action->box().screenRect());
    }
    std::optional<Rect> rings;
    for (const Ref<ui::Box>& part : meter.object().getAllInChildren<ui::Box>()) {
        if (!part->object().isActiveInTree() || !(part->object().get<ui::Image>() || part->object().get<ui::Label>()))
            continue;
        if (part->object().get<ui::Label>() && part->object().get<ui::Label>()->text.empty()) continue;
        const Rect one = part->screenRect();
        if (one.size().x >= engine::Screen::size().x) continue;
        rings = rings ? Rect{glm::min(rings->min, one.min), glm::max(rings->max, one.max)} : one;
    }
    const float perPixel = meter.screenRect().size().x > 0 ? meter.rect().size().x / meter.screenRect().size().x : 1;
    if (!rings) return;
    const float width = engine::Screen::size().x;
    const auto isClear = [&](float by) {
        const Rect moved{rings->min + Vec2(by, 0), rings->max + Vec2(by, 0)};
        if (moved.min.x < 0 || moved.max.x > width) return false;
        return std::ranges::none_of(kept, [&](const Rect& other) { return moved.overlaps(other); });
    };
    float by = 0;
    if (!isClear(0) && !isClear(ringsShift_)) {
        // The nearest clear place along the row, either way; with none, where they are, over the figure.
        std::vector<float> along;
        for (const Rect& other : kept) {
            along.push_back(other.max.x + 1 - rings->min.x);
            along.push_back(other.min.x - 1 - rings->max.x);
        }
        std::ranges::sort(along, {}, [](float shift) { return std::abs(shift); });
        const auto clear = std::ranges::find_if(along, isClear);
        by = clear == along.end() ? 0 : *clear;
    } else if (!isClear(0)) {
        by = ringsShift_;
    }
    ringsShift_ = by;
    meter.setAnchoredPosition(Vec2(by * perPixel, 0));
}

void PlayScreen::showTurnLeft(std::string_view line) {
    if (!turnGauge) return;
    const bool isTurnTold = line == kStareTurnLeftLine || line == kStareTurnRightLine;
    if (!isTurnTold) {
        turnGauge->object().parent()->setActive(false);
        turnLeast_ = 1;
        isTurnBegun_ = false;
        return;
    }
    // From facing it, straight at the player, to where its look stops counting.
    const Stalker& stalker = *Stalker::instance;
    const PlayerManager& player = *PlayerManager::instance;
    const float facing =
        maths::angleBetween(player.viewDirection(), player.object().position() - stalker.object().position());
    const float turned = std::clamp((180 - facing) / (180 - Stalker::kFacingAway), 0.0f, 1.0f);
    // Shown at once beside the eye's ring, the two read as two meters, and which was the danger was not plain: the
    // eye alone tells the danger, and the way out shows once the player takes it, growing the way the line says to turn
    // as an arrow of it would.
    constexpr float kBegun = 0.06f;
    turnLeast_ = std::min(turnLeast_, turned);
    isTurnBegun_ = isTurnBegun_ || turned >= turnLeast_ + kBegun;
    turnGauge->object().parent()->setActive(isTurnBegun_);
    turnGauge->fill = line == kStareTurnLeftLine ? ui::Fill::FromRight : ui::Fill::FromLeft;
    turnGauge->fillAmount = turned;
}

}  // namespace funfair::houseescape
