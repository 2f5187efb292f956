/*
 * Files the builders of popups and managers under their paths without running them, next to the
 * notification texts, emoji and flags. Two further functions put services and start-up parts on an
 * object the caller gives. The manager builders set the references in code, so canvas, parent and
 * template paths are in place once a builder returns.
 */
#include "foundation/content/foundation_setup.h"

#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/text/emoji.h"
#include "foundation/content/templates.h"
#include "foundation/device/game_helper.h"
#include "foundation/device/social_helper.h"
#include "foundation/download/downloader.h"
#include "foundation/download/image_loader.h"
#include "foundation/language/flag_manager.h"
#include "foundation/server/api_manager.h"
#include "foundation/startup/launcher.h"
#include "foundation/startup/notifications.h"
#include "foundation/startup/popup_paths.h"
#include "foundation/util/main_thread_queue.h"
#include "foundation/views/popup_manager.h"
#include "foundation/views/screen_manager.h"
#include "kit/widgets/widgets.h"

namespace funfair {
namespace {

using namespace foundation_content;
using namespace views;

// The canvases, from the back to the front. All are above the shell's.
constexpr int kScreensOrder = 80;
// Serves as the depth of the popup camera as well as the order of the popup canvas, so a change
// moves both.
constexpr int kPopupsOrder = 90;
constexpr int kPromptsOrder = 100;
constexpr int kUpdateOrder = 110;
constexpr int kSplashOrder = 120;

// The raw string ends at the first closing bracket followed by a quote, so a text whose last
// character is such a bracket would cut it short.
constexpr std::string_view kNotifications = R"({"ver": 1, "data": [
    {"id": 1, "hour": 12, "minus": 15, "repeat": "daily",
     "titleNoti": "The fair is open!", "msgNoti": "There is just time for one quick game."},
    {"id": 2, "hour": 18, "minus": 30, "repeat": "daily",
     "titleNoti": "The lights are on", "msgNoti": "The toys have saved you a place. Come and win a medal!"}
]})";

void buildPopupManager(Object& root) {
    auto& manager = root.add<PopupManager>();
    Object& camera = root.addChild("Camera");
    // While the camera is off, cameraBelow gives null for a canvas that uses it, and that canvas
    // sorts by order among those over all cameras.
    camera.setActive(false);
    manager.popupCamera = camera.add<Camera>(
        {.orthographic = true, .depth = kPopupsOrder, .cullingMask = Layer("Popups"), .backdrop = Backdrop::None});
    manager.canvas = ui::canvas(root, "Canvas", {.mode = ui::CanvasMode::Camera, .order = kPopupsOrder});
    manager.parent = manager.canvas->object();
    // Made first under the popups' own parent, so popups added after it lie in front of it.
    manager.transparent = kit::dimmer(manager.canvas).object();
    manager.transparent->setActive(false);
    manager.pathResourcePopupTemplates = "Popup";
}

void buildScreenManager(Object& root) {
    auto& manager = root.add<ScreenManager>();
    manager.canvas = ui::canvas(root, "Canvas", {.order = kScreensOrder});
    manager.parent = manager.canvas->object();
    manager.pathResourceScreenTemplates = "Screens";
    manager.templates = {ViewTemplate::of<TmpScreen>([](Object& screen) {
        screen.name = "TmpScreen";
        ui::place(screen);
        screen.add<TmpScreen>();
    })};
}

Object& addWaitOverlay(ui::Parent parent) {
    auto& overlay = ui::box(parent, "PopupShowFirstAds");
    kit::dimmer(overlay);
    auto& indicator = ui::box(overlay, "Indicator");
    auto& ring = kit::ringBar(indicator, ui::centre({0, 80}, {240, 240}));
    // A full ring would look the same however far it turned; an open one shows the motion.
    ring.fillAmount = 0.3f;
    kit::spin(ring, 300);
    // Comes after the ring and so covers its middle: 240 less 156 leaves 42 at each side.
    auto& disc = ui::panel(indicator, ui::centre({0, 80}, {156, 156}), palette::cream, {.radius = ui::kRound});
    kit::icon(disc, "🎬");
    kit::text(indicator, "One moment...", ui::centre({0, -120}));
    overlay.object().setActive(false);
    return overlay.object();
}

}  // namespace

void registerFoundationContent() {
    const std::pair<std::string_view, void (*)(Object&)> templates[] = {
        {popup_path::kSplash, buildSplash},
        {popup_path::kLanguage, buildLanguageGate},
        {popup_path::kAge, buildAgeGate},
        {popup_path::kRate, buildRatePopup},
        {popup_path::kUpdate, buildUpdatePopup},
        {popup_path::kNoConnection, buildNoConnectionPopup},
        {popup_path::kNoPurchases, buildNoPurchasesPopup},
        {PopupManager::kTemplatePath, buildPopupManager},
        {ScreenManager::kTemplatePath, buildScreenManager},
    };
    for (const auto& [path, build] : templates) resources::addTemplate(std::string(path), build);

    resources::addValue(std::string(NotifyObject::kPath), std::string(kNotifications));
    text::addEmojiSprites();
    // The code is lowered before the lookup, so "GB" looks for "flag/gb".
    sprites::addFolder(std::string(FlagManager::kFolder),
                       [](std::string_view code) { return sprites::find("flag/" + strings::lower(code)); });
}

void addDeviceServices(Object& sdk) {
    sdk.add<MainThreadQueue>();
    sdk.add<server::ApiManager>();
    sdk.add<ImageLoader>();
    sdk.add<Downloader>();
    sdk.add<GameHelper>();
    sdk.add<SocialHelper>();
}

void addStartUp(Object& sdk) {
    // The references below are set after add returns, so nothing that runs inside add can count on
    // them.
    auto& manager = sdk.add<Launcher>();
    manager.popupShowFirstAds = addWaitOverlay(ui::canvas(sdk, "Prompts", {.order = kPromptsOrder}));
    manager.canvasUpdate = ui::canvas(sdk, "canvasUpdate", {.order = kUpdateOrder, .takesAllInput = true}).object();
    // An active canvas that takes all input shuts out touches on every canvas outside it, so this
    // one must be off until it is needed.
    manager.canvasUpdate->setActive(false);
    manager.canvasLoading = ui::canvas(sdk, "CanvasLoading", {.order = kSplashOrder}).object();
}

}  // namespace funfair
