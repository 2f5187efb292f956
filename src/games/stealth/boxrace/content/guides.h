#pragma once

#include "engine/render/camera.h"
#include "games/stealth/boxrace/content/parts.h"
#include "kit/widgets/edge_markers.h"
#include "kit/widgets/gives_way.h"
#include "kit/widgets/screen_tag.h"

namespace funfair::boxrace {

/// The plates and icons along the top, and the countdown's, over the boss or its patch's edge: faint enough that the
/// boss reads through them, while their words keep their strength.
inline constexpr float kTopGivesWayAlpha = 0.25f;

/// The guides over the rooms: the green area's sign, the boss's arrow with the glow at the screen's edge, what gives
/// way over the boss, the player, the boxes and the green area, the rings round what a button covers, and the tags
/// over the player, a wardrobe and the boss. Each step makes one guide, in the order that `addGuides` calls them: a
/// guide keeps clear of those made before it, and what is made later is drawn above.
class Guides {
public:
    Guides(GameManager& game, ui::Parent hud, Hud& screens, const MiniMapCamera& minimap);

    /// BOXES HERE over the green area (guide_tags.cpp).
    void addSign();
    /// The arrow round the player that points at the boss, the glow at the screen's edge on its side, and the lesson
    /// standing aside where the arrow finds no room (boss_arrow.cpp).
    void addArrow();
    /// The way to the boss on the warning, while the arrow points to it out of sight (boss_arrow.cpp).
    void addWarningPointer();
    /// What gives way over the boss, the player, the boxes, the doorways and the green area: the news, the sign, the
    /// stick, LOOK, HIDE, HIDDEN and what is carried (guide_fades.cpp).
    void addFades();
    /// The pieces along the top, which give way over the boss's figure, its patch's taped edge and the boxes lying on
    /// the floor, their words whole, and the warning, which steps off the boss (top_gives_way.cpp).
    void addTopGivingWay();
    /// The rings round the boss and the boxes that a button covers (covered_rings.cpp).
    void addRings();
    /// FAST, YOU, the wardrobe's hint and the boss's tag, none over another nor over the arrow (guide_tags.cpp).
    void addTags();
    /// The guides and the minimap under the panels and their dimming (guides.cpp).
    void layUnderThePanels();

    GameManager& game;
    ui::Parent hud;
    Hud& screens;
    const MiniMapCamera& minimap;
    Ref<Camera> camera;
    /// What the sign and the boss's arrow never cover: the buttons, and what the HUD shows round the edge.
    std::vector<Ref<ui::Box>> fixtures;
    /// What the sign, the wardrobe's hint and the boss's tag keep clear of: the fixtures, the level's title and the
    /// countdown.
    std::vector<Ref<ui::Box>> signKeepsClearOf;
    /// The pieces along the top that give way over the boss, which no ring round it crosses: the boss shows through
    /// them.
    std::vector<Ref<ui::Box>> top;
    /// The pieces the tags keep a wide berth of, and the player's figure.
    std::function<std::vector<Rect>()> keptClear;
    /// The boss's middle, while it hunts.
    std::function<std::optional<Vec3>()> boss;
    /// The boss's figure on the screen from the countdown on, which all that stands over the rooms gives way to.
    std::function<std::vector<Rect>()> bossFigure;
    /// Made by the steps, for those after them.
    kit::ScreenTag* sign = nullptr;
    kit::EdgeMarkers* arrows = nullptr;
    kit::ScreenTag* fast = nullptr;
    kit::ScreenTag* you = nullptr;
    kit::ScreenTag* wardrobeHint = nullptr;
    kit::ScreenTag* bossTag = nullptr;
    kit::ScreenTag* boxTaken = nullptr;

private:
    /// How a tag over the rooms (the sign, the wardrobe's hint) of `size` and `colour` keeps clear of the buttons, the
    /// top, the news and the screen's edge.
    kit::ScreenTagOptions tagKeepingClear(float size, Colour colour) const;
    /// Makes `piece` give way to `places` and to the boss's figure, faded to `alpha`.
    kit::GivesWay& givesWayToo(Object& piece, std::function<std::vector<Vec3>()> places, float alpha) const;
    /// The boss's figure and the boxes that show, which the stick and the pieces along the top give way to.
    std::function<std::vector<Rect>()> bossAndBoxes() const;
    /// And the friends carrying a box off, which LOOK, HIDE, the HIDDEN chip and what is carried give way to: a friend
    /// that took the box walked to stood hidden under HIDE as it took it, and the box seemed to vanish.
    std::function<std::vector<Rect>()> whatMattersShows() const;
    void fadeCountdown() const;
    void fadeNews() const;
    void fadeSign() const;
    void fadeStick() const;
    void fadeLook() const;
    void fadeHideAndHidden() const;
    void fadeCarried() const;
    void addBossRing() const;
    void addBoxRings() const;
    kit::ScreenTag& addFastTag() const;
    kit::ScreenTag& addYouTag() const;
    kit::ScreenTag& addWardrobeHint() const;
    kit::ScreenTag& addBossTag() const;
    kit::ScreenTag& addBoxTakenTag() const;
};

/// The pieces of the two counts: what their pills hold, and the captions hanging under them.
std::vector<Ref<ui::Box>> countPieces(const Hud& screens);
/// Adds the shell's home button, where it stands, to `pieces`.
void addHomeButton(std::vector<Ref<ui::Box>>& pieces);

}  // namespace funfair::boxrace
