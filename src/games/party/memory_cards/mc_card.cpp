/*
 * Turns a card's lid and tells its MemoryCard when a pressed card has finished opening. A press
 * passes through Open() to opened(), which reports the card; the manager then calls close() or
 * Matched().
 */
#include "games/party/memory_cards/mc_card.h"

#include "games/party/memory_cards/memory_card.h"

namespace funfair::MC {

void MCCard::initialize(MemoryCard& _memoryCard) {
    memoryCard = _memoryCard;
    tween::kill(*lid);
    lid->setLocalEuler(Vec3(0));
    isOpen = false;
    isMatched = false;
}

void MCCard::onPress() {
    if (isOpen || isMatched || !memoryCard || memoryCard->gameState != GameState::Playing) return;
    Open({this, &MCCard::opened});
}

void MCCard::opened() {
    memoryCard->OnOpenCard(*this);
}

void MCCard::Open(Callback<> onComplete) {
    memoryCard->PlaySound(move, 1);
    tween::rotateLocal(*lid, kLidOpen, kTurnSeconds).onComplete(std::move(onComplete));
    // Set as the turn begins, so a second press during the turn cannot report the same card twice.
    isOpen = true;
}

void MCCard::close() {
    if (isMatched) return;
    // The card refuses presses until its lid is fully down.
    tween::rotateLocal(*lid, Vec3(0), kTurnSeconds).onComplete({this, [this] { isOpen = false; }});
}

void MCCard::Matched() {
    isMatched = true;
    lid->setActive(false);
}

}  // namespace funfair::MC
