#include "engine/core/screen.h"
#include "games/stealth/boxrace/content/guides.h"
#include "kit/widgets/keep_clear.h"
#include "shell/content/controls.h"

namespace funfair::boxrace {
namespace {

/// Boxes within this of the player that a piece of the HUD covers are ringed.
constexpr float kBoxRingReach = 16;

/// A figure of the world as it stands: its feet, and half its breadth and its height.
struct Standing {
    Vec3 feet;
    float halfBreadth, height;
};

/// A ring round each figure of the world that a piece of the HUD or the stick stands over: faded, those pieces still
/// hid what the player had to see. The rings are made as they are needed, and hidden while not.
class CoveredRings : public Component {
public:
    Ref<Camera> camera;
    /// The figures to be seen, while they are.
    std::function<std::vector<Standing>()> figures;
    /// Makes one more ring in the box given.
    std::function<ui::Box&(ui::Parent)> makeRing;
    /// What they show over.
    std::vector<Ref<ui::Box>> pieces;
    /// What they never stand over: a figure whose ring would cover one of these gets none.
    std::vector<Ref<ui::Box>> keepsOff;
    /// What they never stand over either while the player is out in the open, but may while it hides.
    std::vector<Ref<ui::Box>> keepsOffInTheOpen;
    /// A figure whose ring the screen's edge would cut gets none: cut, it read as a stray piece over the buttons.
    bool isWholeOnScreen = false;

private:
    static constexpr float kMargin = 14;

    void onLateFrame() override {
        const std::vector<Rect> shown = kit::shownRects(pieces);
        std::vector<Rect> kept = kit::shownRects(keepsOff);
        std::size_t used = 0;
        const GameManager* game = GameManager::instance.get();
        if (!(game && game->player && game->player->isHidden)) {
            for (const Rect& piece : kit::shownRects(keepsOffInTheOpen)) kept.push_back(piece);
        }
        const bool isOn = game && camera && game->isStartGame && !game->isOver() && !game->isPaused;
        for (const Standing& figure : isOn ? figures() : std::vector<Standing>{}) {
            const std::optional<Rect> drawn = onScreen(figure);
            if (!drawn || std::ranges::none_of(shown, [&](const Rect& piece) { return piece.overlaps(*drawn); }) ||
                std::ranges::any_of(kept, [&](const Rect& piece) { return piece.overlaps(*drawn); })) {
                continue;
            }
            const Vec2 half(std::max(drawn->size().x, drawn->size().y) / 2);
            const Rect screen{Vec2(0), Screen::size()};
            if (isWholeOnScreen &&
                !(screen.contains(drawn->centre() - half) && screen.contains(drawn->centre() + half))) {
                continue;
            }
            ui::Box& ring = ringAt(used++);
            ring.object().setActive(true);
            const Vec2 anchor = drawn->centre() / Screen::size();
            ring.setAnchors(anchor, anchor);
            // Round, about the figure's middle: a rectangle round it read as a selection, not as "here it is".
            ring.setSize(Vec2(std::max(drawn->size().x, drawn->size().y)));
            ring.setAnchoredPosition({});
        }
        for (std::size_t i = used; i < object().children().size(); ++i) object().children()[i]->setActive(false);
    }

    ui::Box& ringAt(std::size_t index) {
        while (object().children().size() <= index) makeRing(*object().get<ui::Box>()).object().setActive(false);
        return *object().children()[index]->get<ui::Box>();
    }

