#include "games/stealth/babyhide/screens.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/tweens.h"
#include "games/stealth/babyhide/game.h"
#include "games/stealth/babyhide/keys.h"
#include "games/stealth/babyhide/runner.h"
#include "games/stealth/babyhide/sound.h"
#include "shell/level/level_life.h"

namespace funfair::babyhide {
namespace {

const Colour kCaught{1, 0, 0, 1};
/// The last seconds' digits in the half of the second that blinks: light, on the clock's ground flashed red.
const Colour kBlinkedOff{1, 1, 1, 1};
/// Over a toy's feet, from its feet to the top of its head: while any of them shows on the screen, the catch is seen.
constexpr std::array kToyHeights{0.1f, 0.8f, 1.5f};
/// How far in from the screen's edge a point has to be for the toy there to be seen.
constexpr float kSeenInside = 30;
/// The mark for a catch out of view, halfway in from the screen's edge, and its height as a share of the screen's:
/// over the middle of the edge, where a turn sign stands, and under the clock and the line that tells the catch.
constexpr float kCaughtAsideInset = 140;
constexpr float kCaughtAsideHeight = 0.63f;
constexpr float kCaughtAsideSwell = 0.25f;
/// The step it slides by.
constexpr float kCaughtAsideStep = 12;
constexpr float kCaughtAsideSwellSeconds = 0.3f;
constexpr float kCaughtAsideFadeSeconds = 0.15f;
/// A turn of the view this far, either way, takes the mark off.
constexpr float kCaughtAsideTurnDegrees = 20;

}  // namespace

void Screens::onFirstFrame() {
    stickHolder->setActive(false);
    playButton->onClick.add(this, &Screens::onPlay);
    tutorialNextButton->onClick.add(this, &Screens::nextTutorialPage);
}

void Screens::onPlay() {
    GameController& game = *GameController::instance;
    if (!LevelLife::instance->isReady()) return;
    game.play();
    playButton->object().setActive(false);
    aimDot->setActive(true);
    stickHolder->setActive(true);
    showTutorial();
    if (hint) hint->setActive(!isTutorialOpen());
}

void Screens::onLateFrame() {
    showFaces();
    // Once the level is decided the stick is gone: its hand, left pointing at where it stood, said to walk on.
    if (hint && hint->isActive() && LevelLife::instance && LevelLife::instance->isDecided()) hint->setActive(false);
}

void Screens::showTutorial() {
    if (Keys::showTutorial.get() != 0) {
        tutorialPanel->setActive(false);
        return;
    }
    showTutorialFaces();
    tutorialPanel->setActive(true);
    Keys::showTutorial.set(1);
}

void Screens::showTutorialFaces() {
    const GameController& game = *GameController::instance;
    std::vector<int> looks;
    if (game.mapManager->currentMap) {
        for (const Ref<Runner>& runner : game.mapManager->currentMap->runners) {
            if (runner) looks.push_back(runner->variant());
        }
    }
    for (std::size_t i = 0; i < tutorialFaces.size(); ++i) {
        if (!tutorialFaces[i]) continue;
        Object& slot = *tutorialFaces[i]->object().parent();
        slot.setActive(i < looks.size());
        if (i < looks.size() && !faces.empty()) {
            tutorialFaces[i]->sprite = faces[static_cast<std::size_t>(looks[i]) % faces.size()];
        }
    }
}

void Screens::nextTutorialPage() {
    tutorialNextButton->object().setActive(false);
    tutorialSecondPage->setActive(true);
}

void Screens::resetSkulls() {
    slotLooks_.clear();
    isAnyCaught_ = false;
    const GameController& game = *GameController::instance;
    const int count = game.mapManager->currentMap ? game.mapManager->currentMap->runnersLeft : 0;
    for (int i = 0; i < count; ++i) {
        Object& skull = instantiate(skullTemplate, skullRow);
        const Ref<Object> ground = skull.find("Ground");
        skulls.emplace_back(ground ? ground->get<ui::Image>() : skull.getInChildren<ui::Image>());
    }
}

void Screens::updateSkulls(int caughtLook) {
    const MapController& map = *GameController::instance->mapManager->currentMap;
    showFaces();
    // The count drops after this call: those caught before it fill the first places.
    const auto first = static_cast<std::size_t>(std::max(static_cast<int>(skulls.size()) - map.runnersLeft, 0));
    if (caughtLook >= 0 && first < slotLooks_.size()) {
        const auto at =
            std::find(slotLooks_.begin() + static_cast<std::ptrdiff_t>(first), slotLooks_.end(), caughtLook);
        if (at != slotLooks_.end()) std::iter_swap(at, slotLooks_.begin() + static_cast<std::ptrdiff_t>(first));
    }
    isAnyCaught_ = true;
    const int last = std::min(static_cast<int>(skulls.size()) - map.runnersLeft, static_cast<int>(skulls.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        if (skulls[i]) skulls[i]->colour = kCaught;
    }
    // The count drops after this call: the toy being caught is still counted as free.
    if (!catchLine) return;
    // The line tells how many are caught in all, as the faces do: a count of the catches in a row read as a total
    // that fell short of the ticked faces.
    sayingCaught_ = run(sayCaught(static_cast<int>(skulls.size()) - map.runnersLeft + 1, map.runnersLeft - 1));
}

void Screens::showFaces() {
    const GameController* game = GameController::instance.get();
    if (!game || !game->mapManager || !game->mapManager->currentMap || faces.empty()) return;
    if (!isAnyCaught_ || slotLooks_.size() != skulls.size()) {
        slotLooks_.clear();
        for (const Ref<Runner>& runner : game->mapManager->currentMap->runners) {
            if (runner) slotLooks_.push_back(runner->variant());
        }
    }
    const std::vector<int>& looks = slotLooks_;
    for (std::size_t i = 0; i < skulls.size(); ++i) {
        if (!skulls[i]) continue;
        Object& slot = *skulls[i]->object().parent();
        const int look = i < looks.size() ? looks[i] : 0;
        const bool isCaught = skulls[i]->colour == kCaught;
        // A caught toy's face keeps its own colours on its cream backing, inside the red ring and under its tick, so
        // that each one caught is plainly its own and the ones left stand out by their plain rims.
        if (const Ref<Object> face = slot.find("Face"))
            face->get<ui::Image>()->sprite = faces[static_cast<std::size_t>(look) % faces.size()];
        // And ticked as well as red: red alone may read as a warning, not as one done.
        if (const Ref<Object> tick = slot.find("Tick")) {
            if (tick->isActive() != isCaught) tick->setActive(isCaught);
        }
    }
}

Routine Screens::sayCaught(int caught, int left) {
    // In digits, as the count of those left is.
    const std::string got = fmt::format("GOT {}!", caught);
    catchLine->text = left <= 0   ? std::string("GOT THEM ALL!")
                      : left == 1 ? fmt::format("{} 1 TOY LEFT", got)
                                  : fmt::format("{} {} TOYS LEFT", got, left);
    Object& line = *catchLine->object().parent();
    line.setActive(true);
    // It fades in at its own size: one that swelled in from smaller was seen, a moment after a catch, as a smaller
    // line than the one before.
    if (const Ref<ui::Group> fade = line.get<ui::Group>()) {
        fade->alpha = 0;
        tween::alpha(*fade, 1.0f, kCatchLineFadeSeconds);
    }
    co_await seconds(kCatchLineSeconds);
    line.setActive(false);
}

void Screens::tellCaughtAside(Vec3 place, int look) {
    if (!eye || !caughtAside) return;
    // The last catch wins, before it is counted: "GOT THEM ALL!" and the win's panel tell it, and a mark at the edge,
    // its own or one still there for the catch before, stood over them.
    const GameController* game = GameController::instance.get();
    const MapController* map = game && game->mapManager ? game->mapManager->currentMap.get() : nullptr;
    if (map && map->runnersLeft <= 1) {
        showingCaughtAside_.stop();
        caughtAside->object().setActive(false);
        return;
    }
    const Vec2 size = Screen::size();
    const bool isInView = std::ranges::any_of(kToyHeights, [&](float height) {
        const Vec3 seen = eye->worldToScreen(place + Vec3(0, height, 0));
        return seen.z > 0 && seen.x >= kSeenInside && seen.x <= size.x - kSeenInside && seen.y >= kSeenInside &&
               seen.y <= size.y - kSeenInside;
    });
    if (isInView) return;
    // On the side that it stood, as seen from above: one straight behind by the side it is nearer.
    const Vec3 towards = place - eye->object().position();
    const float side = glm::dot(towards, maths::flat(eye->object().right())) < 0 ? -1.0f : 1.0f;
    Vec2 at{side < 0 ? kCaughtAsideInset : size.x - kCaughtAsideInset, size.y * kCaughtAsideHeight};
    // Up or down its edge, the least way, clear of the clock, the counter, the stick and the signs as they stand.
    const std::vector<Rect> others = caughtAsideKeepsClearOf ? caughtAsideKeepsClearOf() : std::vector<Rect>{};
    const Vec2 half = caughtAside->size() / 2.0f;
    const auto coverAt = [&](Vec2 middle) { return Rect{middle - half, middle + half}; };
    const auto isClear = [&](Vec2 middle) {
        return std::ranges::none_of(others, [&](const Rect& other) { return coverAt(middle).overlaps(other); });
    };
    const float lowest = half.y, highest = size.y - half.y;
    for (float slid = 0; slid <= size.y; slid += kCaughtAsideStep) {
        const auto clear = [&] {
            for (const float way : {1.0f, -1.0f}) {
                const Vec2 tried = at + Vec2(0, way * slid);
                if (tried.y >= lowest && tried.y <= highest && isClear(tried)) return std::optional<Vec2>(tried);
            }
            return std::optional<Vec2>();
        }();
        if (clear) {
            at = *clear;
            break;
        }
    }
    caughtAside->setAnchors(at / size, at / size);
    if (caughtAsideFace && !faces.empty())
        caughtAsideFace->sprite = faces[static_cast<std::size_t>(look) % faces.size()];
    showingCaughtAside_ = run(showCaughtAside());
}

Routine Screens::showCaughtAside() {
    Object& mark = caughtAside->object();
    mark.setActive(true);
    const Ref<ui::Group> fade = mark.get<ui::Group>();
    if (fade) fade->alpha = 1;
    mark.setLocalScale(Vec3(1 + kCaughtAsideSwell));
    tween::scale(mark, Vec3(1), kCaughtAsideSwellSeconds);
    // It tells a catch done, not a way to go: once the view turns from where it was when the toy was caught, the edge
    // it stands on no longer holds the toy's side, and a mark still there read as "a toy is this way".
    const auto facing = [this] { return glm::normalize(maths::flat(eye->object().forward()) + Vec3(0, 0, 1e-4f)); };
    const Vec3 first = facing();
    const float turned = std::cos(glm::radians(kCaughtAsideTurnDegrees));
    float shown = 0;
    while (shown < kCaughtAsideSeconds && eye && glm::dot(first, facing()) > turned) {
        co_await nextFrame();
        shown += Time::delta();
    }
    if (fade) co_await tween::alpha(*fade, 0.0f, kCaughtAsideFadeSeconds);
    mark.setActive(false);
}

std::string Screens::timeOf(int time) {
    const int minutes = time / 60;
    const int rest = time % 60;
    const char* separator = rest > 9 ? ":" : ":0";
    return time >= 600 ? fmt::format("{}{}{}", minutes, separator, rest)
                       : fmt::format("0{}{}{}", minutes, separator, rest);
}

void Screens::updateTime(int time) {
    if (time <= kHurrySeconds) {
        const SoundManager& sound = *GameController::instance->soundManager;
        GameController::instance->soundManager->playEffect(sound.timeOutSound);
        timeText->object().setActive(true);
        timeText->colour = kCaught;
        isTimeBlinkedOff_ = false;
        // The last five seconds blink; the time run out is the end of the count, not a sixth blink, and stays shown
        // as 00:00 in red until the loss is told.
        if (time > 0) {
            blinking_ = run(blink());
        } else {
            blinking_.stop();
        }
    }
    timeText->text = timeOf(time);
}

Routine Screens::blink() {
    co_await seconds(kBlinkSeconds);
    // The blink turns the digits light on a red ground rather than hide them: digits that went out half of each of
    // the last seconds read as the clock vanishing just when the time matters most.
    timeText->colour = kBlinkedOff;
    isTimeBlinkedOff_ = true;
}

void TutorialSecondPage::onFrame() {
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began) {
            tutorialPanel->setActive(false);
            return;
        }
    }
}

Routine PlayButtonPulse::pulse() {
    while (true) {
        co_await tween::scale(object(), Vec3(kLarge), 0.5f);
        co_await tween::scale(object(), Vec3(kSmall), 0.8f);
    }
}

}  // namespace funfair::babyhide
