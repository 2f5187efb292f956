#pragma once

#include <string>

#include "analytics/promotion/my_open_ads_ob.h"
#include "foundation/views/base_popup.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

// Full-screen advertisements for the maker's own games.
namespace funfair {

/// An app-open advertisement that can be closed after three seconds. Its template starts hidden: call `initAds`, then
/// activate it.
class PopupMyOpenAds : public Component {
public:
    static constexpr const char* kTemplatePath = "Popup/PopupMyOpenAds";
    static constexpr int kShown = 1, kHidden = 2;

    Ref<ui::Button> btClose;
    Ref<ui::Image> imgContent;

    /// `cb` hears kShown, then kHidden once.
    void initAds(MyOpenAdsOb ad, Callback<int> cb);
    void onclickAds();
    void onClickClose() { object().setActive(false); }

private:
    void onEnable() override;
    void onDisable() override { cbShow.callOnce(kHidden); }
    Routine allowCloseLater();

    MyOpenAdsOb myads;
    Callback<int> cbShow;
};

/// A downloaded poster that leads to a store page.
class MyOpenAdsStaticCtrl : public GamePlugins::BasePopup {
public:
    /// Where PopupManager looks for this type.
    static constexpr const char* kTemplatePath = R"(Popup\funfair\MyOpenAdsStaticCtrl)";

    /// Whether a click on the poster closes it too.
    bool isClose = true;
    Ref<Object> btCclose;
    Ref<ui::Image> imgBg;

    /// With `close`, its close button appears after three seconds.
    void initAds(bool close, const std::string& imgurl, std::string linkstore);
    void onClickAds();

private:
    std::string link;
    Task closeTimer_;
};

}  // namespace funfair
