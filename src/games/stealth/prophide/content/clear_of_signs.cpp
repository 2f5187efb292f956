#include "engine/core/screen.h"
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

/// Slides a part of the screen along its band, off the zones' signs that it would lie over and off `alsoClearOf`, and
/// back when they have moved on: the room's signs stay readable under the screen's headings.
class ClearOfSigns : public Component {
public:
    std::vector<Ref<ui::Box>> alsoClearOf;

private:
    void onLateFrame() override {
        auto box = object().get<ui::Box>();
        if (!box) return;
        if (!rest_) rest_ = box->anchoredPosition();
        box->setAnchoredPosition(*rest_);
        const float wanted = clearShift(*box);
        shift_ += (wanted - shift_) * std::min(1.0f, kGlidePerSecond * Time::delta());
        box->setAnchoredPosition(*rest_ + Vec2(shift_, 0));
    }

    /// Across, from where it rests, to the nearest place where it lies over none of them and stays on the screen.
    float clearShift(const ui::Box& box) {
        Rect whole = box.screenRect();
        for (const Ref<ui::Box>& part : object().getAllInChildren<ui::Box>()) {
            if (!part->object().isActiveInTree()) continue;
            const Rect on = part->screenRect();
            whole = {glm::min(whole.min, on.min), glm::max(whole.max, on.max)};
        }
        std::vector<Rect> others = kit::shownRects(alsoClearOf, kMargin);
        for (const Ref<SignBoard>& sign : signs()) {
            if (!sign->board->isActiveInTree() || (sign->fade && sign->fade->alpha < kReadAlpha)) continue;
            const Rect on = sign->board->get<ui::Box>()->screenRect();
            others.push_back({on.min - kMargin, on.max + kMargin});
        }
        const float width = Screen::size().x;
        std::optional<float> best;
        for (const float way : {-kStep, kStep}) {
            const Rect moved = kit::clearOf(whole, others, {way, 0}, static_cast<int>(width / kStep));
            const float by = moved.min.x - whole.min.x;
            const bool isClear =
                by != 0 || std::ranges::none_of(others, [&](const Rect& other) { return kit::overlaps(whole, other); });
            if (!isClear || moved.min.x < 0 || moved.max.x > width) continue;
            if (!best || std::abs(by) < std::abs(*best)) best = by;
        }
        return best.value_or(0);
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
    float shift_ = 0;
    const ItemMap* map_ = nullptr;
    std::vector<Ref<SignBoard>> signs_;
};

}  // namespace

void keepClearOfSigns(ui::Box& box, std::vector<Ref<ui::Box>> alsoClearOf) {
    box.object().add<ClearOfSigns>().alsoClearOf = std::move(alsoClearOf);
}

}  // namespace funfair::prophide
