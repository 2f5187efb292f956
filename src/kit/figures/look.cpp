/*
 * Chooses how figures look: from a fixed cycle for crowds, and from one shared `Wardrobe` for the
 * player, whose source and toy can be replaced at run time.
 */
#include "kit/figures/look.h"

#include "engine/scene/world.h"

namespace funfair::kit {
namespace {

/// Each kind of head costs its own draw calls.
constexpr int kCrowdHeads = 5;
constexpr int kCrowdColours = 8;

struct Wardrobe : Service {
    std::function<Look()> playerLook = [] { return Look{}; };
    Ref<PlayersToy> toy;
};

}  // namespace

Look Look::crowd(int number) {
    // The 1 skips the rabbit and coral. As 5 and 8 share no factor, a pairing returns only after
    // 40 members.
    const auto place = static_cast<unsigned>(number);
    return {.head = numbered<Head>(1 + place % kCrowdHeads), .colour = kFurColours[1 + place % kCrowdColours]};
}

Look Look::player() {
    return service<Wardrobe>().playerLook();
}

void Look::setPlayerSource(std::function<Look()> source) {
    service<Wardrobe>().playerLook = std::move(source);
}

Look Look::inPlay() {
    const PlayersToy* toy = service<Wardrobe>().toy.get();
    return toy ? toy->look : player();
}

void PlayersToy::onEnable() {
    service<Wardrobe>().toy = *this;
}

}  // namespace funfair::kit
