#include <algorithm>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/box.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/play_screen.h"
#include "games/stealth/houseescape/stalker.h"

namespace funfair::houseescape {
namespace {

/// Of the way to its place, each second, that a line moved clear of the key or the dot goes.
constexpr float kLineSlide = 30;
/// How far the line keeps off the dot, the key and the stalker seen.
constexpr float kClear = 24;
/// How strongly the line is drawn over the stalker seen, with no place clear of it: faint, but still read.
constexpr float kLineOverStalkerAlpha = 0.5f;

}  // namespace

std::pair<std::vector<Rect>, std::size_t> PlayScreen::whatTheLineKeepsOff() const {
    constexpr float kStickGap = 30;
    // First what it never covers, then the thumbs' controls, then what it keeps off where it can.
    std::vector<Rect> kept;
    // Never over the ring on the stalker hidden in the picture, or its words: both say where it is.
    if (stalkerMark && stalkerMark->object().isActiveInTree()) {
        for (const Ref<ui::Box>& part : stalkerMark->object().getAllInChildren<ui::Box>())
            kept.push_back(part->screenRect());
    }
    // Nor over the chase's rings, their words or what they mean, read at a glance as the player turns.
    if (lookMeter && lookMeter->object().parent()->isActiveInTree()) {
        for (const Ref<ui::Box>& part : lookMeter->object().parent()->getAllInChildren<ui::Box>()) {
            if (part->object().get<ui::Image>() || part->object().get<ui::Label>()) kept.push_back(part->screenRect());
        }
    }
    // Nor by the stalker's arrow or its words, well apart: they keep off the line only where there is room on their
    // edge, and it steps aside for them.
    if (stalkerArrowDrawn) {
        for (const Rect& drawn : stalkerArrowDrawn()) kept.push_back(drawn.grown(kLineRoomFromArrow));
    }
    for (const Ref<ui::Box>& stick : {joystick->background, joystick->knob, joystick->restMark}) {
        if (stick && stick->object().isActiveInTree()) kept.push_back(stick->screenRect().grown(kStickGap));
    }
    // A button's word by what its letters cover, inside the box that they are fitted to: by the box, the word under
    // the raised DROP reached down over the line's own row, and sent it to the bottom whenever the key was held.
    constexpr float kWordInset = 10;
    for (const Ref<CaptionedButton>& action : {interactButton, hideButton, pickUpButton}) {
        if (!action || !action->object().isActiveInTree()) continue;
        kept.push_back(action->box().screenRect());
        if (action->text) kept.push_back(action->text->object().get<ui::Box>()->screenRect().grown(-kWordInset));
    }
    const std::size_t lastThumb = kept.size();
    // Nor over the first play's hand, or what the dot is for.
    for (const Ref<Object>& lesson : {walkHand, lookHand, dotLesson}) {
        if (!lesson || !lesson->isActiveInTree()) continue;
        for (const Ref<ui::Box>& part : lesson->getAllInChildren<ui::Box>()) {
            if (part->object().get<ui::Image>() || part->object().get<ui::Label>()) kept.push_back(part->screenRect());
        }
    }
    if (dot->object().isActiveInTree()) kept.push_back(dot->object().get<ui::Box>()->screenRect().grown(kClear));
    // Nor, from hiding, over the stalker seen through the slats, the one thing to watch there.
    if (isWatchingFromHiding()) kept.push_back(stalkerBodyShown()->grown(kClear));
    const GameManager* game = GameManager::instance.get();
    const Ref<Camera> eye = Camera::main();
    const Item* key =
        game && game->houseScene && !PlayerManager::instance->heldItem ? game->houseScene->mainKey.get() : nullptr;
    if (key && eye) {
        const auto* shaped = dynamic_cast<const Key*>(key);
        if (const std::optional<Rect> seen =
                screenRectOf(shaped && shaped->shape ? *shaped->shape : key->object(), *eye, true)) {
            kept.push_back(seen->grown(kClear));
        }
    }
    return {kept, lastThumb};
}

void PlayScreen::placeLine() {
    // One place, low in the view, whatever the line says: a key near by is picked up as it is walked up to. Only
    // where the key, the dot, the stick or a button shows just there, the line moves clear of them, rather than hide
    // what it points out, what aims or what the thumbs are on; and never over the chase's rings and their words. It
    // keeps to a few places only, its own, aside along its row, one row near the bottom and one over the dot, and once
    // moved it stays where it went for as long as that stays clear, until its own place has been clear a while: a
    // line that went up and down with each move of the thumb was read as a new one each time.
    ui::Box& strip = *warningStrip->get<ui::Box>();
    strip.setAnchoredPosition(lineLow_);
    const Rect line = strip.screenRect();
    if (line.size().y <= 0) return;
    // The line with all that hangs from it, the turn's gauge and its name under the strip: its rows and the screen's
    // edges take the whole, where by the strip alone, stood low, the gauge's name ran off the bottom edge.
    Rect hung = line;
    const Ref<Object> gauge = turnGauge ? turnGauge->object().parent() : Ref<Object>{};
    for (const Ref<ui::Box>& part :
         gauge && gauge->isActiveInTree() ? gauge->getAllInChildren<ui::Box>() : std::vector<Ref<ui::Box>>{}) {
        if (!part->object().get<ui::Image>() && !part->object().get<ui::Label>()) continue;
        const Rect drawn = part->screenRect();
        hung = {glm::min(hung.min, drawn.min), glm::max(hung.max, drawn.max)};
    }
    const auto [kept, lastThumb] = whatTheLineKeepsOff();
    const Vec2 screen = engine::Screen::size();
    const auto shifted = [&](Vec2 by) { return Rect{line.min + by, line.max + by}; };
    const auto isOnScreen = [&](Vec2 by) {
        const Rect moved{hung.min + by, hung.max + by};
        return moved.min.x >= 0 && moved.max.x <= screen.x && moved.min.y >= 0 && moved.max.y <= screen.y;
    };
    const auto isClearOf = [&](Vec2 by, std::size_t from, std::size_t to) {
        const Rect moved = shifted(by);
        return std::none_of(kept.begin() + static_cast<std::ptrdiff_t>(from),
                            kept.begin() + static_cast<std::ptrdiff_t>(to),
                            [&](const Rect& other) { return moved.overlaps(other); });
    };
    const auto isClear = [&](Vec2 by) { return isOnScreen(by) && isClearOf(by, 0, kept.size()); };
    // Its rows: its own, one near the bottom edge, and one just over the dot.
    constexpr float kEdgeRoom = 30;
    const float dotTop = screen.y / 2 + kDot / 2 + kClear;
    std::vector<Vec2> places;
    for (const float row : {0.0f, kEdgeRoom - hung.min.y, dotTop - hung.min.y}) {
        std::vector<Vec2> along{Vec2(0, row)};
        for (const Rect& other : kept) {
            along.emplace_back(other.max.x + 1 - line.min.x, row);
            along.emplace_back(other.min.x - 1 - line.max.x, row);
        }
        std::ranges::sort(along, {}, [](Vec2 shift) { return std::abs(shift.x); });
        places.insert(places.end(), along.begin(), along.end());
    }
    // Its own place for a line that comes; else where it stands now, while that stays clear, so that a line moved off
    // the key stays where it went while the key lies still, where it hopped home a moment later though nothing had
    // moved; else the first clear place; else the first at least clear of the thumbs.
    std::optional<Vec2> by;
    if (isClear(Vec2(0)) && !isLineShown_) by = Vec2(0);
    if (!by && isLineShown_ && isClear(lineSlot_)) by = lineSlot_;
    if (!by) {
        if (const auto clear = std::ranges::find_if(places, isClear); clear != places.end()) by = *clear;
    }
    if (!by) {
        const auto clear = std::ranges::find_if(
            places, [&](Vec2 place) { return isOnScreen(place) && isClearOf(place, 0, lastThumb); });
        by = clear == places.end() ? Vec2(0) : *clear;
    }
    lineSlot_ = *by;
    // Whole on the screen, whatever it stands clear of.
    Vec2 whole = *by;
    const Rect placed{hung.min + whole, hung.max + whole};
    whole.x += std::max(0.0f, -placed.min.x) - std::max(0.0f, placed.max.x - screen.x);
    whole.y += std::max(0.0f, -placed.min.y) - std::max(0.0f, placed.max.y - screen.y);
    if (whole == Vec2(0)) return;
    const Vec2 perPixel = strip.rect().size() / line.size();
    strip.setAnchoredPosition(lineLow_ + whole * perPixel);
}

void PlayScreen::moveLine() {
    const bool isShown = warningStrip->isActive();
    if (isShown) {
        placeLine();
        ui::Box& strip = *warningStrip->get<ui::Box>();
        const Vec2 wanted = strip.anchoredPosition();
        const Rect there = strip.screenRect();
        // Moved clear of the key or the dot, it slides there rather than jump; a line that comes shows at once where
        // it belongs. So does one whose way there crosses the ring, from one side of it to the other, or one that
        // the ring has come over: it never sweeps across where the stalker is marked.
        Vec2 at = wanted;
        if (isLineShown_) {
            strip.setAnchoredPosition(lineAt_);
            const Rect now = strip.screenRect();
            if (!isOverTheRing(Rect{glm::min(now.min, there.min), glm::max(now.max, there.max)}))
                at = lineAt_ + (wanted - lineAt_) * std::min(1.0f, Time::delta() * kLineSlide);
        }
        lineAt_ = at;
        strip.setAnchoredPosition(at);
        // With no room clear of the ring, whole on the screen, the line gives way to it: where the stalker is matters
        // more than what the line says of it.
        if (isOverTheRing(strip.screenRect())) warningStrip->setActive(false);
        // With no place clear of the stalker seen from hiding, it goes faint over it, as the corner pieces do, its
        // words still read.
        if (const Ref<ui::Group> fade = warningStrip->get<ui::Group>()) {
            const bool isOverIt = isWatchingFromHiding() && isOverTheStalker(strip.screenRect());
            easeFade(fade->alpha, isOverIt ? kLineOverStalkerAlpha : 1.0f);
        }
    }
    isLineShown_ = warningStrip->isActive();
}

bool PlayScreen::isWatchingFromHiding() const {
    const PlayerManager* player = PlayerManager::instance.get();
    return player && player->isInvincible && isStalkerInSight() && stalkerBodyShown().has_value();
}

bool PlayScreen::isOverTheRing(const Rect& area) const {
    if (!stalkerMark || !stalkerMark->object().isActiveInTree()) return false;
    return std::ranges::any_of(stalkerMark->object().getAllInChildren<ui::Box>(),
                               [&](const Ref<ui::Box>& part) { return part->screenRect().overlaps(area); });
}

}  // namespace funfair::houseescape
