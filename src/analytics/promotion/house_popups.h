#pragma once

#include <string>

#include "analytics/promotion/open_ads_object.h"
#include "foundation/views/base_popup.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

// Full-screen advertisements for the maker's own games.
namespace funfair {

/// An app-open advertisement that can be closed after three seconds. Its template starts hidden: call `initAds`, then
/// activate it.
class HouseOpenAdPopup : public Component {
public:
    static constexpr const char* kTemplatePath = "Popup/PopupMyOpenAds";
    static constexpr int kShown = 1, kHidden = 2;

    Ref<ui::Button> btClose;
    Ref<ui::Image> imageContent;

    /// `cb` hears kShown, then kHidden once.
    void initAds(OpenAdsObject ad, Callback<int> cb);
    void onclickAds();
    void onClickClose() { object().setActive(false); }

private:
    void onEnable() override;
    void onDisable() override { callbackShow_.callOnce(kHidden); }
    Routine allowCloseLater();

    OpenAdsObject ad_;
    Callback<int> callbackShow_;
};

/// A downloaded poster that leads to a store page.
class OpenAdsStaticController : public views::BasePopup {
public:
    /// Where PopupManager looks for this type: under the name that its template was published with.
    static constexpr const char* kTemplatePath = R"(Popup\funfair\MyOpenAdsStaticCtrl)";
    static constexpr std::string_view kPublishedName = R"(funfair\MyOpenAdsStaticCtrl)";

    /// Whether a click on the poster closes it too.
    bool isClose = true;
    Ref<Object> btCclose;
    Ref<ui::Image> imageBg;

    /// With `close`, its close button appears after three seconds.
    void initAds(bool close, const std::string& imgurl, std::string linkStore);
    void onClickAds();

private:
    std::string link_;
    Task closeTimer_;
};

}  // namespace funfair