    /// Where the figure stands on the screen, from its feet to its head and side to side, if all of it is ahead.
    std::optional<Rect> onScreen(const Standing& figure) const {
        const Vec3 across = maths::normalised(maths::flat(camera->object().right())) * figure.halfBreadth;
        const Vec3 up(0, figure.height, 0);
        std::optional<Rect> drawn;
        for (const Vec3& corner :
             {figure.feet - across, figure.feet + across, figure.feet - across + up, figure.feet + across + up}) {
            const Vec3 seen = camera->worldToScreen(corner);
            if (seen.z <= 0) return {};
            const Vec2 at(seen);
            drawn = drawn ? Rect{glm::min(drawn->min, at), glm::max(drawn->max, at)} : Rect{at, at};
        }
        if (!drawn->overlaps(Rect{Vec2(0), Screen::size()})) return {};
        return Rect{drawn->min - Vec2(kMargin), drawn->max + Vec2(kMargin)};
    }
};

/// A round ring of three lines, rimmed in ink so that it reads over the light buttons and the floor alike.
ui::Box& rimmedRing(ui::Parent parent, Colour colour) {
    ui::Box& ring = ui::panel(parent, ui::anchored({0, 0}), colours::clear,
                              {.radius = ui::kRound, .outline = 16, .outlineColour = palette::ink})
                        .box();
    ui::panel(ring, ui::fill(3), colours::clear, {.radius = ui::kRound, .outline = 10, .outlineColour = colour});
    ui::panel(ring, ui::fill(13), colours::clear,
              {.radius = ui::kRound, .outline = 3, .outlineColour = palette::white});
    return ring;
}

}  // namespace

void Guides::addRings() {
    // The buttons stand whole over the boss, HIDE above all, which the player wants just then: where the boss near by
    // stands under HIDE or FIND A BOX, a ring round it stands over them, red and white as all that hurts is; and a
    // sunny one round each box near the player that HIDE covers. The stick and LOOK fade over a box instead, and no
    // ring crosses the stick, nor a box's LOOK: a ring over the stick read as one more thing on the thumb. Made after
    // them, the rings are drawn on top.
    addBossRing();
    addBoxRings();
}

void Guides::addBossRing() const {
    const Joystick& stick = *game.inputHandle->joystick;
    auto& bossRing = ui::box(hud, "BossOutline", ui::fill()).object().add<CoveredRings>();
    bossRing.camera = camera;
    bossRing.pieces = fixtures;
    // Never over the minimap, whose marks it crossed: under it the arrow points to the boss.
    bossRing.keepsOff = screens.readOverTheBoss;
    // Nor over the warning, the clock or the counts, whose words and figures it crossed: they give way, and the boss
    // shows through them.
    bossRing.keepsOff.insert(bossRing.keepsOff.end(), top.begin(), top.end());
    // The box carried and its caption it crosses only while the player hides: a boss close by, behind HIDDEN and COME
    // OUT, reaches up behind them, and with no ring there it could not be seen at all, just when the player waits for
    // it to go; out in the open, the arrow points to a boss under them.
    const std::vector<Ref<ui::Box>> carried{screens.icon->object().parent()->get<ui::Box>(),
                                            screens.secondSlot->get<ui::Box>(),
                                            screens.carryingCaption->get<ui::Box>()};
    std::erase_if(bossRing.keepsOff,
                  [&](const Ref<ui::Box>& piece) { return std::ranges::find(carried, piece) != carried.end(); });
    bossRing.keepsOffInTheOpen = carried;
    // LOOK, beside HIDE, it may cross: a boss under HIDE stands under LOOK's side as well.
    bossRing.keepsOff.insert(bossRing.keepsOff.end(), {stick.background, stick.restMark});
    addHomeButton(bossRing.keepsOff);
    bossRing.makeRing = [](ui::Parent parent) -> ui::Box& { return rimmedRing(parent, palette::coral); };
    bossRing.figures = [game = Ref<GameManager>(game)] {
        const LevelManager* level = LevelManager::instance.get();
        const Boss* boss = level ? level->currentBoss.get() : nullptr;
        if (!boss || !game) return std::vector<Standing>{};
        const Vec3 feet = boss->object().position();
        if (maths::flatDistance(feet, game->player->object().position()) >= Hud::kRingedReach)
            return std::vector<Standing>{};
        // Arms, ears and aerial and all.
        return std::vector<Standing>{{feet, 1.8f, 4.4f}};
    };
    bossRing.makeRing(*bossRing.object().get<ui::Box>()).object().setActive(false);
}

void Guides::addBoxRings() const {
    const Joystick& stick = *game.inputHandle->joystick;
    auto& boxRings = ui::box(hud, "BoxOutlines", ui::fill()).object().add<CoveredRings>();
    boxRings.camera = camera;
    // A box near the player hides under the controls low down: there its ring shows over them. The clock, the counts
    // and the minimap along the top it never covers, where its gold rings were drawn over the time and the map.
    boxRings.pieces = {game.inputHandle->hideButton->box(), screens.findBoxButton->box(),
                       screens.hiddenMark->get<ui::Box>(), screens.hideCaption->box()};
    boxRings.keepsOff = {screens.clockGroup->get<ui::Box>(), screens.teamCounter->object().parent()->get<ui::Box>(),
                         screens.boxGroup->get<ui::Box>(),   minimap.playerDot->parent()->get<ui::Box>(),
                         minimap.key->get<ui::Box>(),        screens.dangerMark->get<ui::Box>()};
    // Nor the controls that fade over a box instead.
    boxRings.keepsOff.insert(boxRings.keepsOff.end(),
                             {stick.background, stick.restMark, screens.lookSign->get<ui::Box>()});
    addHomeButton(boxRings.keepsOff);
    boxRings.isWholeOnScreen = true;
    boxRings.makeRing = [](ui::Parent parent) -> ui::Box& { return rimmedRing(parent, palette::sun); };
    boxRings.figures = [game = Ref<GameManager>(game)] {
        std::vector<Standing> boxes;
        const LevelManager* level = LevelManager::instance.get();
        if (!game || !level || !level->currentMap) return boxes;
        const Vec3 player = game->player->object().position();
        for (const Ref<MysteryBox>& box : level->currentMap->boxes) {
            // Its object stands at its middle.
            const Vec3 feet = box->object().position() - Vec3(0, kBoxSide / 2, 0);
            if (maths::flatDistance(feet, player) < kBoxRingReach) boxes.push_back({feet, kBoxSide * 0.6f, kBoxSide});
        }
        return boxes;
    };
}

}  // namespace funfair::boxrace
