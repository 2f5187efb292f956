/*
 * Keeps a service's providers by type number, turns an order text into a rotation of those numbers
 * and hands out the provider whose turn it is. setUpProviders has to run before setOrder, because
 * the rotation keeps only types found in listAdUse. A consent answer comes in through onShowCmp,
 * is stored when it is long enough, and goes on to the registered providers; storedConsent reads
 * it back later.
 */
#include "ads/ingame/provider_service.h"

#include "ads/game_ads_helper_bridge.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "foundation/settings/shared_settings.h"

namespace funfair {
namespace {

constexpr int kConsentFormOver = 0;
constexpr int kConsentGiven = 1;
constexpr std::size_t kShortestConsent = 6;
// A text of 6 to 10 characters is stored and passed on as it arrives, but storedConsent then
// answers with nothing.
constexpr std::size_t kShortestConsentAtStart = 11;
constexpr StoredText kConsent{"mem_iab_tcv2"};

}  // namespace

std::optional<std::string> InGameProvider::storedConsent() {
    const std::string consent = kConsent.get();
    return consent.size() >= kShortestConsentAtStart ? std::optional(consent) : std::nullopt;
}

std::vector<int> ProviderService::parseIntegers(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : strings::split(text, ",")) {
        if (const auto number = strings::toInt(piece)) numbers.push_back(*number);
    }
    return numbers;
}

void ProviderService::setUpProviders() {
    for (const Ref<InGameProvider>& provider : listAdResource) {
        if (listAdUse.contains(provider->typeNumber())) {
            Log::error("{} has two providers of type {}", object().name, provider->typeNumber());
        } else {
            listAdUse[provider->typeNumber()] = provider;
        }
    }
    tellAll(&InGameProvider::onAwake);
    GameAdsHelperBridge::callbackRequestGdpr.add(this, &ProviderService::onShowCmp);
    scenes::keep(object());
}

void ProviderService::setOrder(std::string_view text, bool enabled) {
    listTypeAdUse.clear();
    if (!enabled) return;
    // Only an empty or all-comma text selects all providers. A text such as "x" goes on to the
    // parser and gives an empty rotation, with which takeTurn must not be called.
    if (text.find_first_not_of(',') == std::string_view::npos) {
        for (const auto& entry : listAdUse) listTypeAdUse.push_back(entry.first);
        return;
    }
    listTypeAdUse = parseIntegers(text);
    // takeTurn dereferences what it finds in listAdUse unchecked, so unregistered types must go.
    // With types 0 and 1 registered, "0,7,0" leaves 0, 0.
    std::erase_if(listTypeAdUse, [this](int type) { return !listAdUse.contains(type); });
}

InGameProvider& ProviderService::takeTurn(int& turn) const {
    return **listAdUse.find(takeInTurn(listTypeAdUse, turn));
}

void ProviderService::onShowCmp(int state, const std::string& des) {
    if (state == kConsentFormOver) {
        tellAll(&InGameProvider::onShowCmpNative);
    } else if (state == kConsentGiven && des.size() >= kShortestConsent) {
        kConsent.set(des);
        tellAll(&InGameProvider::onCmpOk, des);
    }
}

}  // namespace funfair
