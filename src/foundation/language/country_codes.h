#pragma once

#include <string>
#include <string_view>

namespace funfair {

class CountryCodes {
public:
    /// The code in lower case. The few language codes that devices report as a country become that country's.
    static std::string convertToCountryCode(std::string_view code);
    /// The alphabetically first of a country's languages; "default" for a country that is not known.
    static std::string getLanguageCodeFromCountryCode(std::string_view countryCode);
};

}  // namespace funfair
