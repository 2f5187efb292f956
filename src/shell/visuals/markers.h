#pragma once

#include "prelude/prelude.h"

// Components that only mark an object, for games to find.
namespace funfair {

/// Marks the parent of fired shots, which must not move with the weapon.
class BulletHolder : public Component {
public:
    /// The object of the one created last.
    static inline Ref<Object> bulletHolder;

private:
    void onCreate() override { bulletHolder = object(); }
};

}  // namespace funfair
