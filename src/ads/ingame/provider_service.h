#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/ingame/provider.h"
#include "engine/core/ordered_map.h"

namespace funfair {

/// A service that takes turns among its providers, runs their hooks and passes consent on to them.
class ProviderService : public Component {
public:
    /// The providers, set by content. Of two with the same type, the second is an error and is left out.
    std::vector<Ref<InGameProvider>> listAdResource;
    /// The same by type, from the service's creation on.
    OrderedMap<int, Ref<InGameProvider>> listAdUse;
    /// The rotation. Every entry is a registered type, and types may repeat.
    std::vector<int> listTypeAdUse;

protected:
    /// The integers of a comma-separated text; other pieces are skipped.
    static std::vector<int> parseIntegers(std::string_view text);

    /// Registers and wakes the providers, listens for consent, and keeps the object for the rest of the run.
    void setUpProviders();
    /// Makes the rotation from a text such as "0,1,0". One that is empty or all commas means every provider.
    void setOrder(std::string_view text, bool enabled);
    /// The provider at `turn` in the rotation, which must not be empty; `turn` moves on.
    InGameProvider& takeTurn(int& turn) const;

    /// Makes one call on each provider. One that throws does not keep it from the others.
    template <class Provider, class... Parameters, class... Args>
    void tellAll(void (Provider::*hook)(Parameters...), const Args&... args) const {
        for (const auto& entry : listAdUse) {
            if (const Ref<Provider> provider = entry.second.template as<Provider>()) {
                provider->guard([&] { ((*provider).*hook)(args...); });
            }
        }
    }

private:
    void onFrame() override { tellAll(&InGameProvider::onUpdate); }
    void onShowCmp(int state, const std::string& des);
};

/// The entry of a list at `turn`, which then moves on and wraps. A turn outside the list counts as 0.
template <class List>
auto& takeInTurn(List& list, int& turn) {
    const int count = static_cast<int>(list.size());
    const int taken = turn >= 0 && turn < count ? turn : 0;
    turn = (taken + 1) % count;
    return list[taken];
}

}  // namespace funfair
