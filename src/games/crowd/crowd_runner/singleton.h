#pragma once

#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::MCR {

/// The base of the game's managers: each is the one of its type that the running game has, registered at creation.
/// It never makes one, so a manager lives and goes with the game's tree.
template <class T>
class Singleton : public Component {
public:
    static inline SoleInstance<T> Instance;

protected:
    void onCreate() override { Instance.set(static_cast<T&>(*this)); }
};

}  // namespace funfair::MCR
