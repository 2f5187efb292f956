#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "analytics/promo_game_object.h"
#include "prelude/prelude.h"

namespace engine {
class Texture;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace funfair {

/// A tile that shows a promoted game's pictures in turn, and opens its page when tapped.
class PromoGame : public Component {
public:
    Ref<ui::Button> uiBt;
    Ref<ui::Image> uiImage;
    /// Shown while the first picture loads.
    std::shared_ptr<Texture> spDefault;

    void intitGame(Ref<ui::Button> bt, Ref<ui::Image> img, PromoGameObject g);
    void intitGame(PromoGameObject g);
    /// Shows the game, with `sp2` as its first picture or else with that downloaded.
    void show(std::shared_ptr<Texture> sp2 = {});
    void onclickOtherGame();

private:
    void onEnable() override;

    void forgetPictures();
    void load(std::size_t index);
    void showFirst(std::shared_ptr<Texture> picture);
    void startSlideshowIfComplete();
    Routine slideshow();

    std::optional<PromoGameObject> gameObject_;
    /// Null until that picture arrives.
    std::vector<std::shared_ptr<Texture>> listTt_;
    /// A picture of this game has been shown.
    bool isLoadOk_ = false;
    Task slideshow_;
    /// Owns the downloads for the game in hand, so that an earlier game's pictures never arrive.
    std::unique_ptr<Tracked> downloads_;
};

}  // namespace funfair
