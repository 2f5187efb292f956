/*
 * Draws the placeholder for a banner or rectangle on a canvas of its own, working in dp until
 * placed turns sizes and offsets into virtual pixels. showBannerView puts up the usual board and,
 * if it is given onCollapsed, a taller one beside it with an Expansion. However that taller board
 * closes, it does so by being disabled, and that is where onCollapsed is raised.
 */
#include "desktop/stand_ins/ad_networks/banner_view.h"

#include "engine/core/dispatcher.h"
#include "engine/core/screen.h"
#include "engine/scene/scenes.h"
#include "kit/widgets/widgets.h"
#include "platform/device.h"

namespace funfair::desktop {
namespace {

/// Above the game, and below a full-screen advertisement.
constexpr int kCanvasOrder = 9000;
constexpr int kTop = 0;
constexpr int kMiddle = 2;

// At this density one dp is one pixel; a device of 320 dpi has two to the dp.
constexpr float kDpPerInch = 160;
// In dp.
constexpr float kLeastWidth = 200;
constexpr float kBannerHeight = 56;
constexpr Vec2 kRectangle{300, 250};
constexpr float kExpandedHeight = 190;

class Expansion : public Component {
public:
    Callback<> onCollapsed;

    void collapse() { object().setActive(false); }

private:
    void onCreate() override {
        Dispatcher::postAfter(Device::description().adSeconds, Callback<>(this, &Expansion::collapse));
    }
    // The button, the timer and the view's removal all come through here, and callOnce lets the
    // first of them count.
    void onDisable() override { onCollapsed.callOnce(); }
};

/// A box of this size in dp, `inset` further from its edge than asked.
ui::Place placed(const BannerPlace& place, Vec2 size, float inset = 0) {
    const float scale = pixelsPerDp();
    const Vec2 pixels{std::min<float>(size.x * scale, Screen::width()), size.y * scale};
    const float x = place.dx * scale;
    if (place.pos == kMiddle) return ui::centre({x, (place.dy + inset) * scale}, pixels);
    // Places are given by the box's middle, hence the half height. With dy at 0 and two pixels to
    // the dp, a strip 56 dp high is 112 pixels and sits 56 from its edge; the expanded board, 380
    // pixels high with an inset of 56 dp, sits 302 away, so it starts at 112, where the strip
    // ends.
    const float y = (place.dy + inset) * scale + pixels.y / 2;
    return place.pos == kTop ? ui::top({x, -y}, pixels) : ui::bottom({x, y}, pixels);
}

ui::Button& board(ui::Parent parent, std::string name, const ui::Place& place, const Callback<>& onClick) {
    auto& button = ui::button(parent, std::move(name), place);
    button.onClick.add(onClick);
    ui::panel(button, ui::fill(), palette::violet,
              {.radius = 20, .shading = 0.2f, .outline = 5, .outlineColour = palette::ink});
    return button;
}

void drawStrip(ui::Parent board, const std::string& caption) {
    kit::icon(board, "📺", ui::left({80, 0}));
    kit::text(board, "ADVERTISEMENT", {{0, 0.5f}, {1, 0.5f}, {0, 26}, {-300, 60}}, 52);
    kit::text(board, caption, {{0, 0.5f}, {1, 0.5f}, {0, -32}, {-300, 48}}, kit::kSmallText, palette::sun);
}

void drawPoster(ui::Parent board, const std::string& caption) {
    kit::sunburst(board, ui::centre({0, 70}, {320, 320}), palette::violet.lighter(0.3f));
    kit::icon(board, "📺", ui::centre({0, 70}, {190, 190}));
    kit::text(board, "ADVERTISEMENT", {{0, 0.5f}, {1, 0.5f}, {0, -122}, {-60, 72}}, 60);
    kit::text(board, caption, {{0, 0.5f}, {1, 0.5f}, {0, -188}, {-60, 52}}, 42, palette::sun);
}

}  // namespace

float pixelsPerDp() {
    return Device::description().dpi / kDpPerInch;
}

Object& showBannerView(std::string_view network, AdFormat format, const BannerPlace& place, Callback<> onClick,
                       Callback<> onCollapsed) {
    const std::string caption = fmt::format("{} - {}", network, nameOf(format));
    const bool isRectangle = format == AdFormat::Rectangle;
    const float usualWidth = isRectangle ? kRectangle.x : Screen::width() / pixelsPerDp();
    // A caller with no width of its own passes 0, which falls below the least and gives the usual
    // width; 320 is kept as it is.
    const float width = place.width >= kLeastWidth ? place.width : usualWidth;

    Object& root = instantiate([&](Object& root) {
        root.name = "AdBanner";
        auto& canvas = ui::canvas(root, "Canvas", {.order = kCanvasOrder});
        const Vec2 size{width, isRectangle ? kRectangle.y : kBannerHeight};
        (isRectangle ? drawPoster : drawStrip)(board(canvas, "ad_banner", placed(place, size), onClick), caption);
        if (!onCollapsed) return;

        auto& expanded = board(canvas, "ad_expanded", placed(place, {width, kExpandedHeight}, size.y), onClick);
        drawPoster(expanded, caption);
        auto& expansion = expanded.object().add<Expansion>();
        expansion.onCollapsed = onCollapsed;
        kit::iconButton(expanded, "ad_collapse", "×", ui::topRight({-90, -90}), kit::Role::Danger)
            .onClick.add(&expansion, &Expansion::collapse);
    });
    scenes::keep(root);
    return root;
}

void removeBannerView(Object& view) {
    // Switched off first, so that an expansion still open raises onCollapsed before its object is
    // destroyed.
    view.setActive(false);
    view.destroy();
}

}  // namespace funfair::desktop
