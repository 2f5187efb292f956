#include "foundation/content/templates.h"
#include "foundation/startup/splash_loading_ctr.h"
#include "kit/widgets/widgets.h"

namespace funfair::foundation_content {

void buildSplash(Object& root) {
    ui::place(root).blocksTouches = true;
    kit::wallpaper(root);
    kit::text(root, "FUNFAIR", ui::top({0, -330}), 200, palette::sun);

    auto& splash = root.add<SplashLoadingCtr>();
    splash.imgFill = kit::bar(root, ui::bottom({0, 250}, {760, 76}), palette::sun);
    splash.txtFill = kit::text(root, "", ui::bottom({0, 250}), 48);
}

}  // namespace funfair::foundation_content
