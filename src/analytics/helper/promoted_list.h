#pragma once

#include <optional>
#include <vector>

#include "analytics/promo_game_object.h"
#include "engine/storage/json.h"
#include "foundation/settings/shared_settings.h"
#include "prelude/prelude.h"

/// What is stored about the promoted games.
namespace funfair::promoted {

using Games = std::vector<PromoGameObject>;

inline constexpr StoredText kList{"cf_game_promo"};

/// The games of a JSON list. Throws if one lacks a required member.
Games read(const Json& games);
/// None if no list is stored, or a damaged one.
std::optional<Games> load();
void save(const Games& games);

/// Fetches the first picture of five games into the cache, going round from the one with this package.
void downLoadIconPromoGame(const Games& listMemGames, const std::string& pkgStart);
bool hasCachedIcon(const PromoGameObject& game);

/// One of the two places where games are promoted. Each keeps its own turn and its own clicks.
struct Channel {
    /// The package to show next.
    StoredText next;
    /// "package,Unix milliseconds", each after a ";".
    StoredText clicks;

    /// Whether it is this game's turn. Without a stored turn it is anyone's.
    bool isNext(const PromoGameObject& game) const;
    bool wasClicked(const PromoGameObject& game) const;
    void addClick(const PromoGameObject& game) const;
    void forgetClicksOlderThan(std::int64_t millis) const;
};

inline constexpr Channel kHouse{{"mem_game_will_promo"}, {"mem_game_promo_click"}};
inline constexpr Channel kNative{{"mem_game_will_ntpromo"}, {"mem_game_ntpromo_click"}};

}  // namespace funfair::promoted
