/*
 * Builds what lies over the game for advertisements: a banner backing and a full cover for the
 * facade, and substitute pages for the ads editor. The backing and the cover are made at once and
 * start hidden. The editor's tree is handed over as a build function, which puts two pages under
 * one inactive parent and a waiting panel beside them, and then gives their parts to the
 * controllers.
 */
#include "ads/content/overlays.h"

#include "ads/overlays/ads_editor_controller.h"
#include "engine/scene/resources.h"
#include "kit/widgets/widgets.h"

namespace funfair {
namespace {

/// Above every screen and popup of the game.
constexpr int kOverlayOrder = 900;

// The parts of a finished page, from which the caller takes what its controller has fields for.
// The references hold only as long as the page's objects exist.
struct Page {
    Object& root;
    ui::Image& picture;
    ui::Label& title;
    ui::Button& close;
};

Page substitutePage(Object& pages, std::string name, std::string_view emoji, std::string title, Colour top) {
    Object& root = ui::box(pages, std::move(name)).object();
    kit::wallpaper(root, top, palette::violet);
    kit::sunburst(root, ui::centre({0, 260}, {900, 900}));
    auto& picture = kit::icon(root, emoji, ui::centre({0, 260}, {380, 380}));
    kit::bob(picture);
    auto& label = kit::text(root, std::move(title), ui::centre({0, -150}, {940, 130}), 92);
    kit::text(root, "An advertisement would play here", ui::centre({0, -270}, {940, 70}), 48);
    auto& close = kit::button(root, "close", "CLOSE", ui::bottom({0, 380}), kit::Role::Neutral);
    // Closing switches off the parent that both pages share, not the page itself, so the page is
    // still active in itself when the parent comes back on.
    close.onClick.add(&pages, [&pages] { pages.setActive(false); });
    return {root, picture, label, close};
}

LoadingAdsController& loadingOverlay(ui::Parent parent) {
    Object& holder = ui::box(parent, "Waiting").object();
    kit::dimmer(holder);
    auto& panel = kit::panel(holder, ui::centre({}, {700, 440}));
    kit::popIn(panel);
    kit::spin(kit::icon(panel, "🍭", ui::centre({0, 60}, {180, 180})), 240);
    kit::inkText(panel, "One moment...", ui::centre({0, -115}, {600, 80}), 60);
    holder.setActive(false);
    // The controller sits on the inner panel, while the inactive object is the holder around it,
    // which also carries the dimmer.
    return panel.object().add<LoadingAdsController>();
}

void buildAdsEditor(Object& root) {
    auto& editor = root.add<AdsEditorController>();
    auto& canvas = ui::canvas(root, "Canvas", {.order = kOverlayOrder});
    Object& pages = ui::box(canvas, "Pages").object();
    pages.setActive(false);
    editor.adsEditor = pages;

    const Page full = substitutePage(pages, "Interstitial", "🎪", "INTERVAL", palette::sky);
    editor.fullEditor = full.root.add<FullEditorController>();
    editor.fullEditor->bt = full.close;
    editor.fullEditor->img = full.picture;
    editor.fullEditor->txt = full.title;

    const Page gift = substitutePage(pages, "Rewarded", "🎁", "WATCH AND WIN", palette::pink);
    editor.giftEditor = gift.root.add<GiftEditorController>();
    editor.giftEditor->txt = gift.title;

    // A child of the canvas and not of the pages, so the waiting panel can be shown while the
    // pages are switched off.
    editor.loadingAdsController = loadingOverlay(canvas);
}

}  // namespace

void addAdOverlays(AdsHelper& ads) {
    auto& canvas = ui::canvas(ads, "Ad overlays", {.order = kOverlayOrder});
    ads.imageBgBanner = ui::panel(canvas, ui::bottomBand(kit::kBannerHeight), palette::ink).object();
    ads.imageBgBanner->setActive(false);

    ads.bgFullGift = kit::wallpaper(canvas, palette::ink, palette::ink).object();
    auto& close = kit::iconButton(ads.bgFullGift, "close", "✖️", ui::topRight({-110, -110}), kit::Role::Danger);
    // The facade is passed as the listener's owner as well as captured, since the handler calls
    // into it.
    close.onClick.add(&ads, [&ads] { ads.onclickCloseFullGift(true, true, false, false, false); });
    ads.bgFullGift->setActive(false);

    resources::addTemplate(AdsEditorController::kTemplatePath, buildAdsEditor);
}

}  // namespace funfair
