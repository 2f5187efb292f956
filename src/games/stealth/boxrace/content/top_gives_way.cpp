#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "games/stealth/boxrace/content/guides.h"
#include "games/stealth/boxrace/content/on_screen.h"
#include "shell/root/shell_ui.h"

namespace funfair::boxrace {
namespace {

/// The home button, shell's own, eases to its alpha at this rate, each second.
constexpr float kHomeRate = 10;
/// Where the warning may step to off the boss, from where it rests, in the order tried: down under it, and further
/// down, then aside to the left under the counts, then further down still. The minimap stands to its right.
constexpr Vec2 kWarningSteps[] = {{0, 0}, {0, -130}, {0, -260}, {-480, 0}, {-480, -130}, {0, -390}};

/// The words within `piece` keep their strength while it fades through `fades`: they still read.
void keepWordsWhole(Object& piece, const Ref<ui::Group>& fades) {
    for (const Ref<ui::Label>& words : piece.getAllInChildren<ui::Label>()) {
        Object& at = words->object();
        if (&at == &piece) continue;
        const Ref<ui::Group> own = at.get<ui::Group>() ? at.get<ui::Group>() : Ref<ui::Group>(at.add<ui::Group>());
        own->unfadedBy = fades;
    }
}

/// The shell's home button gives way as the pieces beside it do: it answers a press all the same, and is drawn solid
/// again once the game goes.
class HomeGivesWay : public Component {
public:
    Ref<Camera> camera;
    std::function<std::vector<Rect>()> outlines;

private:
    float alpha_ = 1;

    void onLateFrame() override {
        ShellUi* shell = ShellUi::instance.get();
        if (!shell || !shell->homeButton || !camera) return;
        const Rect home = shell->homeButton->box().screenRect();
        bool isOver = std::ranges::any_of(outlines(), [&](const Rect& figure) { return home.overlaps(figure); });
        for (const Vec3& place : patchEdge()) {
            const Vec3 seen = camera->worldToScreen(place);
            isOver = isOver || (seen.z > 0 && home.contains(Vec2(seen)));
        }
        const float wanted = isOver ? kTopGivesWayAlpha : 1.0f;
        alpha_ += (wanted - alpha_) * std::min(kHomeRate * Time::unscaledDelta(), 1.0f);
        shell->setHomeAlpha(alpha_);
    }

    void onDestroy() override {
        if (ShellUi* shell = ShellUi::instance.get(); shell && shell->homeButton) shell->setHomeAlpha(1);
    }
};

/// The warning steps off the boss's figure, and off the player's, down or aside, rather than stand over what it warns
/// of; back where it rests once the boss has moved off. Each step is kept in from the screen's edges, so that it stands
/// whole on the screen, the round that points the way at its left end too: stepped aside under the counts, that round
/// and the start of its words stood cut by the screen's left edge.
class StepsOffTheBoss : public Component {
public:
    std::function<std::vector<Rect>()> figures;
    Vec2 rest{0};

private:
    /// The plate and whatever shows of it, such as the round at its end.
    Rect whole() const {
        Rect all = object().get<ui::Box>()->screenRect();
        for (const Ref<ui::Box>& part : object().getAllInChildren<ui::Box>()) {
            if (!part->object().isActiveInTree()) continue;
            const Rect shown = part->screenRect();
            all = {glm::min(all.min, shown.min), glm::max(all.max, shown.max)};
        }
        return all;
    }

    void onLateFrame() override {
        ui::Box& box = *object().get<ui::Box>();
        const std::vector<Rect> shown = figures();
        const Rect now = whole();
        const Rect screen{Vec2(0), Screen::size()};
        const Vec2 back = rest - box.anchoredPosition();
        for (const Vec2& wanted : kWarningSteps) {
            const Rect from{now.min + back + wanted, now.max + back + wanted};
            const Vec2 step =
                wanted + glm::max(screen.min - from.min, Vec2(0)) - glm::max(from.max - screen.max, Vec2(0));
            const Rect at{now.min + back + step, now.max + back + step};
            if (std::ranges::none_of(shown, [&](const Rect& figure) { return at.overlaps(figure); })) {
                box.setAnchoredPosition(rest + step);
                return;
            }
        }
        box.setAnchoredPosition(rest);
    }
};

}  // namespace

void Guides::addTopGivingWay() {
    // Where the boss's figure or its patch's taped edge lies under a piece along the top, the piece gives way, as HIDE
    // does, and its words still read: the clock, the counts and the rest stood whole over a boss that the warning said
    // was near, and a newcomer looked for what could catch them and did not find it.
    for (const Ref<ui::Box>& piece : top) {
        if (!piece || &piece->object() == &*screens.dangerMark || !piece->object().parent()) continue;
        // The counts' captions hang within their pills, which give way for them.
        if (piece->object().parent()->get<kit::GivesWay>()) continue;
        if (piece->object().get<kit::GivesWay>()) continue;
        kit::GivesWay& way = givesWayToo(piece->object(), patchEdge, kTopGivesWayAlpha);
        // And over a box lying on the floor, as the stick does: a newcomer after a box at the far end of a room found
        // it under the clock or a count.
        way.outlines = bossAndBoxes();
        // The minimap's key is a legend, read once: its words go faint with its plate, where alone over the rooms
        // they floated, unreadable, with nothing under them.
        if (&piece->object() == &*minimap.key) continue;
        keepWordsWhole(piece->object(), way.group);
    }
    auto& home = hud.object().add<HomeGivesWay>();
    home.camera = camera;
    home.outlines = bossAndBoxes();

    auto& steps = screens.dangerMark->add<StepsOffTheBoss>();
    steps.rest = screens.dangerMark->get<ui::Box>()->anchoredPosition();
    steps.figures = [bossFigure = bossFigure, camera = camera, game = Ref<GameManager>(game)] {
        std::vector<Rect> figures = bossFigure();
        for (const Rect& player : playerShows(camera, game)) figures.push_back(player);
        return figures;
    };
}

}  // namespace funfair::boxrace
