/*
 * Builds the splash by adding the fair first, then the logo and the bar, and gives the loading
 * controller the bar's fill and the text that shares its place.
 */
#include "foundation/content/templates.h"
#include "foundation/startup/splash_loading_controller.h"
#include "kit/widgets/widgets.h"

namespace funfair::foundation_content {
void buildSplash(Object& root) {
    ui::place(root).blocksTouches = true;
    addSplashFair(root);
    kit::logo(root, ui::top({0, -230}));

    const ui::Place barPlace = ui::bottom({0, 95}, {780, 80});
    auto& splash = root.add<SplashLoadingController>();
    splash.imageFill = kit::bar(root, barPlace);
    splash.textFill = kit::text(root, "", barPlace, 48);
}

}  // namespace funfair::foundation_content
