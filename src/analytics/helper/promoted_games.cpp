// FirebaseHelper: which of the maker's other games to promote next, and what a click on one does.

#include "analytics/apps_flyer_helper_script.h"
#include "analytics/firebase_helper.h"
#include "analytics/helper/promoted_list.h"
#include "analytics/helper/remote_values.h"
#include "foundation/device/game_helper.h"
#include "foundation/util/sdk_helpers.h"

namespace funfair {

using promoted::Games;
using promoted::kHouse;
using promoted::kNative;

namespace {

// The version of the stored list, compared in parsePromo to tell whether a fetched list replaces
// it outright.
constexpr StoredInt kListVersion{"mem_ver_gamepromo"};
// The index in the stored list where the next grid starts; getListGamePromo moves it on.
constexpr StoredInt kGridStart{"mem_idx_promo_ed"};
/// A game that was clicked is not offered by the button for this long.
constexpr std::int64_t kClickMemoryMillis = 24 * 60 * 60 * 1000;
/// Slots that come up together at the start all get the same game.
constexpr std::int64_t kSameNativeGameMillis = 10000;

// The click goes into the record of the given channel only, so a click on a native slot does not
// hide the game from the button.
void recordClick(const promoted::Channel& channel, const std::string& event, const PromoGameObject& game) {
    channel.addClick(game);
    FirebaseHelper::logEvent(event);
    AppsFlyerHelperScript::logPromotionClick(game.appid);
}

void open(const PromoGameObject& game) {
    if (game.link.size() > 10) return GameHelper::gotoLink(game.link);
    GameHelper::gotoStore(game.pkg);
}

}  // namespace

void FirebaseHelper::parsePromo() {
    const std::optional<Json> list = remote::object("cf_game_promo_android");
    if (!list) return;
    Log::debug("mysdk: fir cf_game_promo");
    // A higher version discards the stored list and both turns. The clicks of both channels stay,
    // so a game clicked before the change still counts as clicked after it.
    if (const int version = config::integer((*list)["ver"]); kListVersion.get() < version) {
        gamePromoCurrent_.reset();
        kListVersion.set(version);
        promoted::kList.set("");
        kHouse.next.set("");
        kNative.next.set("");
    }
    if (!list->has("games")) return;

    // Loaded only after the version check, so that after a reset the fetched games are not
    // compared with the discarded list.
    const Games stored = promoted::load().value_or(Games{});
    const Games games = promoted::read((*list)["games"]);
    const auto isNew = [&](const PromoGameObject& game) {
        return !std::ranges::count(stored, game.pkg, &PromoGameObject::pkg);
    };
    // Games are compared by package alone. Without a higher version, a list that merely changes
    // texts or leaves games out does not replace the stored one.
    if (std::ranges::none_of(games, isNew)) return;
    promoted::save(games);
    // Must follow the save, because it picks the button's game from the stored list and starts
    // fetching icons.
    nextGamePromo();
}

void FirebaseHelper::checkOvertimePromoClick() {
    // Only the button's clicks age. The native ones are dropped all at once in getGame4Native.
    kHouse.forgetClicksOlderThan(kClickMemoryMillis);
}

std::optional<PromoGameObject> FirebaseHelper::getGamePromo() {
    // The choice holds until it is reset, so repeated calls give the same game and do not use up
    // turns.
    if (gamePromoCurrent_) return gamePromoCurrent_;
    const Games games = promoted::load().value_or(Games{});
    Games unclicked = games;
    std::erase_if(unclicked, [](const PromoGameObject& game) { return kHouse.wasClicked(game); });
    if (unclicked.empty()) return {};

    // Without a stored turn the first unclicked game is due. If the game whose turn it is was
    // clicked, none is due and the first unclicked one is taken.
    const auto due = std::ranges::find_if(unclicked, [](const PromoGameObject& game) { return kHouse.isNext(game); });
    gamePromoCurrent_ = due == unclicked.end() ? unclicked.front() : *due;
    if (due != unclicked.end() && games.size() > 1) {
        // The turn passes to the next unclicked game, going round. With A, B and C unclicked and
        // the turn at C, C is chosen and A comes next.
        kHouse.next.set((due + 1 == unclicked.end() ? unclicked.front() : due[1]).pkg);
    }
    promoted::downLoadIconPromoGame(games, gamePromoCurrent_->pkg);
    return gamePromoCurrent_;
}

std::optional<PromoGameObject> FirebaseHelper::nextGamePromo() {
    gamePromoCurrent_.reset();
    return getGamePromo();
}

// Prefers the first unclicked game whose icon is in the cache, and falls back on the first clicked
// one. It changes neither the turn nor the current choice.
std::optional<PromoGameObject> FirebaseHelper::getGameHasIcon() const {
    std::optional<PromoGameObject> clicked;
    for (const PromoGameObject& game : promoted::load().value_or(Games{})) {
        if (!promoted::hasCachedIcon(game)) continue;
        if (!kHouse.wasClicked(game)) return game;
        if (!clicked) clicked = game;
    }
    return clicked;
}

std::vector<PromoGameObject> FirebaseHelper::getListGamePromo(int num) {
    const Games games = promoted::load().value_or(Games{});
    if (games.empty()) return {};
    int position = kGridStart.get();
    // The stored index may come from a longer list, and it is used below to index this one.
    if (position < 0 || position >= std::ssize(games)) position = 0;
    Log::debug("mysdk: fir getListGamePromo idxproed={}", position);

    Games chosen, clicked;
    do {
        const PromoGameObject& game = games[position];
        (kHouse.wasClicked(game) ? clicked : chosen).push_back(game);
        // Going round stops once enough unclicked games are found or each game was seen once. With
        // 5 unclicked games, start 3 and `num` 3, it takes 3, 4 and 0 and stores 1 as the next
        // start.
        position = (position + 1) % std::ssize(games);
    } while (std::ssize(chosen) < num && chosen.size() + clicked.size() < games.size());
    kGridStart.set(position);

    // Clicked games only fill the places that unclicked ones left free.
    for (const PromoGameObject& game : clicked) {
        if (std::ssize(chosen) < num) chosen.push_back(game);
    }
    if (!chosen.empty()) promoted::downLoadIconPromoGame(games, chosen.back().pkg);
    return chosen;
}

std::optional<PromoGameObject> FirebaseHelper::getGame4Native(NativeOrientation orient) {
    const std::int64_t now = SdkHelpers::currentTimeMillis();
    // Set only while negative, so the ten seconds run from the first call and not from the latest
    // choice.
    if (tMemPromo4Native_ < 0) tMemPromo4Native_ = now;
    if (gameNativePromoCurrent_ && now - tMemPromo4Native_ < kSameNativeGameMillis) return gameNativePromoCurrent_;
    const std::optional<Games> games = promoted::load();
    if (!games) return gameNativePromoCurrent_;

    // The first of the best rank is chosen.
    enum Rank { Due, Unclicked, Clicked, NoPicture };
    const auto rankOf = [orient](const PromoGameObject& game) {
        // The order of the ranks matters: the smallest wins, and everything from Clicked on ends
        // the round. A missing picture for this orientation outweighs the rest, since the slot
        // would have nothing to show.
        if ((orient == NativeOrientation::Horizontal ? game.imageH : game.imageV).empty()) return NoPicture;
        if (kNative.wasClicked(game)) return Clicked;
        return kNative.isNext(game) ? Due : Unclicked;
    };
    const auto best = std::ranges::min_element(*games, {}, rankOf);
    // An empty list has no best game, and must not be dereferenced.
    const Rank rank = best == games->end() ? NoPicture : rankOf(*best);
    // No unclicked game with a fitting picture is left, so the native clicks and the turn are
    // reset and a new round begins. A clicked game found here is still shown.
    if (rank >= Clicked) {
        kNative.clicks.set("");
        kNative.next.set("");
    }
    if (rank == NoPicture) return gameNativePromoCurrent_ = std::nullopt;
    // The turn goes to the neighbour in the whole list, even if that one was clicked. In that case
    // none is Due next time, and the first unclicked game is taken.
    kNative.next.set((best + 1 == games->end() ? games->front() : best[1]).pkg);
    return gameNativePromoCurrent_ = *best;
}

std::optional<PromoGameObject> FirebaseHelper::nextPromo4Native() {
    // Without a current game the ten-second rule does not apply, so a new choice is made at once.
    gameNativePromoCurrent_.reset();
    return getGame4Native(NativeOrientation::Horizontal);
}

// The game is taken by value, so it stays intact for `open` while the current choice is replaced.
// The click is recorded first, so that the next choice already passes over this game.
void FirebaseHelper::onClickPromoGame(PromoGameObject game) {
    recordClick(kHouse, "click_promo", game);
    // A click on another game, say one from the grid, leaves the button's offer as it is.
    if (!gamePromoCurrent_ || gamePromoCurrent_->name == game.name) nextGamePromo();
    open(game);
}

void FirebaseHelper::onclickNativePromo(PromoGameObject game) {
    recordClick(kNative, "click_promont", game);
    if (!gameNativePromoCurrent_ || gameNativePromoCurrent_->name == game.name) nextPromo4Native();
    open(game);
}

}  // namespace funfair
