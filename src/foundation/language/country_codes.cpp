/*
 * Translates between language and country codes by scanning two fixed tables from the front, so
 * the first match decides. One direction compares whole codes in lower case, the other looks for
 * an upper-case country inside culture names. An unmatched code comes back lowered, an unmatched
 * country as "default".
 */
#include "foundation/language/country_codes.h"

#include <utility>

#include "engine/core/strings.h"
#include "prelude/prelude.h"

namespace funfair {
namespace {

// The keys must be lower case, as the code is lowered before it is compared whole: "zh-Hans" gives
// "cn", but "zh" has no entry and stays "zh".
constexpr std::pair<std::string_view, std::string_view> kCountryOfLanguage[] = {
    {"vi", "vn"}, {"sq", "al"}, {"ca", "ad"}, {"hy", "am"}, {"ar", "ae"}, {"ps", "af"}, {"fa", "af"}, {"zh-hans", "cn"},
};

/// In alphabetical order, which decides between the languages of one country.
constexpr std::string_view kCultures =
    "af-ZA ar-AE ar-BH ar-DZ ar-EG ar-IQ ar-JO ar-KW ar-LB ar-LY ar-MA ar-OM ar-QA ar-SA ar-SY ar-TN ar-YE az-AZ "
    "be-BY bg-BG bs-BA ca-ES cs-CZ cy-GB da-DK de-AT de-CH de-DE de-LI de-LU dv-MV el-GR en-AU en-BZ en-CA en-CB "
    "en-GB en-IE en-JM en-NZ en-PH en-TT en-US en-ZA en-ZW es-AR es-BO es-CL es-CO es-CR es-DO es-EC es-ES es-GT "
    "es-HN es-MX es-NI es-PA es-PE es-PR es-PY es-SV es-UY es-VE et-EE eu-ES fa-IR fi-FI fo-FO fr-BE fr-CA fr-CH "
    "fr-FR fr-LU fr-MC gl-ES gu-IN he-IL hi-IN hr-BA hr-HR hu-HU hy-AM id-ID is-IS it-CH it-IT ja-JP ka-GE kk-KZ "
    "kn-IN ko-KR kok-IN ky-KG lt-LT lv-LV mi-NZ mk-MK mn-MN mr-IN ms-BN ms-MY mt-MT nb-NO nl-BE nl-NL nn-NO ns-ZA "
    "pa-IN pl-PL ps-AF pt-BR pt-PT qu-BO qu-EC qu-PE ro-RO ru-RU sa-IN se-FI se-NO se-SE sk-SK sl-SI sq-AL sr-BA "
    "sr-SP sv-FI sv-SE sw-KE syr-SY ta-IN te-IN th-TH tl-PH tn-ZA tr-TR tt-RU uk-UA ur-PK uz-UZ vi-VN xh-ZA zh-CN "
    "zh-HK zh-MO zh-SG zh-TW zu-ZA";

}  // namespace

std::string CountryCodes::convertToCountryCode(std::string_view code) {
    const std::string lower = strings::lower(code);
    for (const auto& [language, country] : kCountryOfLanguage) {
        if (language == lower) return std::string(country);
    }
    return lower;
}

std::string CountryCodes::getLanguageCodeFromCountryCode(std::string_view countryCode) {
    const std::string upper = strings::upper(countryCode);
    for (const std::string& culture : strings::split(kCultures, " ")) {
        // Languages are in lower case here, so an upper-case country code matches only after the
        // hyphen: "ch" becomes "CH", passes "cs-CZ" and stops at "de-CH", giving "de".
        if (upper.empty() || !strings::contains(culture, upper)) continue;
        const std::string language = culture.substr(0, culture.find('-'));
        Log::debug("mysdk: getLanguageCodeFromCountryCode countryCode={}, re={}", countryCode, language);
        return language;
    }
    return "default";
}

}  // namespace funfair
