#include "games/brawler/shop.h"

#include "engine/scene/resources.h"
#include "games/brawler/content/parts.h"
#include "games/brawler/data.h"
#include "games/brawler/keys.h"
#include "kit/figures/figure.h"
#include "kit/widgets/live_view.h"
#include "kit/widgets/widgets.h"

namespace funfair::brawler {
namespace {

/// The hats of the shop, by number: the first is none at all.
constexpr kit::Hat kHats[] = {kit::Hat::None,  kit::Hat::Party,  kit::Hat::Cap,
                              kit::Hat::Crown, kit::Hat::TopHat, kit::Hat::Cowboy};
static_assert(std::size(kHats) == keys::kHatCount);

struct Offer {
    int index;
    TypeBuy typeBuy;
    /// The stage that it unlocks from, when it waits for one.
    int stage;
};

/// Guns 0 to 8 of the shop, with their grades.
constexpr Offer kGunOffers[] = {{0, TypeBuy::isFree, 1},
                                {1, TypeBuy::isUnlockWithLevel, 2},
                                {2, TypeBuy::isFree, 1},
                                {3, TypeBuy::isUnlockWithLevel, 2},
                                {4, TypeBuy::isUnlockWithLevel, 3},
                                {5, TypeBuy::isUnlockWithLevel, 3},
                                {6, TypeBuy::isUnlockWithLevel, 4},
                                {7, TypeBuy::isUnlockWithLevel, 5},
                                {8, TypeBuy::isUnlockWithLevel, 6}};
constexpr TypeBackGroundItem kGrades[] = {
    TypeBackGroundItem::Bronze,   TypeBackGroundItem::Silver,  TypeBackGroundItem::Bronze,
    TypeBackGroundItem::Silver,   TypeBackGroundItem::Gold,    TypeBackGroundItem::Gold,
    TypeBackGroundItem::Platinum, TypeBackGroundItem::Diamond, TypeBackGroundItem::Legen};
constexpr Offer kHatOffers[] = {{0, TypeBuy::isFree, 1},
                                {1, TypeBuy::isFree, 1},
                                {2, TypeBuy::isUnlockWithLevel, 2},
                                {3, TypeBuy::isUnlockWithLevel, 3},
                                {4, TypeBuy::isUnlockWithLevel, 4},
                                {5, TypeBuy::isUnlockWithLevel, 5}};

const Vec2 kCardSize(290, 270);

/// A looks of a choose button: a caption that only one of the six shows at a time.
ui::Label& addLook(ui::Button& button, std::string caption) {
    auto& look = ui::box(button, "Look");
    ui::Label& text = kit::inkText(look, std::move(caption), ui::fill(6), 34);
    look.object().setActive(false);
    return text;
}

/// A price label of the card itself, shown only for the kind that it prices.
void addPrice(Object& card, std::string_view icon) {
    auto& price = ui::box(card, "Price", ui::top({0, -8}, {150, 50}));
    kit::inkText(price, std::string(icon) + " 0", ui::fill(), 30);
    price.object().setActive(false);
}

/// One card: children 0 to 5 are its frame, three price labels, its picture and its choose button.
/// The place of the nth card of a page: three to a row, below the preview.
ui::Place cardPlace(int nth) {
    const int column = nth % 3;
    const int row = nth / 3;
    return ui::top({(column - 1) * (kCardSize.x + 20), -640 - row * (kCardSize.y + 34)}, kCardSize);
}

template <class Card>
Card& addCard(ui::Parent page, std::string name, const Offer& offer, Sprite picture, int nth) {
    auto& root = ui::box(page, std::move(name), cardPlace(nth));
    auto& card = root.object().add<Card>();
    card.index = offer.index;
    card.typeBuy = offer.typeBuy;
    card.indexLevelUnlock = offer.stage;
    ui::Image& frame = ui::panel(root, ui::fill(), palette::sand, {.radius = 28, .shading = 0.15f, .lip = 8});
    card.itemFrame = frame;
    addPrice(root.object(), "🪙");
    ui::picture(root, picture, ui::top({0, -20}, {170, 150}));
    addPrice(root.object(), "💎");
    ui::Button& button =
        ui::button(root, card.typeBuy == TypeBuy::isFree ? "use" : "unlock", ui::bottom({0, 20}, {250, 96}));
    button.image = button.object().add<ui::Image>();
    button.image->colour = palette::leaf;
    button.image->shape = {.radius = 24, .shading = 0.2f, .lip = 6};
    addLook(button, "USE");
    addLook(button, "🪙 BUY");
    addLook(button, "UNLOCK");
    addLook(button, "💎 BUY");
    card.stageNeededText = addLook(button, "STAGE");
    addLook(button, "🪙 BUY");
    addPrice(root.object(), "🪙");
    card.chooseButton = button;
    card.viewModel = button;
    button.onClick.add(&card, [&card] { card.selectItem(); });
    // The mark and the locked veil lie on the frame.
    ui::Image& veil = ui::panel(frame, ui::fill(), palette::ink.withAlpha(0.35f), {.radius = 28});
    card.lockVeil = veil;
    // Within the card's corner, clear of the picture.
    card.markImage = ui::picture(frame, sprites::load("emoji/✅"), ui::topRight({-38, -38}, {56, 56}));
    return card;
}

/// The chosen gun in the toy's hand and the chosen hat on its head, or the ones being looked at.
void buildPreview(Object& stage, const ShopController& shop) {
    kit::Look look = kit::Look::player();
    look.hat = kit::Hat::None;
    kit::Figure& figure = kit::figure(stage, look, {.turn = {0, 20, 0}});
    figure.addStates({{"Idle", kit::clips::aim()}});
    const int gun = shop.isShowingHat ? Utils::getIndexWeapon() : shop.previewIndex;
    const int hat = shop.isShowingHat ? shop.previewIndex : DataHats::getIndexHat();
    if (const std::optional<GunMode> mode = modeOfShopIndex(gun)) {
        const GunLook model = gunLook(*mode);
        kit::prop(figure.hand(), model.model, {.scale = 1.1f, .colour = model.colour});
    }
    if (hat >= 0 && hat < keys::kHatCount) {
        if (const kit::Prop* worn = kit::hatProp(kHats[hat])) kit::prop(figure.crown(), *worn);
    }
}

Sprite gunPicture(int index) {
    const GunLook model = gunLook(*modeOfShopIndex(index));
    return kit::propIcon(model.model, model.colour);
}

Sprite hatPicture(int number) {
    const kit::Prop* hat = kit::hatProp(kHats[number]);
    return hat ? kit::propIcon(*hat) : sprites::load("emoji/🙂");
}

}  // namespace

void addHatResources() {
    for (int number = 0; number < keys::kHatCount; ++number) {
        resources::addTemplate(hatPath(number), [number](Object& root) {
            root.name = "Hat";
            if (const kit::Prop* hat = kit::hatProp(kHats[number])) kit::prop(root, *hat);
        });
    }
}

void addShop(ui::Parent canvas, ui::Parent upgrades) {
    const kit::Popup popup =
        kit::popup(canvas, "Shop", {.title = "SHOP", .size = {1000, 1460}, .at = {0, -40}, .closeButton = true});
    auto& shop = popup.root.add<ShopController>();
    shop.closeShop = popup.close;
    shop.backgroundItem = {palette::orange.lighter(0.3f), palette::white.darker(0.1f), palette::sun,
                           palette::sky.lighter(0.3f),    palette::pink.lighter(0.2f), palette::violet.lighter(0.3f)};
    shop.markSprites = {sprites::load("emoji/🔒"), sprites::load("emoji/✅")};
    shop.iconSelectItems = {palette::leaf, palette::sun, palette::white.darker(0.2f)};
    // One mark on each card.
    shop.getchildObject = ui::box(popup.root, "Marks").object();
    ui::box(*shop.getchildObject, "Mark");

    ui::Image& panel = popup.panel;
    shop.preview =
        // Below the title's ribbon, with the ears and the hat in the picture.
        kit::liveView(panel, ui::top({-220, -270}, {440, 330}), [&shop](Object& stage) { buildPreview(stage, shop); },
                      {.from = {0, 1.3f, 4.2f}, .at = {0, 1, 0}, .fieldOfView = 32});
    auto& count = popup.root.add<Diamond>();
    count.diamondText = kit::pill(panel, "💎", "0", ui::top({250, -190}, {240, 84}));
    shop.gunsButton = kit::button(panel, "guns", "🔫 GUNS", ui::top({250, -310}, {320, 120}));
    shop.hatsButton = kit::button(panel, "hats", "🎩 HATS", ui::top({250, -450}, {320, 120}));

    auto& guns = ui::box(panel, "Guns");
    for (int i = 0; i < std::ssize(kGunOffers); ++i) {
        const Offer& offer = kGunOffers[i];
        auto& card =
            addCard<SelectWeapon>(guns, "Gun" + std::to_string(offer.index), offer, gunPicture(offer.index), i);
        card.groundItem = kGrades[i];
    }
    auto& hats = ui::box(panel, "Hats");
    for (int i = 0; i < std::ssize(kHatOffers); ++i) {
        const Offer& offer = kHatOffers[i];
        addCard<SelectHat>(hats, "Hat" + std::to_string(offer.index), offer, hatPicture(offer.index), i);
    }
    hats.object().setActive(false);
    shop.shopGun = guns.object();
    shop.shopHat = hats.object();
    popup.root.setActive(false);

    ui::Button& open = kit::button(upgrades, "shop", "🛒 SHOP", ui::top({335, 0}, {250, 110}));
    open.onClick.add(&shop, [&shop] { shop.open(); });
}

}  // namespace funfair::brawler
