#pragma once

#include <array>
#include <string>

#include "engine/ui/button.h"
#include "prelude/prelude.h"

// The popups that the start-up object makes once and then only shows and hides.
namespace funfair {

/// Asks for one to five stars, and passes a happy player on to the store.
class PopupRateController : public Component {
public:
    static constexpr int kStars = 5;

    /// What shows while each star is lit, and the button under it.
    std::array<Ref<Object>, kStars> stars;
    std::array<Ref<ui::Button>, kStars> starButtons;
    Ref<ui::Button> rate;
    Ref<ui::Button> close;

    void onclickStar(int count);
    /// After this the popup is never offered again, whatever the stars.
    void onClickRate();
    void onClose() { object().setActive(false); }

private:
    void onCreate() override;
    void onEnable() override { onclickStar(0); }

    int countStar_ = 0;
};

/// Offers a newer version of the app. It shows and hides its parent along with itself.
class UpdateGameController : public Component {
public:
    Ref<ui::Label> textTitle;
    Ref<ui::Label> textDes;
    Ref<Object> btClose;

    /// Does nothing if `verup` is older than the app. Texts of three characters or fewer count as not given.
    void showUpdate(int verup, int status, const std::string& gameid, const std::string& link, const std::string& title,
                    const std::string& des);
    void onClickUpdate();
    void onclickClose() { setShown(false); }

private:
    void setShown(bool shown);

    int statusUpdate_ = 0;
    std::string gameidUpdate_;
    std::string linkUpdate_;
};

class PopupNoConnectionController : public Component {
public:
    Ref<ui::Label> title;
    Ref<ui::Label> msgtxt;

    /// A text of fewer than six characters gives way to the usual one.
    void show(const std::string& ti, const std::string& msg);
};

}  // namespace funfair
