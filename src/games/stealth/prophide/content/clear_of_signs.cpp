#include "engine/core/screen.h"
#include "engine/tween/motion.h"
#include "engine/ui/box.h"
#include "games/stealth/prophide/content/parts.h"
#include "games/stealth/prophide/level_controller.h"
#include "games/stealth/prophide/sign_board.h"
#include "kit/widgets/keep_clear.h"

namespace funfair::prophide {
namespace {

/// A sign fainter than this is not read, and need not be kept clear of.
constexpr float kReadAlpha = 0.5f;
constexpr float kStep = 20, kMargin = 12;
/// How quickly it glides to where it is clear, as a share of the way each second.
constexpr float kGlidePerSecond = 10;

/// Slides a part of the screen, along its band or up and down, off the zones' signs that it would lie over and off
/// `alsoClearOf`, and back when they have moved on: the room's signs stay readable under the screen's headings.
class ClearOfSigns : public Component {
public:
    std::vector<Ref<ui::Box>> alsoClearOf;
    std::function<std::vector<Rect>()> alsoClearOfShown;
    Slide slide = Slide::Across;

private:
    void onEnable() override { isFresh_ = true; }
    void onLateFrame() override {
        auto box = object().get<ui::Box>();
        if (!box) return;
        if (!rest_) rest_ = box->anchoredPosition();
        box->setAnchoredPosition(*rest_);
        const Vec2 wanted = clearShift(*box);
        // Where it comes up it stands clear at once; once up, it glides.
        Vec2 next = isFresh_ ? wanted : shift_ + (wanted - shift_) * std::min(1.0f, kGlidePerSecond * Time::delta());
        isFresh_ = false;
        if (next != wanted) {
            // A glide that the turning camera would carry over a sign jumps clear instead.
            box->setAnchoredPosition(*rest_ + next);
            if (clearShift(*box) != Vec2(0)) next = wanted;
        }
        shift_ = next;
        box->setAnchoredPosition(*rest_ + shift_);
    }

    std::vector<Vec2> ways() const {
        switch (slide) {
            case Slide::Across: return {{-kStep, 0}, {kStep, 0}};
            case Slide::AcrossOrDown: return {{-kStep, 0}, {kStep, 0}, {0, -kStep}};
            case Slide::UpOrDown: return {{0, kStep}, {0, -kStep}};
        }
        return {};
    }

    /// From where it rests, to the nearest place where it lies over none of them and stays on the screen.
    Vec2 clearShift(const ui::Box& box) {
        Rect whole = box.screenRect();
        for (const Ref<ui::Box>& part : object().getAllInChildren<ui::Box>()) {
            if (!part->object().isActiveInTree()) continue;
            const Rect on = part->screenRect();
            whole = {glm::min(whole.min, on.min), glm::max(whole.max, on.max)};
        }
        std::vector<Rect> others = kit::shownRects(alsoClearOf, kMargin);
        if (alsoClearOfShown) {
            for (const Rect& on : alsoClearOfShown()) others.push_back({on.min - kMargin, on.max + kMargin});
        }
        for (const Ref<SignBoard>& sign : signs()) {
            // One faded only under the seek's words is still kept clear of where it can be, to show it again.
            const bool isFaded = sign->fade && sign->fade->alpha < kReadAlpha && !sign->isUnderWords();
            if (!sign->board->isActiveInTree() || isFaded) continue;
            const Rect on = sign->board->get<ui::Box>()->screenRect();
            others.push_back({on.min - kMargin, on.max + kMargin});
        }
        if (std::ranges::none_of(others, [&](const Rect& other) { return kit::overlaps(whole, other); })) return {};
        const Vec2 size = Screen::size();
        std::optional<Vec2> best;
        for (const Vec2& way : ways()) {
            const Rect moved = kit::clearOf(whole, others, way, static_cast<int>(std::max(size.x, size.y) / kStep));
            const Vec2 by = moved.min - whole.min;
            if (by == Vec2(0) || moved.min.x < 0 || moved.max.x > size.x || moved.min.y < 0 || moved.max.y > size.y)
                continue;
            if (!best || glm::length(by) < glm::length(*best)) best = by;
        }
        return best.value_or(Vec2(0));
    }

