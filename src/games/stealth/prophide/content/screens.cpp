#include "engine/core/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/emoji.h"
#include "engine/ui/touch_area.h"
#include "games/stealth/prophide/content/parts.h"
#include "games/stealth/prophide/in_game_screen.h"
#include "games/stealth/prophide/item_reminder.h"
#include "games/stealth/prophide/menu_screen.h"
#include "games/stealth/prophide/spin_item.h"
#include "games/stealth/prophide/tag_on_screen.h"
#include "kit/widgets/edge_markers.h"
#include "kit/widgets/widgets.h"
#include "shell/content/audio_ad_place.h"
#include "shell/content/controls.h"
#include "shell/root/shell_ui.h"

namespace funfair::prophide {
namespace {

/// The shell's home button, which the headings slide clear of as they do of the room's signs.
std::vector<Ref<ui::Box>> homeButton() {
    if (ShellUi* shell = ShellUi::instance.get(); shell && shell->homeButton) return {shell->homeButton->box()};
    return {};
}

constexpr int kOffers = 3;
// Icons are stripHeight / (kIcons - 2) = 193 apart, so a window under 2 * (193 - kIconSize / 2) = 216 shows no
// neighbour.
constexpr float kReelWidth = 230, kReelWindow = 210;
constexpr float kIconSize = 170;
constexpr float kReelFade = 36;
/// How far the reel's frame stands out of its window, and how wide it is: enough to cover the window's corners.
constexpr float kFrameOut = 6, kFrameWidth = 16;
/// How high the middle of the player's toy stands on the screen while the menu's camera frames the start.
constexpr float kPlayerInMenuHeight = 770;
/// I'M HIDDEN! stands on the banner's strip, its line above it, the reminder of where to hide above them, and the
/// stick's ring rests above them all.
constexpr float kEndHideHeight = 120;
constexpr float kEndHideLineTop = kit::kBannerHeight + 10 + kEndHideHeight + 42;
constexpr float kReminderHeight = 100;
constexpr float kReminderAt = kEndHideLineTop + 10 + kReminderHeight / 2;
constexpr float kStickRingAt = kReminderAt + kReminderHeight / 2 + 10 + 130, kStickRingX = 800;
/// The scene's notices stand high, in the band where the seek's heading stood, over the YOU tag, which keeps below
/// it, and over the player's toy that the camera looks down on.
constexpr float kNoticeAt = 680;
/// The wait's heading, from the screen's bottom: clear above the offers' heading, with its word to wait and its tip
/// close above it, under the player's toy.
constexpr float kWaitHeadingAt = 460;
/// The hide's clock, from the screen's top, with HIDE! under it.
constexpr float kClockAt = 260, kClockSize = 220, kUnderClock = kClockAt + kClockSize / 2 + 85 + 10;

void buildReelIcon(Object& root) {
    ui::place(root, ui::centre({0, 0}, {kIconSize, kIconSize}));
    root.add<IconId>();
    ui::picture(root, Sprite(), ui::fill());
}

/// One reel: a window onto its strip, and the button that takes it.
ui::Box& addReel(ui::Parent parent, float x, std::string name, kit::Role role, std::string caption,
                 Ref<ui::Button>& button) {
    auto& window = kit::well(parent, ui::centre({x, 100}, {kReelWidth, kReelWindow}), palette::cream);
    window.object().get<ui::Box>()->clips = true;
    auto& strip = ui::box(window, "Strip", ui::centre({0, 0}, {kReelWidth, kIconSize}));
    // The rolling icons fade into the card at its top and bottom, where they were cut off flat at its edges and
    // seemed to stick out of it.
    const Colour clear = palette::cream.withAlpha(0);
    ui::panel(window, ui::topBand(kReelFade), palette::cream, {.bottomColour = clear});
    ui::panel(window, ui::bottomBand(kReelFade), clear, {.bottomColour = palette::cream});
    // A frame over the window's edges, so that the rolling pictures pass behind it as behind a reel's glass, where
    // they stopped flat at a bare tile's square corners. It covers those corners, and leaves the chosen reel's border
    // and the running light showing around it.
    auto& frame = ui::panel(parent, ui::centre({x, 100}, {kReelWidth + 2 * kFrameOut, kReelWindow + 2 * kFrameOut}),
                            colours::clear, {.radius = 20, .outline = kFrameWidth, .outlineColour = palette::ink});
    ui::panel(frame, ui::fill(kFrameWidth - 4), colours::clear,
              {.radius = 8, .outline = 4, .outlineColour = palette::white.withAlpha(0.7f)});
    button = kit::button(parent, std::move(name), std::move(caption), ui::centre({x, -100}, {kReelWidth, 120}), role);
    return strip;
}

void addSpin(MenuScreen& menu) {
    auto& root = ui::box(menu, "Spin", ui::centre({0, 60}, {900, 760}));
    auto& spin = root.object().add<SpinItem>();
    menu.spinItem = spin;
    kit::panel(root, ui::fill(), palette::violet.withAlpha(0.85f));
    kit::text(root, "YOUR DISGUISE", ui::top({0, -50}), 64);
    spin.image = buildReelIcon;
    // Behind the reel whose item is taken, as its border, with a word in place of its button, which hides.
    spin.chosen = ui::box(root, "Chosen", ui::centre({-270, 100}, {kReelWidth + 28, kReelWindow + 28}));
    ui::panel(*spin.chosen, ui::fill(), palette::sun, {.radius = 40});
    kit::plate(*spin.chosen, "CHOSEN", ui::centre({0, -200}, {kReelWidth, 96}), palette::sun);
    // While the reels roll: a light on the card that will be taken, beating, so that the cards read as a roll that is
    // under way rather than a choice that a tap would make, and end where they began, on what the player gets.
    auto& runner = ui::box(root, "Runner", ui::centre({-270, 100}, {kReelWidth + 36, kReelWindow + 36}));
    ui::panel(runner, ui::fill(), palette::sun, {.radius = 40});
    kit::pulse(runner, 0.04f);
    spin.runner = runner.object();
    spin.currentStrip = addReel(root, -270, "take_free", kit::Role::Go, "TAKE", spin.freeButton);
    spin.coinStrip = addReel(root, 0, "take_second", kit::Role::Ad, "TAKE", spin.coinButton);
    spin.adsStrip = addReel(root, 270, "take_third", kit::Role::Ad, "TAKE", spin.adsButton);
    for (auto [x, lock, open] :
         {std::tuple{0.0f, &spin.coinLock, &spin.coinChosen}, {270.0f, &spin.adsLock, &spin.adsChosen}}) {
        *lock = kit::icon(root, "🔒", ui::centre({x + 80, 200}, {80, 80})).object();
        *open = kit::icon(root, "✨", ui::centre({x + 80, 200}, {80, 80})).object();
    }
    spin.coinGroup = kit::badge(root, "FREE WITH AD", ui::centre({0, -180}, {230, 56}), palette::sun).object().parent();
    spin.adsGroup =
        kit::badge(root, "FREE WITH AD", ui::centre({270, -180}, {230, 56}), palette::sun).object().parent();
    for (const float x : {0.0f, 270.0f}) {
        auto& veil = ui::box(root, "LessonLock", ui::centre({x, 40}, {kReelWidth, 360}));
        ui::panel(veil, ui::centre({0, 60}, {kReelWidth, kReelWindow}), palette::violet.withAlpha(0.6f),
                  {.radius = 40});
        // The same words as the offer that the next levels make on this card, with when: a line that said it simply
        // opens was taken for a promise that it comes free.
        kit::text(veil, "NEXT LEVEL:\nFREE WITH AD", ui::centre({0, -130}, {kReelWidth, 100}), 38, palette::cream);
        veil.object().setActive(false);
        spin.lessonVeils.push_back(veil.object());
    }
    spin.spinPlayButton = kit::button(root, "confirm", "HIDE AS THIS!", ui::bottom({0, 40}, {560, 140}), kit::Role::Go);
    // Where HIDE AS THIS! comes once the reels stop.
    auto& rolling = kit::text(root, "ROLLING...", ui::bottom({0, 60}, {700, 110}), 72, palette::sun);
    kit::pulse(rolling);
    spin.rollingText = rolling.object();
    rolling.object().setActive(false);
    kit::pulse(*spin.spinPlayButton);
    root.object().setActive(false);
}

void addTutorialPanel(MenuScreen& menu) {
    // Sized to its two lines, in large words: a tall panel left them small in the middle of bare cream.
    const kit::Popup popup = kit::popup(menu, "Tutorial", {.title = "HIDE AND SEEK!", .size = {860, 640}});
    // What the toy does as it walks and stands: told it was a duck, a newcomer saw a bunny walk and thought the
    // disguise gone. The duck beside YOU while it walks says the same.
    kit::paragraph(popup.panel,
                   "Stand still and you turn into a rubber duck!\nFollow the dots and jump into the splash pool.",
                   ui::centre({0, 50}, {780, 300}), 56);
    menu.closeTutorialButton = kit::button(popup.panel, "got_it", "GOT IT", ui::bottom({0, 130}), kit::Role::Go);
    menu.newGameLesson = popup.root;
}

void addMenu(UIController& screens, ui::Parent hud) {
    auto& box = ui::box(hud, "MenuScreen");
    auto& menu = box.object().add<MenuScreen>();
    screens.screens.push_back(menu);
    menu.introText =
        kit::text(menu, "TURN INTO A TOY\nAND HIDE WHERE IT BELONGS!", ui::top({0, -330}, {1000, 200}), 60).object();

    // Touched anywhere to start the hide, under the rest.
    menu.eventTrigger = kit::blankButton(menu, "start_hiding", ui::fill());
    // It shares its touch, as the stick does, so that the press that starts the hide goes on as the first walk: the
    // stick that comes up under the finger takes it, and the game sees it held.
    menu.eventTrigger->object().add<ui::TouchArea>();
    // The hand taps the player's toy, which stands under the line, rather than the floor among the others: at its
    // lower right edge, so that the glove does not cover it. The line stands clear over the toy's head, even a tall
    // toy's, where it lay on the duck.
    const kit::HintOptions tap{
        .place = ui::bottom({0, 970}), .hidesOnTouch = false, .handPlace = ui::bottom({70, kPlayerInMenuHeight - 60})};
    menu.lessonHand = kit::hint(menu.eventTrigger, "TAP TO START HIDING", tap).object().parent();

    menu.playOverOffers = {0, 390};
    // Where the offers' heading stood, once they are gone.
    menu.playAlone = {0, 250};
    menu.menuPlayButton = kit::button(menu, "play", "PLAY", ui::bottom(menu.playOverOffers, {520, 160}), kit::Role::Go);
    kit::pulse(*menu.menuPlayButton);
    // Under the play button, clear of the player's toy both in the menu, where it stands large in the middle, and
    // while the toys come in.
    menu.offers = ui::box(menu, "Offers", ui::bottomBand(760));
    menu.offersText = kit::text(*menu.offers, "NEW LOOK, FREE WITH AD", ui::bottom({0, 265}, {900, 70}), 48).object();
    for (int i = 0; i < kOffers; ++i) {
        auto& button = kit::button(*menu.offers, fmt::format("skin_{}", i + 1), "",
                                   ui::bottom({(i - 1) * 230.0f, 145}, {190, 170}), kit::Role::Ad);
        auto& offer = button.object().add<SkinChoice>();
        offer.skinButton = button;
        offer.skinPicture = ui::picture(button, Sprite(), ui::centre({0, 8}, {110, 110}));
        menu.skinChoices.push_back(offer);
    }
    for (const Skin& skin : skins()) menu.skinSprites.push_back(text::emoji(skin.emoji));

    // In the bottom band, over the floor before the player's toy and above the offers: the toys walk in at the back
    // of the room and stand about the middle of the screen, where the heading, pushed down off the far signs, lay
    // over them. The wait's three lines stand close together under the player's toy, as one block, well above the
    // offers, which stay through the wait: stacked evenly on the offers' heading, they read as one crowded column.
    auto& heading =
        *kit::notice(menu, "HERE COME THE TOYS...", ui::bottom({0, kWaitHeadingAt}, {640, 100})).object().parent();
    menu.finder = heading;
    keepClearOfSigns(*heading.get<ui::Box>());
    // Nothing answers a touch until the toys are in: this is a wait, and it says so, over the heading and under the
    // line on the signs.
    kit::pulse(kit::text(*menu.finder, "GET READY!", ui::top({0, 78}, {640, 80}), 64, palette::sun));
    // Something to read in the wait: which toys each sign takes, the signs swelling one by one as it is read. Under
    // the player's toy, over the heading.
    menu.waitTip = kit::text(menu, "EACH SIGN SHOWS THE TOYS THAT HIDE THERE",
                             ui::bottom({0, kWaitHeadingAt + 195}, {1000, 56}), 40)
                       .object();
    menu.waitTip->add<ui::Group>();
    swellSignsInTurn(heading);
    addSpin(menu);
    addTutorialPanel(menu);
}

/// Just under the player, from the hide's start to its end: over the lesson's dimmer too, so that a player who has
/// jumped into the pool, where the stick goes, is still told that it is the right place.
ItemReminder& addReminder(ui::Parent screen, PlayerController& player, DataManager& data) {
    auto& pill = ui::panel(screen, ui::bottom({0, kReminderAt}, {720, kReminderHeight}), palette::ink.withAlpha(0.6f),
                           {.radius = ui::kRound, .outline = 3, .outlineColour = palette::white.withAlpha(0.45f)});
    auto& reminder = pill.object().add<ItemReminder>();
    reminder.backing = pill;
    reminder.elsewhere = {palette::sun, pill.colour};
    reminder.inPlace = {palette::white, palette::leaf};
    // Amber, apart from the plain ink and the green of a right place; deep enough for white to read on it.
    reminder.notHere = {palette::white, Colour::hex(0xd9681c)};
    // Above I'M HIDDEN! and its line.
    reminder.lowest = kEndHideLineTop + 10;
    reminder.belowTop = kUnderClock;
    if (const auto you = player.lessonUi->getInChildren<TagOnScreen>()) reminder.overToy = you->object();
    ui::panel(pill, ui::left({55, 0}, {96, 96}), palette::white.withAlpha(0.9f), {.radius = ui::kRound});
    reminder.picture = ui::picture(pill, Sprite(), ui::left({55, 0}, {96, 96}));
    reminder.line = kit::text(pill, "", ui::inset(110, 10, 24, 10), 56, palette::sun);
    reminder.player = player;
    reminder.data = data;
    reminder.zoneName = zoneName;
    return reminder;
}

void addInGame(UIController& screens, ui::Parent hud, PlayerController& player, DataManager& data, Camera& camera) {
    auto& box = ui::box(hud, "InGameScreen");
    auto& screen = box.object().add<InGameScreen>();
    screens.screens.push_back(screen);
    screen.lessonDimmer = kit::dimmer(screen).object();
    // The ring rests above I'M HIDDEN!, its line and the reminder, which stand above the banner's strip at the bottom,
    // and on the right, where a right thumb rests, beside the player's toy rather than over its feet.
    screen.joystick =
        shell::joystick<FloatingJoystick>(screen, {.ringAt = {kStickRingX, kStickRingAt}, .diameter = 260});

    auto& clock = ui::box(screen, "Time", ui::top({0, -kClockAt}, Vec2(kClockSize)));
    // It keeps its place, where it slid off the room's signs and jumped about as the toy walked: they fade under it.
    screen.timeGroup = clock.object();
    clock.object().add<ui::Group>();
    ui::panel(clock, ui::fill(), palette::ink.withAlpha(0.55f), {.radius = 110});
    screen.fill = kit::ringBar(clock, ui::fill(), palette::sun);
    // The disc inside the ring, behind the seconds.
    screen.clockFace = screen.fill->object().child(0).get<ui::Image>();
    screen.calmClock = {palette::sun, screen.clockFace->colour};
    screen.urgentClock = {palette::coral, Colour::hex(0xc0262d)};
    screen.timeText = kit::text(clock, "30", ui::fill(), 76);
    // On a strip of its own, since a zone's sign may stand behind it.
    kit::notice(clock, "HIDE!", ui::bottom({0, -50}, {200, 70}));

    // With the stick, so that it goes when the hide ends even if the player never moved.
    ui::Label& walkLine = kit::hint(screen.joystick, "DRAG TO WALK, LET GO TO HIDE",
                                    {.gesture = kit::Gesture::Roam, .place = ui::bottom({0, 1000})});
    screen.walkHint = walkLine.object().parent();
    screen.pathHand = kit::hand(screen, ui::centre({0, 0}), kit::Gesture::Hold).object();
    ItemReminder& reminder = addReminder(screen, player, data);
    reminder.stickRing = screen.joystick->background;
    screen.reminder = reminder.object();
    // Below the stick's ring, so that a thumb that comes to walk does not land on it, and above the banner's strip.
    screen.endHideButton = kit::button(
        screen, "end_hide", "I'M HIDDEN!",
        ui::bottom({0, kit::kBannerHeight + 10 + kEndHideHeight / 2}, {520, kEndHideHeight}), kit::Role::Go);
    // It says what the tap does, and goes with the button: between it and the ring.
    kit::text(screen.endHideButton, "ENDS THE HIDE: THE DINO COMES NOW", ui::top({0, 22}, {1000, 40}), 36);
    reminder.below = screen.endHideButton->object();
    reminder.lowestAlone = kit::kBannerHeight + 10;
    // A badge on its bottom left corner, of the button and inside the screen: the line above it runs wider than the
    // button, and the lesson's hand comes to its right.
    auto& newPlate = *kit::plate(screen.endHideButton, "NEW!", ui::bottomLeft({16, 20}, {140, 60}), palette::coral)
                          .object()
                          .parent();
    kit::pulse(newPlate, 0.08f);
    screen.newMark = newPlate;
    // Where the walk hint stood, over the player's toy: it comes once the walk hint has gone.
    ui::Label& endHideLine = kit::hint(screen, "HIDDEN RIGHT? TAP I'M HIDDEN!",
                                       {.place = ui::bottom({0, 1000}),
                                        .hidesOnTouch = false,
                                        .handPlace = ui::bottom({170, kit::kBannerHeight + 60}, {160, 160})});
    screen.endHideHint = endHideLine.object().parent();
    screen.endHideLine = endHideLine.object().get<ui::Box>();
    screen.endHideHint->setActive(false);
    // On the right of I'M HIDDEN!, its fingertip on the button and high enough on it that the glove stays on screen.
    screen.tapHand = kit::hand(screen, ui::bottom({170, kit::kBannerHeight + 60}, {160, 160})).object();
    // High on the right, over the back wall of the seek's wide view, where the player's toy hardly ever is; its words
    // beside the seek's heading and over its count, which ran into SEE DINO's first letter.
    screen.showBossButton = kit::roundButton(screen, "view_boss", "👀", ui::topRight({-110, -130}, {150, 150}));
    kit::text(screen.showBossButton, "SEE DINO", ui::bottom({0, -40}, {250, 50}), 40);
    screen.showPlayerButton = kit::roundButton(screen, "view_player", "📍", ui::topRight({-110, -130}, {150, 150}));
    kit::text(screen.showPlayerButton, "SEE ME", ui::bottom({0, -40}, {250, 50}), 40);
    // Under SEE ME, below the line under the seek's count and in from the screen's right edge, on a dark pill as that
    // line is.
    auto& seeMeHint = ui::panel(screen.showPlayerButton, ui::bottom({-95, -285}, {340, 54}),
                                palette::ink.withAlpha(0.75f), {.radius = ui::kRound});
    kit::text(seeMeHint, "TAP: BACK TO YOUR TOY", ui::centre({0, 0}, {320, 44}), 32, palette::sun);
    screen.seeMeHint = seeMeHint.object();
    seeMeHint.object().setActive(false);
    // Only its rim, sun inside ink, so that it reads on the pale floor and on the pool's water alike.
    auto& ping = ui::panel(screen, ui::centre({0, 0}, {280, 280}), colours::clear,
                           {.radius = ui::kRound, .outline = 28, .outlineColour = palette::ink});
    ui::panel(ping, ui::fill(6), colours::clear, {.radius = ui::kRound, .outline = 16, .outlineColour = palette::sun});
    screen.playerPing = ping.object().add<ui::Group>();
    screen.playerPing->takesTouches = false;
    // A round bubble, as over a head that wonders.
    auto& looking = ui::panel(screen, ui::centre({0, 0}, {120, 120}), palette::white,
                              {.radius = ui::kRound, .outline = 8, .outlineColour = palette::ink, .shadow = 6});
    kit::inkText(looking, "?", ui::fill(), 84);
    screen.lookingMark = looking.object().add<ui::Group>();
    screen.lookingMark->takesTouches = false;
    // Coral, the colour of a catch, over the place where a found toy stood; the ring flashes out from the toy.
    auto& found = ui::box(screen, "Found", ui::centre({0, 0}, {220, 220}));
    screen.foundMark = found.object().add<ui::Group>();
    screen.foundMark->takesTouches = false;
    screen.foundFlash = ui::panel(found, ui::fill(), colours::clear,
                                  {.radius = ui::kRound, .outline = 18, .outlineColour = palette::coral});
    // A dot on the toy's spot, and a leader from it to the plate, for as long as the plate shows: once the toy had
    // gone to the dino's hand, a plate near the player's toy pointed at bare floor and was read as the player's.
    screen.foundLeader = ui::panel(found, ui::centre({0, 0}, {InGameScreen::kFoundLeaderWidth, 1}), palette::coral);
    screen.foundSpot = ui::panel(found, ui::centre({0, 0}, {32, 32}), palette::coral,
                                 {.radius = ui::kRound, .outline = 6, .outlineColour = palette::white});
    // Smaller than the player's YOU, and with a tail to the toy it speaks of, so that it reads as that toy's.
    screen.foundTail = ui::panel(found, ui::centre({0, 0}, {44, 44}), palette::coral);
    screen.foundTail->object().setLocalEuler({0, 0, 45});
    screen.foundPlate = ui::box(found, "Plate", ui::centre({0, InGameScreen::kFoundPlateOff}, {240, 70}));
    screen.foundWord = kit::plate(*screen.foundPlate, "FOUND!", ui::fill(), palette::coral).object().parent();
    // A toy passed gets its plate too, in the green of a toy that is safe, with what the line under the count says.
    screen.passedWord = kit::plate(*screen.foundPlate, "HIDDEN RIGHT!", ui::fill(), palette::leaf).object().parent();
    screen.passedWord->setActive(false);
    screen.foundColour = palette::coral;
    screen.passedColour = palette::leaf;
    // A little left of the middle, so that its count stays clear of the view buttons' words on the right.
    screen.seekingHeading = kit::notice(screen, "THE DINO IS SEEKING!", ui::top({-70, -210}, {620, 110}));
    screen.seekingNotice = screen.seekingHeading->object().parent();
    screen.seekingLeftText = kit::notice(*screen.seekingNotice, "", ui::bottom({0, -55}, {560, 80}));
    // With the count, what it means for the player: the dino looks at every toy, and passes the ones hidden right.
    // On a dark pill of its own, as the yellow read poorly over the bunting and the wall.
    auto& rightBacking = ui::panel(*screen.seekingLeftText->object().parent(), ui::bottom({0, -52}, {840, 58}),
                                   palette::ink.withAlpha(0.7f), {.radius = ui::kRound});
    kit::text(rightBacking, "HIDDEN RIGHT? THEN IT WON'T SEE YOU!", ui::centre({0, 0}, {1000, 50}), 38, palette::sun);
    screen.caughtNotice =
        kit::notice(screen, "UH OH... FOUND YOU!", ui::centre({0, kNoticeAt}, {860, 130})).object().parent();
    screen.passedNotice =
        kit::notice(screen, "PHEW... NOT FOUND!", ui::centre({0, kNoticeAt}, {860, 130})).object().parent();
    // Where the other notices stand, high over the dino, for the rest of the scene once it has the player.
    screen.lostText = kit::notice(screen, "", ui::centre({0, kNoticeAt}, {960, 130}));
    screen.zoneName = zoneName;
    // The scene's words slide up or down off the room's signs and the player's YOU (with the badge beside it), which
    // they lay over. The seek's heading stays in the top band: the signs fade under it, and YOU keeps below it.
    const Ref<TagOnScreen> you = player.lessonUi->getInChildren<TagOnScreen>();
    const auto youShown = [you, badge = player.disguiseBadge] {
        std::vector<Rect> shown;
        if (const auto on = you ? you->screenRect() : std::nullopt) shown.push_back(*on);
        if (badge && badge->isActiveInTree()) shown.push_back(badge->get<ui::Box>()->screenRect());
        return shown;
    };
    for (Object* notice :
         {screen.caughtNotice.get(), screen.passedNotice.get(), screen.lostText->object().parent().get()}) {
        keepClearOfSigns(*notice->get<ui::Box>(), homeButton(), Slide::UpOrDown, youShown);
    }
    // The stick's line too, where the close view brings the player's toy up to it, and off the walking toy itself.
    const auto youAndToyShown = [youShown, player = Ref<PlayerController>(player), lens = Ref<Camera>(camera)] {
        std::vector<Rect> shown = youShown();
        if (player && lens) {
            if (const auto toy = screenRectOf(player->object(), *lens)) shown.push_back(*toy);
        }
        return shown;
    };
    keepClearOfSigns(*walkLine.object().get<ui::Box>(), {}, Slide::UpOrDown, youAndToyShown);
    // While the camera watches the dino, a player out of its sight gets an arrow at the screen's edge pointing the
    // way, and its YOU tag goes until the player is back in sight.
    const auto playerAway = [player = Ref<PlayerController>(player)] {
        std::vector<Vec3> places;
        const GameManager* game = GameManager::instance.get();
        if (player && game && game->hasHideEnded() && player->lessonUi && player->lessonUi->isActiveInTree()) {
            places.push_back(player->object().position() + Vec3(0, 1, 0));
        }
        return places;
    };
    const Ref<kit::EdgeMarkers> arrows = kit::edgeMarkers(screen, camera, playerAway);
    // The player counts as seen only while the toy shows whole: a toy cut by the screen's bottom edge, with YOU slid
    // up over it, read as a player half lost. The arrow says where it is instead. Whatever stands for the player
    // counts, the toy or the copy the dino comes for: a newcomer saw the arrow point at the copy in plain view.
    arrows->isSeen = [player = Ref<PlayerController>(player), lens = Ref<Camera>(camera)](Vec3) {
        if (!player || !lens) return false;
        const Object* shown = player->shownBody();
        const auto toy = shown ? screenRectOf(*shown, *lens, true) : std::nullopt;
        constexpr float kWhole = 8;
        return toy && glm::all(glm::greaterThanEqual(toy->min, Vec2(kWhole))) &&
               glm::all(glm::lessThanEqual(toy->max, Screen::size() - kWhole));
    };
    // It says whom it points at, as the tag it stands for did, and is not the red of a danger: a newcomer saw a red
    // arrow come up at the bottom as the camera turned to the door, and took it for a warning of something unseen.
    arrows->glyph = "⬆️";
    arrows->captionFor = [](Vec2, bool) { return std::string("YOU"); };
    keepArrowsClearOfSigns(*arrows);
    if (const auto you = player.lessonUi->getInChildren<TagOnScreen>()) {
        you->isPointedAt = [arrows, playerAway] {
            return arrows &&
                   std::ranges::any_of(playerAway(), [&](Vec3 at) { return arrows->markFor(at).has_value(); });
        };
    }
    // Through the hide, an arrow at the screen's edge points the way to the nearest place where the player's toy
    // belongs while the close view does not show it; the reminder names the place.
    const auto hidingPlace = [screen = Ref<InGameScreen>(screen)] {
        std::vector<Vec3> places;
        const GameManager* game = GameManager::instance.get();
        if (!screen || !screen->isActive || !game || game->hasHideEnded()) return places;
        if (const auto at = screen->hidingPlace()) places.push_back(*at);
        return places;
    };
    kit::EdgeMarkers& way = kit::edgeMarkers(screen, camera, hidingPlace);
    way.glyph = "⬆️";
    way.placeExtent = 2;
    // And off the words the player reads as the hide begins, where it stood over the walk hint's last letters.
    way.keepClearOf = {screen.endHideButton->object().get<ui::Box>(), screen.timeGroup->get<ui::Box>(),
                       screen.walkHint->getInChildren<ui::Label>()->object().get<ui::Box>(),
                       screen.endHideHint->getInChildren<ui::Label>()->object().get<ui::Box>(),
                       screen.reminder->get<ui::Box>()};
    keepArrowsClearOfSigns(way);
    screen.wayToHidingPlace = way.object();
    screen.recording = ui::box(screen, "Frame", ui::fill()).object();
}

}  // namespace

UIController& addScreens(Object& root, PlayerController& player, DataManager& data, Camera& camera) {
    auto& hud = ui::canvas(root, "Screens");
    auto& screens = hud.object().add<UIController>();
    screens.canvas = hud;
    addMenu(screens, hud);
    addInGame(screens, hud, player, data, camera);
    screens.adAudioPlace = shell::audioAdPlace(hud);
    return screens;
}

}  // namespace funfair::prophide
