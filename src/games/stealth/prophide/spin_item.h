#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "games/stealth/prophide/data_manager.h"
#include "games/stealth/prophide/ui_controller.h"

namespace funfair::HN {

class MenuScreen;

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
    Ref<ui::Box> currentConten, adsConten, coinConten;
    /// Makes one icon.
    Template image;
    /// How far a strip travels.
    float posY = 5400;
    std::vector<Ref<IconId>> currentList, adsList, coinList;
    std::vector<Item> items;
    int idItem = 0;
    Sprite selectImg, coinImg, adsImg;
    Ref<Object> coinObj, adsObj, coinSlObj, adsSlObj, lockCoin, lockAds;
    Ref<ui::Button> freeBnt, coinBnt, adsBnt, TapToPlayBnt;
    /// The frame round the reel whose item is taken, moved under each selection.
    Ref<ui::Box> chosen;
    /// Locked.
    bool isCoin = true, isAds = true;
    Ref<MenuScreen> menuScreen;

    void initialize(MenuScreen& menu);
    void show();
    void startSpin() { run(spin()); }
    void selcectBnt(int idButton);
    void freeSelect();
    void coinSelect();
    void adsSelect();
    void tapToPlay();
    void activeBnt(bool isActive);
    void checkBuyItem();

private:
    void onFrame() override;
    void clearData();
    void GenItem();
    void fill(ui::Box& strip, std::vector<Ref<IconId>>& list, int first);
    Routine spin();
    Routine roll(Ref<ui::Box> strip, float target, float overshoot);
    void unlockOrBuy(bool& locked, int idButton);
};

}  // namespace funfair::HN
