#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "games/stealth/prophide/data_manager.h"
#include "games/stealth/prophide/ui_controller.h"

namespace funfair::prophide {

class MenuScreen;

/// The reels of the spin, from the left.
enum class Reel { Free, Coin, Ads };

/// On each icon of a reel: the item it shows.
class IconId : public Component {
public:
    int id = 0;
};

/// Three reels of items that roll for 3.3 s. The first reel's item is free; each of the others costs one rewarded
/// advertisement, after which it stays open until the next level.
class SpinItem : public Component {
public:
    static constexpr int kIcons = 30;

    /// The moving strips of the free reel, the advertisement reel and the coin reel.
    Ref<ui::Box> currentStrip, adsStrip, coinStrip;
    /// Makes one icon.
    Template image;
    /// How far a strip travels.
    float stripHeight = 5400;
    std::vector<Ref<IconId>> currentIcons, adsIcons, coinIcons;
    std::vector<Item> items;
    int chosenItem = 0;
    Sprite selectedSprite, coinSprite, adsSprite;
    Ref<Object> coinGroup, adsGroup, coinChosen, adsChosen, coinLock, adsLock;
    Ref<ui::Button> freeButton, coinButton, adsButton, spinPlayButton;
    /// The frame round the reel whose item is taken, moved under each selection.
    Ref<ui::Box> chosen;
    /// While the reels roll: the light that runs across them, and the line that says so.
    Ref<Object> runner, rollingText;
    /// Over each locked reel in the lesson, where it cannot be taken: a veil and a line that says when it opens.
    std::vector<Ref<Object>> lessonVeils;
    /// Locked.
    bool isCoinLocked = true, isAdsLocked = true;
    Ref<MenuScreen> menuScreen;

    void initialize(MenuScreen& menu);
    void show();
    void startSpin() { run(spin()); }
    void select(Reel reel);
    void chooseFree();
    void chooseCoin();
    void chooseAds();
    void tapToPlay();
    void setButtonsActive(bool isActive);
    void updateButtons();

private:
    void onFrame() override;
    void clearData();
    void fillStrips();
    void fill(ui::Box& strip, std::vector<Ref<IconId>>& list, int first);
    Routine spin();
    Routine roll(Ref<ui::Box> strip, float target, float overshoot);
    /// Moves the runner from reel to reel, slowing down, for as long as the reels roll.
    Routine runLight();
    void showLessonLocks();
    void unlockOrBuy(bool& locked, Reel reel);
};

}  // namespace funfair::prophide
