#pragma once

#include <functional>
#include <string>

#include "engine/ui/image.h"
#include "shell/util/sole_instance.h"
#include "shell/widgets/fx_connection.h"

namespace funfair::crowd_runner {

/// Coins that burst out of a point of the screen and fly into the coin counter.
class FxConnection : public funfair::FxConnection {
public:
    static inline SoleInstance<FxConnection> instance;

    void callSound() override;

private:
    void onCreate() override { instance.set(*this); }
};

/// The same for gems, into the gem counter.
class FxConnectionGem : public funfair::FxConnection {
public:
    static inline SoleInstance<FxConnectionGem> instance;

    void callSound() override;

private:
    void onCreate() override { instance.set(*this); }
};

/// A fighter's card that flies from the shop into the gem counter and shrinks away.
class FxConnectionShop : public Component {
public:
    static inline SoleInstance<FxConnectionShop> instance;

    Ref<Object> endPosition;
    /// The picture on the flying card.
    Ref<ui::Image> iconHero;
    float moveTime = 0.5f;
    /// Makes a copy of the card.
    Template card;

    /// `iconText` names the card's picture. The callback is not called.
    void playFx3(Vec3 pos, const std::string& iconText, std::function<void()> cb = {});

private:
    void onCreate() override { instance.set(*this); }
};

/// The three flights, from a point of the screen.
void flyCoins(Vec3 from);
void flyGems(Vec3 from);
void flyCard(Vec3 from, const std::string& card);

}  // namespace funfair::crowd_runner
