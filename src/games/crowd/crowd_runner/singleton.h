#pragma once

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "prelude/prelude.h"

namespace funfair::MCR {

/// The one component of type T that the game has. It registers itself at creation and leaves at destruction; when
/// none is registered, the scene is searched. It never makes one, so a manager lives and dies with the game's tree.
template <class T>
class Singleton : public Component {
public:
    /// Null, after an error in the log, when the game has none.
    static T* Instance() {
        if (!instance || instance->object().isDoomed()) instance = scenes::find<T>();
        if (!instance) {
            Log::error("Instance doesn't exist");
            return nullptr;
        }
        return instance.get();
    }

protected:
    void onCreate() override { instance = static_cast<T*>(this); }
    void onDestroy() override {
        if (instance.get() == this) instance = {};
    }

private:
    static inline Ref<T> instance;
};

}  // namespace funfair::MCR
