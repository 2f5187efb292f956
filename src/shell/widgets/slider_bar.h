#pragma once

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "prelude/prelude.h"

namespace funfair {

/// A slider and the text that shows its amount. Whoever uses it keeps the two in step.
class SliderBar : public Component {
public:
    Ref<ui::Slider> slider;
    Ref<ui::Label> amountText;
};

}  // namespace funfair
