#include "foundation/startup/splash_loading_controller.h"

#include "engine/scene/scenes.h"
#include "foundation/startup/launcher.h"

namespace funfair {
namespace {

// The bar covers this much of its way in this much of its time, and then crawls.
constexpr float kQuickFill = 0.9f;
constexpr float kQuickTime = 0.75f;

/// The length comes from remote configuration, and no value of it may keep the player out of the game.
constexpr float kLongestSeconds = 30;

constexpr int kLoadAtPercent = 20;
constexpr int kActivateAtPercent = 85;
constexpr float kSpeedWhileActivating = 0.75f;

}  // namespace

void SplashLoadingController::showLoading(float time) {
    Launcher::instance->isAllowShowFirstOpen = false;
    toTimeWait_ = std::clamp(time, kShortestSeconds, kLongestSeconds);
    timeRun_ = 0;
    kTime_ = 1;
    load_ = Load::NotYet;
    isFinishSplash_ = false;
    imageFill->fillAmount = 0;
    showPercent(0);
}

void SplashLoadingController::onFrame() {
    if (load_ == Load::Activating && kTime_ != kSpeedWhileActivating) {
        kTime_ = kSpeedWhileActivating;
        Log::debug("mysdk: splash loading 10");
    } else if (load_ != Load::Activating) {
        kTime_ = 1;
    }
    timeRun_ += Time::delta() * kTime_;
    imageFill->fillAmount = fillNow();
    const int percent = std::min(static_cast<int>(imageFill->fillAmount * 100), isLoading() ? 99 : 100);
    showPercent(percent);

    if (timeRun_ >= toTimeWait_) {
        endBar();
    } else if (load_ == Load::NotYet && percent >= kLoadAtPercent) {
        beginLoad();
    } else if (load_ == Load::HeldBack && percent >= kActivateAtPercent) {
        Log::debug("mysdk: splash loading 1");
        allowActivation();
    }
}

float SplashLoadingController::fillNow() const {
    const float progress = std::min(timeRun_ / toTimeWait_, 1.0f);
    if (progress <= kQuickTime) return progress / kQuickTime * kQuickFill;
    return kQuickFill + (progress - kQuickTime) / (1 - kQuickTime) * (1 - kQuickFill);
}

void SplashLoadingController::showPercent(int percent) {
    textFill->text = fmt::format("{}%", percent);
}

void SplashLoadingController::endBar() {
    showPercent(isLoading() ? 99 : 100);
    isFinishSplash_ = true;
    Launcher::instance->isAllowShowFirstOpen = true;
    setEnabled(false);
    // The load routine ends the splash once its scene is in place.
    if (load_ == Load::Done) return;
    if (!isLoading()) return finish();
    Log::debug("mysdk: splash loading 2");
    allowActivation();
}

void SplashLoadingController::beginLoad() {
    load_ = Launcher::instance->indexSceneLoading > 0 ? Load::HeldBack : Load::NotWanted;
    if (!isLoading()) return;
    Log::debug("mysdk: splash loading 0");
    scenes::loadHeldBack(Launcher::kGameScene);
    Launcher::instance->run(awaitScene(this));
}

void SplashLoadingController::allowActivation() {
    load_ = Load::Activating;
    scenes::allowActivation();
}

Routine SplashLoadingController::awaitScene(Ref<SplashLoadingController> splash) {
    co_await until([] { return scenes::current() == Launcher::kGameScene; });
    Log::debug("mysdk: splash loading 3");
    // The bar runs on at full speed to its end, while the scene's first pictures are painted under the splash.
    splash->load_ = Load::Done;
    co_await until([splash] { return splash->isFinishSplash_; });
    splash->imageFill->fillAmount = 1;
    splash->showPercent(100);
    // The new scene gets its first frame before it hears that loading has finished.
    co_await seconds(0.01f);
    splash->finish();
}

void SplashLoadingController::finish() {
    object().setActive(false);
    object().destroy();
    Launcher::instance->onSplashFinishLoading(true);
}

}  // namespace funfair
