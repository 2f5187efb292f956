#pragma once

#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair {

/// The splash: a progress bar behind which the game scene loads. It ends with the bar, once that scene is in place, so
/// that the scene's first pictures are painted under it and nothing of the scene shows before it ends.
class SplashLoadingController : public Component {
public:
    Ref<ui::Image> imageFill;
    Ref<ui::Label> textFill;

    /// Starts a bar that takes this many seconds, but at least two and at most thirty.
    void showLoading(float time);

private:
    enum class Load { NotYet, NotWanted, HeldBack, Activating, Done };

    static constexpr float kShortestSeconds = 2;

    void onFrame() override;
    bool isLoading() const { return load_ == Load::HeldBack || load_ == Load::Activating; }
    float fillNow() const;
    void showPercent(int percent);
    void endBar();
    void beginLoad();
    void allowActivation();
    static Routine awaitScene(Ref<SplashLoadingController> splash);
    void finish();

    float toTimeWait_ = kShortestSeconds;
    float timeRun_ = 0;
    /// How fast the bar runs.
    float kTime_ = 1;
    Load load_ = Load::NotYet;
    bool isFinishSplash_ = false;
};

}  // namespace funfair
