/*
 * Runs the start menu by switching its parts on and off as the round moves on. activate puts
 * everything back to the opening state and deals new skins to the offers, so it undoes what the
 * later steps hid. The play tap starts the hide's first stage through GameManager::beginHide;
 * later startSpin or closeTutorial takes over, and a touch on eventTrigger calls startHide.
 */
#include "games/stealth/prophide/menu_screen.h"

#include "engine/ui/tweens.h"
#include "games/stealth/prophide/player_controller.h"
#include "games/stealth/prophide/spin_item.h"
#include "shell/shell.h"

namespace funfair::prophide {

void MenuScreen::initialize(UIController& owner) {
    ScreenPanel::initialize(owner);
    screenName = ScreenName::MenuScreen;
    spinItem->initialize(*this);
    menuPlayButton->onClick.add(this, &MenuScreen::startGame);
    // Acts as the touch comes down and ignores its release, so one touch calls startHide once.
    eventTrigger->onHeld.add(this, [this](bool down) {
        if (down) onEventTouched();
    });
    closeTutorialButton->onClick.add(this, &MenuScreen::closeTutorial);
}

void MenuScreen::activate() {
    ScreenPanel::activate();
    spinItem->show();
    spinItem->object().setActive(false);
    menuPlayButton->object().setActive(true);
    menuPlayButton->box().setAnchoredPosition(playOverOffers);
    finder->setActive(false);
    waitTip->setActive(false);
    eventTrigger->object().setActive(false);
    skinId.clear();
    // Skin 1 is left out, as it is what PlayerController::reset puts on; the offers draw from 2 to
    // 7.
    for (int skin = 2; skin <= kSkins; ++skin) skinId.push_back(skin);
    for (const auto& offer : skinChoices) {
        offer->object().setActive(true);
        const int pick = Random::below(0, std::ssize(skinId));
        const int skin = skinId[pick];
        // Taking the skin out keeps two offers from showing the same one. Each offer uses up one
        // of the six, so there can be at most six offers. Skin 2 takes picture entry 1.
        skinId.erase(skinId.begin() + pick);
        offer->initialize(*this, skin, skinSprites[skin - 1]);
    }
    newGameLesson->setActive(false);
    showOffers(true);
    introText->setActive(true);
    offersText->setActive(true);
}

void MenuScreen::startGame() {
    menuPlayButton->object().setActive(false);
    GameManager::instance->beginHide();
    for (const Ref<Object>& words : {finder, waitTip}) {
        words->setActive(true);
        ui::Group& fade = *words->get<ui::Group>();
        // Made active but transparent, the words stay unseen for 1 s and are fully shown 1.3 s
        // after the tap.
        fade.alpha = 0;
        tween::alpha(fade, 1, kWordsInSeconds).delay(kWordsInAfter);
    }
    introText->setActive(false);
    ShellUi::instance->inGameUi->levelText->setActive(false);
    ShellUi::instance->showCollabBanner("menuscreen", "menuscreen", 2);
    ShellUi::instance->inGameUi->closeText();
    AudioController::instance->playOneShot("button_click", 1);
}

void MenuScreen::startSpin() {
    finder->setActive(false);
    waitTip->setActive(false);
    spinItem->object().setActive(true);
    showOffers(false);
    spinItem->startSpin();
}

void MenuScreen::onEventTouched() {
    GameManager::instance->startHide();
    AudioController::instance->playOneShot("button_click", 1);
}

void MenuScreen::closeTutorial() {
    newGameLesson->setActive(false);
    showOffers(true);
    lessonHand->setActive(true);
    AudioController::instance->playOneShot("button_click", 1);
    // The touch that starts the hide is switched on only after the lesson is closed, so it cannot
    // be taken while the panel is up.
    if (GameManager::decoysVisited.get() == 0) eventTrigger->object().setActive(true);
}

void MenuScreen::showOffers(bool isShown) {
    offers->object().setActive(isShown);
}

void MenuScreen::hideSkinChoices() {
    for (const auto& offer : skinChoices) offer->object().setActive(false);
    offersText->setActive(false);
    menuPlayButton->box().setAnchoredPosition(playAlone);
}

}  // namespace funfair::prophide
