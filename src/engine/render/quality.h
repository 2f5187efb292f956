#pragma once

namespace engine {

/// How much a picture may cost. Low is for a software driver.
enum class Tier { High, Low };

/// The quality level that games ask for. It is only recorded: the tier follows the machine, not the game.
class Quality {
public:
    static void setLevel(int level);
    static int level();
};

}  // namespace engine
