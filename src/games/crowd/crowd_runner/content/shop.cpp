/*
 * Builds the shop popup and registers the fighter portraits that its cards show. addShop makes
 * three tabs with a page each: hero cards, then gem packs and bundles on two sliding pages, then
 * the remove-ads offer and the skins. The card helpers copy a row of the constant tables into a
 * component and give it its widgets; packs and bundles also get a reference back to the
 * ShopController. addCardResources and addBundle both form sprite names with cardName, so the
 * registered names and the requested ones agree.
 */
#include "games/crowd/crowd_runner/shop.h"

#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "games/crowd/crowd_runner/content/parts.h"
#include "games/crowd/crowd_runner/main_menu.h"
#include "kit/figures/figure.h"
#include "kit/places/prop.h"
#include "kit/places/props.h"
#include "kit/widgets/widgets.h"

namespace funfair::crowd_runner {
namespace {

// A row's index in kHeroes serves as the hero's number, the suffix of its button names and its
// place in the grid, so reordering the rows changes all three. The price goes into countGem,
// though the card shows it beside a coin.
struct HeroCard {
    const char* name;
    int startLevelPercent;
    int price;
};

/// The six runner kinds, in their order; the last two unlock with the shell's level.
constexpr HeroCard kHeroes[] = {{"BEAR", 0, 0},    {"CAT", 0, 300},  {"DOG", 0, 600},
                                {"BUNNY", 0, 900}, {"FOX", 1, 1500}, {"UNICORN", 6, 2500}};
/// The grades that the hero cards show. The best melee fighter is grade 1 until the grid battle raises it, and a card
/// above grade 2 would stay locked until then.
constexpr int kHeroGrades[] = {1, 1, 1, 2, 2, 2};

struct GemPack {
    const char* product;
    int gems;
    const char* emoji;
};
constexpr GemPack kGemPacks[] = {
    {"gems_handful", 80, "💎"}, {"gems_pouch", 500, "💰"}, {"gems_bucket", 1200, "🪣"}, {"gems_barrow", 2600, "🛒"}};

struct Bundle {
    const char* product;
    const char* title;
    int coins;
    int gems;
    PackButton::BuyType fighter;
    int level;
};
constexpr Bundle kBundles[] = {{"bundle_starter", "STARTER", 5000, 100, PackButton::BuyType::Melee, 2},
                               {"bundle_champion", "CHAMPION", 20000, 400, PackButton::BuyType::Ranger, 3}};

constexpr const char* kSkins[] = {"🎽", "🦸", "🤖"};

constexpr Colour kChosenTab = palette::sun;
constexpr Colour kOtherTab = palette::sky;

// The level is padded to two digits: Melee at 2 gives "Melee02" and Ranger at 12 gives "Ranger12".
// The atlas entries use this form, so a change here changes both the registration and the lookup.
std::string cardName(ChessType type, int level) {
    return fmt::format("{}{:02}", type == ChessType::Melee ? "Melee" : "Ranger", level);
}

BuyHero& addHeroCard(ui::Parent page, int index, Vec2 at) {
    const HeroCard& plan = kHeroes[index];
    ui::Image& panel = kit::panel(page, ui::top(at, {460, 360}));
    Object& card = panel.object();
    auto& hero = card.add<BuyHero>();
    hero.nameHero = index;
    hero.startLevelPercent = plan.startLevelPercent;
    hero.countGem = plan.price;
    // As large as the card leaves between its name and its button: the portrait's margins overlap both, and the name
    // is drawn over it.
    const ui::Place figure = ui::top({0, -146}, {250, 250});
    hero.Icon = ui::picture(panel, Sprite(), figure);
    // Same place as the portrait and made after it, so it lies on top as a dark cover. With a fill
    // of 0 it hides nothing at first; a growing fill darkens the portrait from the top down.
    hero.percent = ui::picture(panel, Sprite(), figure);
    kit::inkText(panel, plan.name, ui::top({0, -36}, {400, 56}), 46);
    hero.percent->colour = Colour(0.17f, 0.14f, 0.31f, 0.92f);
    hero.percent->fill = ui::Fill::FromTop;
    hero.percent->fillAmount = 0;
    hero.iconLock = sprites::find("emoji/🔒");
    hero.Level = kit::inkText(panel, "", ui::top({0, -240}, {300, 40}), 36);
    hero.gemText = kit::text(panel, "", ui::bottom({30, 65}, {200, 70}), 48);

    // The buy, use and advertisement buttons, the IN USE panel and the unlock plate share one spot
    // at the foot of the card, so they are alternatives: the state of the hero decides which of
    // them should be on.
    hero.buyButton =
        kit::button(panel, fmt::format("hero_buy_{}", index), "", ui::bottom({0, 65}, {340, 116}), kit::Role::Treat);
    kit::icon(kit::face(*hero.buyButton), "🪙", ui::left({60, 0}, {70, 70}));
    // Moved into the button's face so that the price hides and shows together with the button.
    hero.gemText->object().setParent(kit::face(*hero.buyButton));
    hero.useButton = kit::button(panel, fmt::format("hero_use_{}", index), "USE", ui::bottom({0, 65}, {340, 116}));
    hero.adsButton =
        kit::button(panel, fmt::format("hero_ad_{}", index), "FREE", ui::bottom({0, 65}, {340, 116}), kit::Role::Ad);
    hero.activeImage = kit::panel(panel, ui::bottom({0, 65}, {340, 106}), palette::leaf);
    kit::text(*hero.activeImage, "✔ IN USE", ui::fill(), 44);
    // Over the advertisement's button, which cannot be pressed while the hero is locked.
    ui::Label& unlock = kit::plate(panel, "", ui::bottom({0, 65}, {340, 106}), palette::coral);
    hero.unlockText = unlock;
    // The label's parent is the plate behind it, so switching unlockObject takes the text along,
    // while unlockText is for changing the words.
    hero.unlockObject = unlock.object().parent();
    return hero;
}

BuyGoldButton& addGemPack(ui::Parent page, const GemPack& plan, Vec2 at, ShopController& shop) {
    ui::Image& panel = kit::panel(page, ui::top(at, {460, 290}), palette::cream);
    auto& pack = panel.object().add<BuyGoldButton>();
    pack.packName = plan.product;
    // The field is called gold but holds gems here: 80 for gems_handful.
    pack.gold = plan.gems;
    pack.shop = shop;
    kit::icon(panel, plan.emoji, ui::top({-120, -80}, {120, 120}));
    pack.goldText = kit::inkText(panel, "", ui::top({70, -80}, {240, 110}), 44);
    // A small marker at the icon's own position, which gives the flying gems a place to start
    // from.
    pack.positionFx = ui::box(panel, "GemsFrom", ui::top({-120, -80}, {10, 10})).object();
    pack.priceButton = kit::button(panel, fmt::format("pack_{}", plan.product), "", ui::bottom({0, 65}, {340, 116}));
    pack.priceLabel = pack.priceButton->object().getInChildren<ui::Label>();
    pack.firstPurchase = kit::badge(panel, "x2", ui::topRight({-20, 10}, {110, 70})).object().parent();
    return pack;
}

PackButton& addBundle(ui::Parent page, const Bundle& plan, Vec2 at, ShopController& shop) {
    ui::Image& panel = kit::panel(page, ui::top(at, {460, 420}), palette::sand);
    auto& pack = panel.object().add<PackButton>();
    pack.packName = plan.product;
    pack.gold = plan.coins;
    pack.gem = plan.gems;
    pack.typeBuy = plan.fighter;
    pack.levelHero = plan.level;
    pack.shop = shop;
    // The two enums are separate, so the fighter is translated before its card is named. The
    // champion bundle, Ranger at level 3, gives "Ranger03", and the picture below is then looked
    // up as "crowd_runner/CardAtlas/Ranger03". A buy type other than Melee counts as Ranger.
    const ChessType type = plan.fighter == PackButton::BuyType::Melee ? ChessType::Melee : ChessType::Ranger;
    pack.nameHero = cardName(type, plan.level);
    kit::ribbon(panel, plan.title, ui::top({0, 0}, {400, 100}), palette::violet);
    pack.iconHero =
        ui::picture(panel, "crowd_runner/CardAtlas/" + pack.nameHero, ui::top({-120, -170}, {170, 170})).object();
    kit::icon(panel, "🪙", ui::top({20, -130}, {60, 60}));
    pack.goldText = kit::inkText(panel, "", ui::top({130, -130}, {150, 56}), 44);
    kit::icon(panel, "💎", ui::top({20, -210}, {60, 60}));
    pack.gemText = kit::inkText(panel, "", ui::top({130, -210}, {150, 56}), 44);
    pack.positionFxGold = ui::box(panel, "CoinsFrom", ui::top({20, -130}, {10, 10})).object();
    pack.positionFxGem = ui::box(panel, "GemsFrom", ui::top({20, -210}, {10, 10})).object();
    pack.priceButton = kit::button(panel, fmt::format("pack_{}", plan.product), "", ui::bottom({0, 75}, {340, 120}));
    pack.priceLabel = pack.priceButton->object().getInChildren<ui::Label>();
    return pack;
}

void addRemoveAds(ui::Parent page, ShopController& shop) {
    ui::Image& panel = kit::panel(page, ui::top({0, -190}, {940, 330}), palette::cream);
    auto& offer = panel.object().add<RemoveAdsButton>();
    kit::icon(panel, "🚫", ui::left({130, 0}, {170, 170}));
    kit::inkText(panel, "NO MORE ADS", ui::top({110, -80}, {560, 70}), 56);
    offer.removeButton = kit::button(panel, "shop_remove_ads", "", ui::bottom({110, 80}, {380, 120}));
    offer.priceLabel = offer.removeButton->object().getInChildren<ui::Label>();
    // The whole card is kept, not just its button, so that the offer can be taken away in one
    // piece.
    shop.removeAdsCard = panel.object();
}

void addSkins(ui::Parent page) {
    kit::text(page, "SKINS", ui::top({0, -430}, {600, 80}), 60);
    for (int i = 0; i < std::ssize(kSkins); ++i) {
        ui::Image& panel = kit::panel(page, ui::top({-310.0f + 310 * i, -640}, {280, 300}), palette::cream);
        auto& skin = panel.object().add<SkinButton>();
        skin.id = i;
        // The button fills the card and is made before the icons, which therefore stay visible
        // over it. The hero icon, the lock and the question mark share one centre, so they are
        // layers of one picture.
        skin.Button = kit::blankButton(panel, fmt::format("skin_{}", i), ui::fill());
        skin.iconHero = kit::icon(panel, kSkins[i], ui::centre({0, 20}, {170, 170}));
        skin.iconLock = kit::icon(panel, "🔒", ui::centre({0, 20}, {150, 150}));
        skin.imageRandom = kit::icon(panel, "❓", ui::centre({0, 20}, {150, 150})).object();
        kit::inkText(panel, i == 0 ? "YOURS" : "SOON", ui::bottom({0, 45}, {240, 50}), 40);
    }
}

}  // namespace

// Registers 24 portraits, twelve levels for each of the two types. The builder captures look and
// type by value, because both are gone once the loop moves on. The clear background lets a
// portrait lie on a card of a different colour.
void addCardResources() {
    for (const ChessType type : {ChessType::Melee, ChessType::Ranger}) {
        for (int level = 1; level <= 12; ++level) {
            // As the fighter of that grade looks in the grid battle.
            const kit::Look look = fighterLook(type, level);
            sprites::add("crowd_runner/CardAtlas/" + cardName(type, level),
                         Texture::portrait(192, 192, [look, type](Object& root) {
                             kit::figure(root, look, {.turn = {0, 195, 0}}).blinks = false;
                             kit::prop(root, type == ChessType::Melee ? kit::props::foamSword : kit::props::corkGun,
                                       {.at = {-0.55f, 0.5f, -0.3f}, .yaw = 90, .scale = 0.9f});
                             root.addChild("Camera", {.at = {0, 1.1f, -5}, .turn = {8, 0, 0}})
                                 .add<Camera>({.orthographic = true,
                                               .orthographicSize = 1.15f,
                                               .backdrop = Backdrop::Colour,
                                               .background = colours::clear});
                         }));
        }
    }
}

ShopController& addShop(Object& canvas) {
    const kit::Popup popup = kit::popup(canvas, "Shop", {.title = "SHOP", .size = {1020, 1380}, .at = {0, -60}});
    // Switched on and off as a whole: the popup's root carries the shop.
    Object& root = popup.root;
    auto& shop = root.add<ShopController>();
    shop.buttonColour[0] = kChosenTab;
    shop.buttonColour[1] = kOtherTab;
    shop.closeButton = kit::closeButton(popup.panel);

    constexpr const char* kTabs[] = {"🦸 HEROES", "💎 GEMS", "⭐ MORE"};
    for (int i = 0; i < 3; ++i) {
        // Tabs and pages are added in step, so tab i and page i share an index in leftButton and
        // rightPanel. The page starts 220 down to leave room for the tabs.
        shop.leftButton.emplace_back(kit::button(popup.panel, fmt::format("shop_tab_{}", i), kTabs[i],
                                                 ui::top({-320.0f + 320 * i, -140}, {300, 120}), kit::Role::Neutral));
        shop.rightPanel.emplace_back(ui::box(popup.panel, fmt::format("Page{}", i), ui::inset(0, 220, 0, 0)).object());
    }

    for (int i = 0; i < std::ssize(kHeroes); ++i) {
        // Two columns, filled row by row: for i = 3 the remainder 1 gives x = 240 and the whole
        // quotient 1 gives y = -195 - 380 = -575.
        BuyHero& hero = addHeroCard(*shop.rightPanel[0], i, {-240.0f + 480 * (i % 2), -195.0f - 380 * (i / 2)});
        shop.buyHeroes.emplace_back(hero);
        // Kept parallel to buyHeroes, one entry per hero at the same index. kHeroGrades therefore
        // needs at least as many entries as kHeroes, or this reads past its end.
        shop.allyContainer.container.push_back({.level = kHeroGrades[i], .type = ChessType::Melee});
    }

    // Gems on one page and bundles on the next, turned by a swipe or the arrows.
    ui::Box& viewport = ui::box(*shop.rightPanel[1], "Pages", ui::inset(0, 0, 0, 140));
    viewport.clips = true;
    Object& pages = ui::box(viewport, "Panel").object();
    auto& paged = pages.add<ShopPanel>();
    // Must match the number of page boxes made under this object, here the gems and then the
    // bundles. The arrows are added to the tab's page instead, outside the clipped viewport, so
    // they stay put while the pages turn.
    paged.totalPages = 2;
    ui::Box& gems = ui::box(pages, "GemPage");
    kit::text(gems, "💎 GEMS", ui::top({0, -50}, {600, 80}), 56);
    for (int i = 0; i < std::ssize(kGemPacks); ++i) {
        shop.buyGoldButtons.emplace_back(
            addGemPack(gems, kGemPacks[i], {-240.0f + 480 * (i % 2), -250.0f - 330 * (i / 2)}, shop));
    }
    ui::Box& bundles = ui::box(pages, "BundlePage");
    kit::text(bundles, "🎁 BUNDLES", ui::top({0, -50}, {600, 80}), 56);
    // The returned buttons are not listed in the shop, unlike the gem packs: a bundle reaches the
    // shop through its own reference.
    for (int i = 0; i < std::ssize(kBundles); ++i) addBundle(bundles, kBundles[i], {-240.0f + 480 * i, -380}, shop);
    paged.backBnt = kit::iconButton(*shop.rightPanel[1], "shop_page_back", "◀", ui::bottom({-120, 75}, {130, 124}));
    paged.nextBnt = kit::iconButton(*shop.rightPanel[1], "shop_page_next", "▶", ui::bottom({120, 75}, {130, 124}));

    addRemoveAds(*shop.rightPanel[2], shop);
    addSkins(*shop.rightPanel[2]);
    // The shop starts closed. The controller sits on this same root, so opening the shop means
    // switching the root on from outside.
    root.setActive(false);
    return shop;
}

}  // namespace funfair::crowd_runner
