/*
 * Draws the cards that show which fighters the player has reached, and the pop-up for a newly
 * reached one. ChessInfoController fills the page from the container's stats and the army's
 * highest levels, or opens a single card when the panel reports an unlock. Its lists hold Melee in
 * the first half and Ranger in the second, a layout the index sums rely on. UnlockCard accepts a
 * close only once its opening motion has ended, and hands the screen back to a waiting tutorial.
 */
#include "games/crowd/crowd_runner/battle/cards.h"

#include "engine/render/texture.h"
#include "engine/tween/motion.h"
#include "engine/ui/tweens.h"
#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/battle/battle_controller.h"
#include "games/crowd/crowd_runner/battle/battle_panel.h"
#include "games/crowd/crowd_runner/battle/tutorial.h"
#include "games/crowd/crowd_runner/fighter.h"
#include "shell/shell.h"

namespace funfair::crowd_runner::battle {
namespace {

constexpr Colour kChosen{1, 1, 1, 1};
constexpr Colour kOther{0.5f, 0.5f, 0.5f, 1};
constexpr float kPopSeconds = 0.5f;
constexpr float kPopScale = 1.5f;
constexpr Vec2 kPopAt{0, 65};

void buttonClick() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->playOneShot("button_click", 1, 0);
}

std::string atlas(std::string_view name) {
    return fmt::format("crowd_runner/CardAtlas/{}", name);
}

// base must be the label's original size, not its current one, or repeated calls would keep
// shrinking the text. With a base of 40, 999 stays at 40, 1000 gives 34 and 10000 gives 28.
void sizeFor(ui::Label& text, float value, float base) {
    // Long numbers get a smaller size, so that they stay on the card.
    text.style.size = value >= 10000 ? base * 0.7f : value >= 1000 ? base * 0.85f : base;
}

}  // namespace

// Writes the value as it is, so 12.5 reads 12.5; it does not round or shorten thousands. sizeFor
// makes up for the length on the pop-up card.
std::string shortNumber(float value) {
    return fmt::format("{}", value);
}

// A locked card ignores the level and stats passed in. Both branches set the board, status, lock
// and first two children, so a card can be switched either way; a face missing from the atlas
// leaves the old icon.
void Card::updateDisplay(bool unlock, int level, float health, float damage) {
    if (unlockDisplay) unlockDisplay->setActive(unlock);
    Object& self = object();
    if (!unlock) {
        if (boards.size() > 1) cardImage->sprite = boards[1];
        if (const Sprite face = sprites::find(atlas(cardName + "_Locked"))) iconImage->sprite = face;
        statusText->text = "LOCKED";
        cardLock->setActive(true);
        // Bounded by childCount, so that a card with fewer than two children is accepted.
        for (int i = 0; i < std::min(2, self.childCount()); ++i) self.child(i).setActive(false);
        return;
    }
    if (!boards.empty()) cardImage->sprite = boards[0];
    if (const Sprite face = sprites::find(atlas(cardName))) iconImage->sprite = face;
    statusText->text = fmt::format("Level {}", level);
    healthText->text = shortNumber(health);
    damageText->text = shortNumber(damage);
    cardLock->setActive(false);
    for (int i = 0; i < std::min(2, self.childCount()); ++i) self.child(i).setActive(true);
}

void ChessInfoController::initialize(BattlePanel& panel) {
    battlePanel = panel;
    closeButton->onClick.add(this, &ChessInfoController::close);
    meleeButton->onClick.add(this, [this] { showPage(true); });
    rangerButton->onClick.add(this, [this] { showPage(false); });
}

void ChessInfoController::showPage(bool melee) {
    meleeDisplay->setActive(melee);
    rangerDisplay->setActive(!melee);
    if (const Ref<ui::Label> label = meleeButton->object().getInChildren<ui::Label>())
        label->colour = melee ? kChosen : kOther;
    if (const Ref<ui::Label> label = rangerButton->object().getInChildren<ui::Label>())
        label->colour = melee ? kOther : kChosen;
}

// Does nothing until the panel has a controller, because the highest levels come from its army.
// The loop stops at the shorter of the two lists.
void ChessInfoController::updateInfoChess() {
    if (!allyContainer || !battlePanel || !battlePanel->battleController) return;
    const ChessManager& army = battlePanel->battleController->chessManager;
    // With 20 entries half is 10, so index 12 is a Ranger. Its level is read from the entry
    // itself, and its card is open if highestRangerLevel is at least that level.
    const int half = static_cast<int>(allyContainer->container.size()) / 2;
    for (int i = 0; i < std::ssize(cards) && i < std::ssize(allyContainer->container); ++i) {
        const bool melee = i < half;
        const int level = allyContainer->container[i].level;
        const ChessType type = melee ? ChessType::Melee : ChessType::Ranger;
        const CharacterStats& stats = allyContainer->getInfo(level, type).stats;
        const int highest = melee ? army.highestMeleeLevel : army.highestRangerLevel;
        cards[i]->updateDisplay(highest >= level, level, stats.health, stats.damage);
    }
}

