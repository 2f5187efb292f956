/*
 * Builds the shop's screen: icons drawn from the figure itself, three tabs of items, two sliders
 * for the build, and a preview that wears what the player picks. `addShop` fills in the references
 * of one `ShopManager`, through which the parts reach each other. The tabs dress the shop's
 * `SkinChar`, and the `Mannequin` on the preview's stage copies its rotation and costume. The
 * stage is built late, when the shop is first opened, and its code relies on references that
 * `addShop` sets after `addPreview` has returned.
 */
#include "shell/shop/content/shop_screen.h"

#include "engine/render/camera.h"
#include "kit/effects/celebration.h"
#include "kit/figures/figure.h"
#include "kit/sound/sound.h"
#include "kit/widgets/widgets.h"
#include "shell/content/little_stage.h"
#include "shell/root/canvas_order.h"

namespace funfair::shell {
namespace {

// Each of these counts gives both the icons drawn and the items on the tab, so the two can't drift
// apart.
constexpr int kOutfits = 8;
constexpr int kHairs = 6;
constexpr int kHats = 6;
constexpr std::string_view kHatIcons = "Shop/Hat/Icon/";
constexpr int kIconPixels = 160;
constexpr float kMostBuild = 100;
constexpr float kPreviewHeight = 920;

// Hat ids are shifted by one: 0 to 5 become 1 to 6, as 5 % 6 + 1 is 6. An id of 6 would wrap round
// to 1, and -1 would give 0. Outfits and hair go in unshifted.
kit::Look lookOf(const Costume& costume) {
    return {.outfit = kit::numbered<kit::Outfit>(costume.outfit),
            .hair = kit::numbered<kit::Hair>(costume.hair),
            .hat = kit::numbered<kit::Hat>(costume.hat % kHats + 1)};
}

/// The part of the figure that an icon shows.
struct Framing {
    // The height on the figure that lies in the middle of the icon.
    float centre;
    // The height that the icon takes in. The camera wants half of it: 1.95 becomes 0.975.
    float span;
};

// Draws one icon for each id. `part` names the field of `Costume` that varies, while the others
// keep their defaults.
void addIcons(std::string_view prefix, int count, int Costume::*part, Framing framing) {
    for (int id = 0; id < count; ++id) {
        Costume costume;
        costume.*part = id;
        // Captures by value, so the scene doesn't depend on the loop's variables however late it
        // is drawn.
        const auto scene = [costume, framing](Object& root) {
            // Blinking is off so that a still picture can't catch the eyes shut.
            kit::figure(root, lookOf(costume), {.turn = {0, 195, 0}}).blinks = false;
            // Tilted down by 8 degrees from a distance of 5, the view drops by 5 * tan 8°, about
            // 0.7. The camera stands that much higher, so that it looks at `centre`.
            root.addChild("Camera", {.at = {0, framing.centre + 0.7f, -5}, .turn = {8, 0, 0}})
                .add<Camera>({.orthographic = true,
                              .orthographicSize = framing.span / 2,
                              .backdrop = Backdrop::Colour,
                              .background = colours::clear});
        };
        // `Shop::initialize` puts the same path together from its prefix and the id, so the two
        // must stay alike.
        sprites::add(fmt::format("{}{}", prefix, id), Texture::portrait(kIconPixels, kIconPixels, scene));
    }
}

// Builds an item without knowing which one it is. The picture stays empty until
// `ItemShopButton::initialize` loads it, and the lock shows until `unlockItem` hides it.
void buildItem(Object& root) {
    ui::place(root, ui::sized({226, 226}));
    auto& button = kit::dressAsButton(root);
    auto& item = root.add<ItemShopButton>();
    // The colours come before the panel, which starts out in `deSelect`.
    item.select = palette::grass;
    item.deSelect = palette::sand;
    item.status = ui::panel(kit::face(button), ui::fill(), item.deSelect,
                            {.radius = 40, .shading = 0.3f, .outline = 6, .outlineColour = palette::ink, .shadow = 7});
    item.icon = ui::picture(item.status, Sprite(), ui::fill(6));
    // The panel's radius of 40 less the inset of 6, so the two round corners run parallel.
    item.icon->shape.radius = 34;
    auto& lock = ui::box(item.status, "Lock");
    kit::icon(lock, "🔒", ui::topRight({-36, -38}, {50, 50}));
    kit::pill(lock, "🪙", std::to_string(ItemShopButton::kPrice), ui::bottom({0, 24}, {164, 60}));
    item.lockObject = lock.object();
}

template <class Tab>
Shop& addTab(ShopManager& shop, ui::Parent board, const std::string& name, std::string caption, int items) {
    // Taken before the page is added, so the tabs get 0, 1 and 2, and their buttons stand at -330,
    // 0 and 330. A fourth would break the centring.
    const int id = std::ssize(shop.shops);
    auto& button = kit::button(board, name, std::move(caption), ui::top({(id - 1) * 330.0f, 0}, {312, 124}));
    auto& tab = button.object().add<TabButton>();
    tab.id = id;
    tab.selectSprite = palette::sun;
    tab.deselectSprite = kit::colourOf(kit::Role::Neutral);

    // Half as many columns as items makes two rows. Eight items need 4 * 226 + 3 * 22 = 970 of the
    // 980 in width, and two rows need 474 of the 480 in height. An odd count would spill into a
    // third row, as 7 / 2 gives 3 columns.
    auto& grid = ui::grid(board, ui::top({0, -330}, {980, 480}), {.spacing = 22, .columns = items / 2});
    // The items take their names from this, as `hair_3`.
    grid.object().name = name;
    Shop& page = grid.object().add<Tab>();
    page.numberItem = items;
    page.holder = grid.object();
    page.itemTemplate = buildItem;

    // A page and its button go in together, so both stand at the index that `tab.id` holds.
    shop.shops.push_back(page);
    shop.tabGroup->shops.push_back(page);
    shop.tabGroup->buttons.push_back(tab);
    return page;
}

/// One row of the well of builds under the items: what it sets, its slider and its amount.
SliderBar& addBar(ui::Parent well, std::string name, std::string_view emoji, std::string caption, float y) {
    auto& whole = ui::box(well, "Bar", ui::top({0, y}, {940, 110}));
    kit::icon(whole, emoji, ui::left({50, 0}, {76, 76}));
    auto& label = kit::inkText(whole, std::move(caption), ui::left({210, 0}, {220, 60}), 46);
    label.style.align = ui::Align::Start;
    auto& bar = whole.object().add<SliderBar>();
    bar.slider = kit::slider(whole, std::move(name), ui::left({570, 0}, {480, 110}), 0, kMostBuild);
    bar.amountText = kit::inkText(whole, "0", ui::right({-50, 0}, {90, 60}), 46);
    return bar;
}

/// The figure on the preview's stage. It turns and dresses as the shop's character does, and shows off each change.
class Mannequin : public Component {
public:
    Ref<SkinChar> character;
    Ref<kit::Figure> figure;

