/*
 * Records the label and the provider, by which AdCanvasHelper::freeAd finds the owner; the picture
 * is left to overrides.
 */
#include "ads/ingame/billboards/base_ad_canvas_object.h"

#include "ads/ingame/billboards/base_ad_canvas.h"

namespace funfair {

void BaseAdCanvasObject::initAds(BaseAdCanvas& adHelper, const std::string& label, const std::shared_ptr<Texture>&) {
    adCanvasHelper = adHelper;
    placement = label;
}

}  // namespace funfair
