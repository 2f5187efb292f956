#pragma once

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "prelude/prelude.h"

namespace funfair::HN {

/// The one component of type T that this game has. A component registers itself at creation; when none has, the scene
/// is searched. It never makes one.
template <class T>
class Singleton : public Component {
public:
    static inline Ref<T> instance;

    /// Null, after an error in the log, when the scene has none.
    static T* Instance() {
        if (!instance) instance = scenes::find<T>();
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
};

}  // namespace funfair::HN
