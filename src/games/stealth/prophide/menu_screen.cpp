#include "games/stealth/prophide/menu_screen.h"

#include "games/stealth/prophide/player_controller.h"
#include "games/stealth/prophide/spin_item.h"
#include "shell/shell.h"

namespace funfair::HN {

void MenuScreen::initialize(UIController& owner) {
    ScreenUI::initialize(owner);
    screenName = ScreenName::MenuScreen;
    spinItem->initialize(*this);
    tapToPlayBnt->onClick.add(this, &MenuScreen::startGame);
    eventTrigger->onHeld.add(this, [this](bool down) {
        if (down) OnPointerDownDelegate();
    });
    closeTutBnt->onClick.add(this, &MenuScreen::closeTut);
}

void MenuScreen::activate() {
    ScreenUI::activate();
    spinItem->show();
    spinItem->object().setActive(false);
    tapToPlayBnt->object().setActive(true);
    FindSpl->setActive(false);
    eventTrigger->object().setActive(false);
    idPlayer.clear();
    for (int skin = 2; skin <= kSkins; ++skin) idPlayer.push_back(skin);
    for (const auto& offer : changerPlayers) {
        offer->object().setActive(true);
        const int pick = Random::below(0, std::ssize(idPlayer));
        const int skin = idPlayer[pick];
        idPlayer.erase(idPlayer.begin() + pick);
        offer->initialize(*this, skin, listSkin[skin - 1]);
    }
    tutNewGame->setActive(false);
    introTxt->setActive(true);
    offersTxt->setActive(true);
    offers->setAnchoredPosition({0, 0});
}

void MenuScreen::startGame() {
    tapToPlayBnt->object().setActive(false);
    GameManager::instance->actionGame();
    FindSpl->setActive(true);
    introTxt->setActive(false);
    offers->setAnchoredPosition({0, kOffersLowered});
    ShellUi::instance->inGameUi->levelText->setActive(false);
    ShellUi::instance->showCollabBanner("menuscreen", "menuscreen", 2);
    ShellUi::instance->inGameUi->closeText();
    AudioController::instance->playOneShot("button_click", 1);
}

void MenuScreen::startSpin() {
    FindSpl->setActive(false);
    spinItem->object().setActive(true);
    spinItem->startSpin();
}

void MenuScreen::OnPointerDownDelegate() {
    GameManager::instance->startMove();
    AudioController::instance->playOneShot("button_click", 1);
}

void MenuScreen::closeTut() {
    tutNewGame->setActive(false);
    handTut->setActive(true);
    AudioController::instance->playOneShot("button_click", 1);
    if (GameManager::idTut.get() == 0) eventTrigger->object().setActive(true);
}

void MenuScreen::closeChangerBnt() {
    for (const auto& offer : changerPlayers) offer->object().setActive(false);
    offersTxt->setActive(false);
}

}  // namespace funfair::HN
