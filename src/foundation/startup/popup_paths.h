#pragma once

#include <string_view>

/// Where the resource store keeps the templates of the start-up object's popups.
namespace funfair::popup_path {

inline constexpr std::string_view kSplash = "Popup/PopupSplashLoading";
inline constexpr std::string_view kLanguage = "Popup/UIChooseLanguage";
inline constexpr std::string_view kAge = "Popup/UIChooseAge";
inline constexpr std::string_view kRate = "Popup/PopupRate";
inline constexpr std::string_view kUpdate = "Popup/PopupUpdate";
inline constexpr std::string_view kNoConnection = "Popup/PopupNotConnection";
inline constexpr std::string_view kNoPurchases = "Popup/PopupNotSupportIAP";

}  // namespace funfair::popup_path
