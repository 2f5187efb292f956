#include "ads/ads_helper.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/ui/tweens.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/play_screen.h"
#include "shell/level/level_life.h"

namespace funfair::houseescape {

void PlayScreen::announceRound(int round) {
    roundLine->text = fmt::format("ROUND {}", round);
    roundCorner->text = roundLine->text;
    if (keyRoomLine) keyRoomLine->text = keyRoomWords();
    dotLesson->setActive(false);
    isOpening_ = true;
    announcing_ = run(showRoundTitle());
}

Routine PlayScreen::showRoundTitle() {
    // A round begun from a button that also asks for an advertisement: the number shows once the advertisement has
    // closed, rather than come and go under it.
    co_await nextFrame();
    while (AdsHelper::instance && AdsHelper::instance->showingCount() > 0) co_await nextFrame();
    // At once, over the waking too, where the view is still the player's own eyes opening: there it stays for the
    // waking and is gone as the controls show, so that on the first play the lesson on the thumbs comes alone.
    roundTitle->object().setActive(true);
    roundTitle->alpha = 1;
    const bool isWaking = !hud->isActive();
    constexpr float kFrameRoom = 0.2f;
    co_await seconds(isWaking ? GameManager::kIntroSeconds + GameManager::kWakeSeconds - kRoundTitleFade - kFrameRoom
                              : kRoundTitleSeconds);
    for (float faded = 0; faded < kRoundTitleFade; faded += Time::delta()) {
        roundTitle->alpha = 1 - faded / kRoundTitleFade;
        co_await nextFrame();
    }
    roundTitle->object().setActive(false);
    // On the first play, after the lesson on the thumbs, one thing at a time.
    while (tutorial->isActive()) co_await nextFrame();
    if (isDotLessonDue_ && !isDotLessonDone()) {
        isDotLessonDue_ = false;
        dotLesson->setActive(true);
        // Until what it teaches is done: the key in hand, or a door opened.
        for (float shown = 0; shown < kDotLessonSeconds && !isDotLessonDone(); shown += Time::delta())
            co_await nextFrame();
        dotLesson->setActive(false);
    }
    isOpening_ = false;
}

std::string PlayScreen::keyRoomWords() const {
    const GameManager* game = GameManager::instance.get();
    if (!game || !game->houseScene || !game->houseScene->mainKey || !game->houseScene->startSpot) return {};
    if (!roomNameAt) return {};
    const std::optional<std::string> keyIn = roomNameAt(game->houseScene->mainKey->object().position());
    if (!keyIn) return {};
    if (roomNameAt(game->houseScene->startSpot->position()) == keyIn) return "THE KEY IS IN THIS ROOM";
    return "THE KEY IS IN THE " + engine::strings::upper(*keyIn);
}

void PlayScreen::placeRoundTitle() {
    if (!roundTitle || !roundTitle->object().isActiveInTree()) return;
    ui::Box& title = *roundTitle->object().get<ui::Box>();
    constexpr float kRoom = 16;
    const auto wordsAt = [&](Vec2 by) {
        title.setAnchoredPosition(by);
        Rect whole = roundLine->object().get<ui::Box>()->screenRect();
        if (keyRoomLine && !keyRoomLine->text.empty()) {
            // The words as set, not their whole wide box.
            const ui::Box& box = *keyRoomLine->object().get<ui::Box>();
            const Rect onScreen = box.screenRect();
            const Vec2 scale = onScreen.size() / glm::max(box.rect().size(), Vec2(1e-3f));
            const Rect set = keyRoomLine->textRect();
            const Rect line{onScreen.min + (set.min - box.rect().min) * scale,
                            onScreen.min + (set.max - box.rect().min) * scale};
            whole = Rect{glm::min(whole.min, line.min), glm::max(whole.max, line.max)};
        }
        return whole.grown(kRoom);
    };
    // Over the dot, its own place, unless a door's plaque is read there; then under it, clear of the line low in the
    // view; then to either side of either, clear of the corners' badges, whole on the screen; with none clear, its
    // own place.
    const std::vector<Rect> corners = cornersShown(true);
    const Rect screen{Vec2(0), engine::Screen::size()};
    for (const float down : {0.0f, kRoundTitleBelowDot}) {
        for (const float aside : {0.0f, -kRoundTitleAside, kRoundTitleAside}) {
            const Rect words = wordsAt(Vec2(aside, down));
            const bool isOverTheLine =
                warningStrip->isActive() && warningStrip->get<ui::Box>()->screenRect().overlaps(words);
            const bool isOnACorner =
                std::ranges::any_of(corners, [&](const Rect& corner) { return corner.overlaps(words); });
            if (screen.intersection(words).size() == words.size() && !isOverAPlaque(words) && !isOverTheLine &&
                !isOnACorner)
                return;
        }
    }
    wordsAt(Vec2(0));
}

bool PlayScreen::isDotLessonDone() const {
    const GameManager* game = GameManager::instance.get();
    const PlayerManager* player = PlayerManager::instance.get();
    if (!game || !game->houseScene || !player) return false;
    if (player->holds(game->houseScene->mainKey.get())) return true;
    return std::ranges::any_of(game->houseScene->usables, [](const Ref<Usable>& usable) {
        const auto* door = dynamic_cast<const Door*>(usable.get());
        return door && door->isOpen;
    });
}

void PlayScreen::placeDotLesson() {
    if (!dotLesson || !dotLesson->isActiveInTree()) return;
    ui::Box& lesson = *dotLesson->get<ui::Box>();
    if (!dotLessonAt_) dotLessonAt_ = lesson.anchoredPosition();
    const GameManager* game = GameManager::instance.get();
    const Ref<Camera> eye = Camera::main();
    std::optional<Rect> key;
    if (game && game->houseScene && game->houseScene->mainKey && eye && !game->houseScene->mainKey->isHeld()) {
        const auto* shaped = dynamic_cast<const Key*>(game->houseScene->mainKey.get());
        key = screenRectOf(shaped && shaped->shape ? *shaped->shape : game->houseScene->mainKey->object(), *eye, true);
    }
    const auto stripAt = [&](Vec2 at) {
        lesson.setAnchoredPosition(at);
        return lesson.screenRect();
    };
    // In its row low in the view, else a row or a few higher, still under the dot, else just over the dot: the first
    // where it covers neither the key that it bids be walked up to nor a door's plaque.
    constexpr float kClear = 16;
    const Vec2 low = *dotLessonAt_;
    const Rect home = stripAt(low);
    if (home.size().y <= 0) return;
    const float perPixel = lesson.rect().size().y / home.size().y;
    const float rowStep = lesson.rect().size().y + kClear * 2;
    const float middle = engine::Screen::size().y / 2 * perPixel;
    std::vector<Vec2> places;
    for (float row = low.y; row + rowStep / 2 < middle - kDot; row += rowStep) places.emplace_back(low.x, row);
    places.emplace_back(low.x, middle + kDot + rowStep / 2);
    for (const Vec2& at : places) {
        const Rect words = stripAt(at).grown(kClear);
        if ((!key || !key->overlaps(words)) && !isOverAPlaque(words)) return;
    }
    stripAt(low);
}

}  // namespace funfair::houseescape
