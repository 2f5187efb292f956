/*
 * Turns a card's lid and keeps its state: a press opens the lid, and the manager hears of it only
 * once the turn has finished.
 */
#include "games/party/memory_cards/card.h"

#include "games/party/memory_cards/game_manager.h"

namespace funfair::memory_cards {

void Card::initialize(GameManager& _memoryCard) {
    game = _memoryCard;
    tween::kill(*lid);
    lid->setLocalEuler(Vec3(0));
    isOpen = false;
    isMatched = false;
}

void Card::onPress() {
    // open sets isOpen as the turn begins, so a second press during it is ignored.
    if (isOpen || isMatched || !game || !LevelLife::instance->isPlaying()) return;
    open({this, &Card::opened});
}

void Card::opened() {
    game->onCardOpened(*this);
}

void Card::open(Callback<> onComplete) {
    game->playSound(move, 1);
    tween::rotateLocal(*lid, kLidOpen, kTurnSeconds).onComplete(std::move(onComplete));
    isOpen = true;
}

void Card::close() {
    if (isMatched) return;
    // Counts as open until the lid is fully down, so it can't be pressed halfway.
    tween::rotateLocal(*lid, Vec3(0), kTurnSeconds).onComplete({this, [this] { isOpen = false; }});
}

void Card::setMatched() {
    isMatched = true;
    lid->setActive(false);
}

}  // namespace funfair::memory_cards
