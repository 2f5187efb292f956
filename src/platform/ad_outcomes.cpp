/*
 * Turns a table of selectors and outcome names into enumerators, and answers what a given network
 * does with a given format. The constructor refuses unknown names, so a misspelt one fails there
 * instead of being passed over in a lookup. shorthand gives such a table as Json, which still has
 * to go through the constructor.
 */
#include "platform/ad_outcomes.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "platform/device.h"

namespace funfair {
namespace {

// Formats and outcomes are in the order of their enumerations.
constexpr std::string_view kFormats[] = {"interstitial", "rewarded",    "banner",   "collapsible", "rectangle",
                                         "native",       "native_full", "app_open", "billboard",   "audio"};
constexpr std::string_view kOutcomes[] = {"fill", "no_fill", "refuse", "fail_show", "skip", "silent"};
constexpr std::string_view kNetworks[] = {"admob",  "admob_low", "mytarget", "yandex",  "ironsource",
                                          "gadsme", "adverty",   "odeeo",    "audiomob"};
constexpr std::string_view kDefault = "default";

bool isAmong(std::span<const std::string_view> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// The text is split at its first dot and both halves must be known: "admob.banner" passes, while
// "default.banner" and "admob.banner.x" do not.
bool isSelector(std::string_view text) {
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) return text == kDefault || isAmong(kNetworks, text) || isAmong(kFormats, text);
    return isAmong(kNetworks, text.substr(0, dot)) && isAmong(kFormats, text.substr(dot + 1));
}

}  // namespace

// The enumerator is the index, so a new format needs its name at the same position in kFormats.
std::string_view nameOf(AdFormat format) {
    return kFormats[static_cast<int>(format)];
}

AdOutcomes::AdOutcomes(const Json& selectors) {
    if (!selectors.isObject()) throw DeviceError("expected an object of selector to outcome");
    for (const auto& [selector, outcome] : selectors.members()) {
        if (!isSelector(selector)) {
            throw DeviceError(fmt::format("{} is not default, a network ({}), a format ({}) or network.format",
                                          Json(selector).dump(), fmt::join(kNetworks, ", "),
                                          fmt::join(kFormats, ", ")));
        }
        const auto found = std::ranges::find(kOutcomes, outcome.asText());
        if (found == std::end(kOutcomes)) {
            throw DeviceError(fmt::format("the outcome {} of \"{}\" is not one of {}", outcome.dump(), selector,
                                          fmt::join(kOutcomes, ", ")));
        }
        // The position of the name becomes the enumerator: "no_fill" is at 1, which is NoFill.
        outcomes_[selector] = static_cast<AdOutcome>(found - std::begin(kOutcomes));
    }
}

Json AdOutcomes::shorthand(std::string_view word) {
    if (word == "all") return Json::object({{"default", "fill"}});
    if (word == "rewarded") return Json::object({{"default", "no_fill"}, {"rewarded", "fill"}, {"billboard", "fill"}});
    if (word == "none") return Json::object({{"default", "no_fill"}});
    throw DeviceError(fmt::format("ads must be all, rewarded or none, not {}", Json(word).dump()));
}

AdOutcome AdOutcomes::outcome(std::string_view network, AdFormat format) const {
    const std::string both = fmt::format("{}.{}", network, nameOf(format));
    // With shorthand("rewarded"), admob and Rewarded miss on "admob.rewarded" and stop at
    // "rewarded" with Fill, while admob and Banner fall through to "default" and get NoFill. The
    // first view points into `both`, so that string has to outlive the loop.
    for (const std::string_view selector : {std::string_view(both), nameOf(format), network, kDefault}) {
        if (const AdOutcome* found = outcomes_.find(selector)) return *found;
    }
    return AdOutcome::NoFill;
}

}  // namespace funfair