    void act(std::string_view state) {
        figure->animator().crossFade(state, kFadeSeconds);
        // Drops the return to idle that an earlier act had planned. With acts at 0 and 1 seconds,
        // the figure rests at 2.3 and isn't cut short at 1.3.
        resting_.stop();
        resting_ = after(kActSeconds, [this] { figure->animator().crossFade("Idle", kFadeSeconds); });
    }

private:
    static constexpr float kFadeSeconds = 0.15f;
    static constexpr float kActSeconds = 1.3f;

    void onLateFrame() override {
        object().setLocalRotation(character->object().localRotation());
        // An empty `worn_` equals no costume, so the first pass goes on and dresses the figure
        // with a wave and no sound. Later passes act only on a change.
        if (worn_ == character->costume) return;
        if (worn_) kit::playSound("transform", 0.6f);
        act(worn_ ? "Cheer" : "Wave");
        // Must follow the two lines above, which still ask whether anything was worn before.
        worn_ = character->costume;
        figure->setLook(lookOf(*worn_));
    }

    std::optional<Costume> worn_;
    Task resting_;
};

void addPreview(ShopManager& shop, ui::Parent screen) {
    // The character belongs to the shop and not to the stage, so the tabs can dress it before the
    // stage exists.
    shop.character = shop.object().addChild("Character").add<SkinChar>();
    shop.character->setInEnable = false;
    const auto cast = [&shop](Object& stage) {
        auto& model = stage.add<Mannequin>();
        model.character = shop.character;
        model.figure = kit::figure(stage);
        model.figure->addStates({{"Wave", kit::clips::wave()},
                                 {"Cheer", kit::clips::cheer()},
                                 {"Flex", kit::clips::pose(1)},
                                 {"Laugh", kit::clips::laugh()}});
        // `addShop` sets both bars only after `addPreview` has returned, so this works because the
        // stage is not built before then.
        shop.muscleBar->slider->onChange.add(&model, [&model](float) { model.act("Flex"); });
        shop.weightBar->slider->onChange.add(&model, [&model](float) { model.act("Laugh"); });
    };
    auto& view = littleStage(screen, ui::top({0, -kPreviewHeight / 2}, {1080, kPreviewHeight}), palette::blue, cast);
    view.object().name = "preview";
    // The shop is built with the menu and hides itself on its first frame: its stage is built, and its first picture
    // painted, only once the shop is opened, not under the splash.
    view.object().setActive(false);
    shop.rotatorPanel = view.object().add<RotatorPanel>();
    // Down on the stage, where a figure that cheers with a tall hat on never reaches.
    kit::text(view, "DRAG TO TURN", ui::bottom({0, 170}), kit::kSmallText);
}

}  // namespace

ShopManager& addShop(Object& parent) {
    addIcons(ShopClothes::kIcons, kOutfits, &Costume::outfit, {0.86f, 1.95f});
    addIcons(ShopHair::kIcons, kHairs, &Costume::hair, {1.42f, 1.3f});
    addIcons(kHatIcons, kHats, &Costume::hat, {1.68f, 1.1f});
    // A function and not a fixed look, so each call reads what the player's record says at that
    // moment.
    kit::Look::setPlayerSource([] { return lookOf(costumeOf(DataManager::instance->data)); });

    auto& canvas = ui::canvas(parent, "Shop", {.order = canvas_order::kSideScreens});
    canvas.box().blocksTouches = true;
    auto& shop = canvas.object().add<ShopManager>();
    addPreview(shop, canvas);

    // Its foot lies below the screen.
    auto& board = kit::panel(canvas, ui::inset(-8, kPreviewHeight - 64, -8, -80));
    // Must be set before the first `addTab`, which adds to its lists.
    shop.tabGroup = board.object().add<TabGroup>();
    // The order of these calls sets the tabs' ids and their places from left to right.
    addTab<ShopHair>(shop, board, "hair", "HAIR", kHairs);
    addTab<ShopClothes>(shop, board, "outfit", "OUTFITS", kOutfits);
    // `ShopHat` doesn't set its own prefix as the other two tabs do, so it gets it here, before
    // the items are made.
    addTab<ShopHat>(shop, board, "hat", "HATS", kHats).prefix = kHatIcons;
    auto& builds = kit::well(board, ui::top({0, -745}, {980, 260}));
    shop.muscleBar = addBar(builds, "muscle", "💪", "MUSCLE", -70);
    shop.weightBar = addBar(builds, "weight", "🍩", "WEIGHT", -190);

    shop.money = kit::pill(canvas, "🪙", "0", ui::topLeft({165, -90}));
    kit::popOnChange(*shop.money);
    kit::closeButton(ui::box(canvas, "Corner", ui::topRight({-66, -66}))).onClick.add(&shop, &ShopManager::deactivate);
    auto& stars = kit::onCue(kit::screenStars(ui::box(canvas, "Stars", ui::top({0, -kPreviewHeight / 2}))));
    // `Shop::onUnlockItem` calls this, so it marks a purchase and not the items unlocked from the
    // record.
    shop.onBought = {&stars, [&stars] {
                         stars.play();
                         kit::playSound("purchase");
                     }};
    return shop;
}

}  // namespace funfair::shell