    const std::vector<Ref<SignBoard>>& signs() {
        const GameManager* game = GameManager::instance.get();
        const ItemMap* map = game && game->levelController ? game->levelController->itemMap.get() : nullptr;
        if (map != map_) {
            map_ = map;
            signs_ = map ? map->object().getAllInChildren<SignBoard>(Search::IncludeInactive)
                         : std::vector<Ref<SignBoard>>{};
        }
        return signs_;
    }

    std::optional<Vec2> rest_;
    Vec2 shift_{0};
    bool isFresh_ = true;
    const ItemMap* map_ = nullptr;
    std::vector<Ref<SignBoard>> signs_;
};

/// Before the arrows at the screen's edge are placed, gives them the boards of the room's signs that show, with
/// what they keep clear of besides, so that each arrow slides off a sign rather than cover the start of its name.
class ArrowsClearOfSigns : public Component {
public:
    Ref<kit::EdgeMarkers> arrows;
    std::vector<Ref<ui::Box>> alsoClearOf;

private:
    void onFrame() override {
        if (!arrows) return;
        const GameManager* game = GameManager::instance.get();
        const ItemMap* map = game && game->levelController ? game->levelController->itemMap.get() : nullptr;
        std::vector<Ref<ui::Box>> clearOf = alsoClearOf;
        if (map) {
            // Every board that shows, faded or not: one faded as the player passes comes back whole where it stands.
            for (const Ref<SignBoard>& sign : map->object().getAllInChildren<SignBoard>()) {
                if (const auto board = sign->board->get<ui::Box>()) clearOf.push_back(board);
            }
        }
        arrows->keepClearOf = std::move(clearOf);
    }
};

/// While it is shown, swells the room's signs one after another, so that the wait while the toys come in is spent
/// reading where each kind of toy hides.
class SignsInTurn : public Component {
private:
    void onEnable() override {
        wait_ = kFirstSeconds;
        next_ = 0;
    }
    void onFrame() override {
        wait_ -= Time::delta();
        if (wait_ > 0) return;
        wait_ = kEverySeconds;
        const GameManager* game = GameManager::instance.get();
        const ItemMap* map = game && game->levelController ? game->levelController->itemMap.get() : nullptr;
        if (!map) return;
        const auto signs = map->object().getAllInChildren<SignBoard>();
        std::vector<Ref<SignBoard>> shown;
        for (const Ref<SignBoard>& sign : signs) {
            if (sign->board->isActiveInTree()) shown.push_back(sign);
        }
        if (shown.empty()) return;
        tween::punchScale(shown[next_++ % shown.size()]->object(), Vec3(0.15f), 0.6f);
    }

    static constexpr float kFirstSeconds = 1.5f, kEverySeconds = 1;
    float wait_ = 0;
    std::size_t next_ = 0;
};

}  // namespace

void swellSignsInTurn(Object& whileShown) {
    whileShown.add<SignsInTurn>();
}

void keepArrowsClearOfSigns(kit::EdgeMarkers& arrows) {
    auto& clear = arrows.object().add<ArrowsClearOfSigns>();
    clear.arrows = arrows;
    clear.alsoClearOf = arrows.keepClearOf;
}

void keepClearOfSigns(ui::Box& box, std::vector<Ref<ui::Box>> alsoClearOf, Slide slide,
                      std::function<std::vector<Rect>()> alsoClearOfShown) {
    auto& clear = box.object().add<ClearOfSigns>();
    clear.alsoClearOf = std::move(alsoClearOf);
    clear.alsoClearOfShown = std::move(alsoClearOfShown);
    clear.slide = slide;
}

}  // namespace funfair::prophide
