#include "ads/ingame/billboards/base_ad_canvas_object.h"

#include "ads/ingame/billboards/base_ad_canvas.h"

namespace funfair {

void BaseAdCanvasObject::initAds(BaseAdCanvas& adhelper, const std::string& label, const std::shared_ptr<Texture>&) {
    adCanvasHelper = adhelper;
    placement = label;
}

}  // namespace funfair