void ChessInfoController::unlockChess(ChessType type, int level, float health, float damage) {
    if (!allyContainer) return;
    const int half = static_cast<int>(allyContainer->container.size()) / 2;
    // Here the place is worked out from the level, which relies on each half running upwards from
    // level 1. With 20 entries, Melee level 3 is card 2 and Ranger level 3 is card 12. A place
    // outside the list is ignored.
    const int at = type == ChessType::Melee ? level - 1 : half + level - 1;
    if (at >= 0 && at < std::ssize(cards)) cards[at]->updateDisplay(true, level, health, damage);
}

void ChessInfoController::close() {
    buttonClick();
    // Without this the panel's buy and start buttons would stay dead after the page is gone.
    if (battlePanel) battlePanel->isOpenChessInfo = false;
    object().setActive(false);
}

void UnlockCard::initialize(BattlePanel& panel) {
    battlePanel = panel;
    isOpen = false;
    closeButton->onClick.add(this, &UnlockCard::closePanel);
    collectButton->onClick.add(this, &UnlockCard::closePanel);
    hidePanel->setActive(false);
    // Taken before sizeFor has changed the label. The health label's size serves as the base for
    // the damage label too.
    baseSize_ = healthText->style.size;
}

// Opens the card from nothing to 1.5 times its size in half a second. isOpen turns true only when
// that ends, so an early tap cannot start the closing motion against the opening one.
void UnlockCard::updateDisplay(ChessType type, int level, float health, float damage) {
    isOpen = false;
    object().setLocalScale(Vec3(0));
    tween::scale(object(), Vec3(kPopScale), kPopSeconds).ease(Ease::OutCubic).onComplete({this, [this] {
                                                                                              isOpen = true;
                                                                                          }});
    // The last closing flight left the card near cardButton, so it is put back before it shows
    // again.
    object().get<ui::Box>()->setAnchoredPosition(kPopAt);
    hidePanel->setActive(true);
    // The halves are measured on unlockSprites itself, not on the container. With 20 sprites,
    // Ranger level 1 is at 10; a level beyond the list keeps the former icon.
    const int n = static_cast<int>(unlockSprites.size());
    const int at = type == ChessType::Melee ? level - 1 : n / 2 + level - 1;
    if (at >= 0 && at < n) iconImage->sprite = unlockSprites[at];
    statusText->text = fmt::format("Level {}", level);
    healthText->text = shortNumber(health);
    damageText->text = shortNumber(damage);
    sizeFor(*healthText, health, baseSize_);
    sizeFor(*damageText, damage, baseSize_);
}

void UnlockCard::closePanel() {
    if (!isOpen) return;
    // Cleared at once, so that a second tap on either button during the flight is ignored.
    isOpen = false;
    buttonClick();
    hidePanel->setActive(false);
    ui::Box& box = *object().get<ui::Box>();
    tween::anchoredPosition(box, cardButton->anchoredPosition() + Vec2(0, 1), kPopSeconds);
    // The move and the shrink last equally long, so the card is switched off as it arrives. A
    // tutorial that unlockNewChess put aside then returns, and the card button is hidden again for
    // it.
    tween::scale(object(), Vec3(0.1f), kPopSeconds).onComplete({this, [this] {
                                                                    hidePanel->setActive(false);
                                                                    object().setActive(false);
                                                                    if (battlePanel && battlePanel->isShowTutorial) {
                                                                        battlePanel->battleTutorial->object().setActive(
                                                                            true);
                                                                        battlePanel->cardInfoButton->object().setActive(
                                                                            false);
                                                                    }
                                                                }});
}

// keySprite and hideKey are colours, despite the first name. With three children and key 2, the
// first two are tinted keySprite and the third hideKey; 0 hides the lot, and a number above the
// child count fills them all.
void KeyDisplay::updateKeyDisplay(int key) {
    int i = 0;
    for (Object* icon : object().childView()) {
        if (const Ref<ui::Image> image = icon->get<ui::Image>()) image->colour = i < key ? keySprite : hideKey;
        // Counted even for a child without an image, so such a child still takes up a place.
        ++i;
    }
}

}  // namespace funfair::crowd_runner::battle
