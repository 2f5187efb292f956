#include "shell/util/win_dance.h"

#include "shell/root/my_ui.h"

namespace funfair {

Routine danceWithFireworks(Ref<Animator> animator) {
    animator->crossFade("Dance1", 0.1f);
    co_await seconds(1.5f);
    MyUI::Instance->fxFireWork->setActive(true);
    co_await seconds(1.5f);
}

}  // namespace funfair
