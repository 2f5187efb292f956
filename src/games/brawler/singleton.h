#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"
#include "prelude/prelude.h"

namespace funfair::Thudrik {

/// The base of the brawler's managers: `GameManager::Instance()` is the active one of the running game. It only finds
/// what the game's template made, and never makes one; none is an error in the log.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> Instance() {
        if (instance_ && isLive(*instance_)) return instance_;
        instance_ = {};
        for (const Ref<T>& found : scenes::findAll<T>()) {
            if (isLive(*found)) {
                instance_ = found;
                break;
            }
        }
        if (!instance_) Log::error("{} == Null", shortName());
        return instance_;
    }

private:
    static bool isLive(const T& found) {
        if (!found.object().isActiveInTree()) return false;
        for (Ref<Object> object = found.object(); object; object = object->parent()) {
            if (object->isDoomed()) return false;
        }
        return true;
    }

    static std::string shortName() {
        const std::string name = typeName(typeid(T));
        return name.substr(name.rfind(':') + 1);
    }

    static inline Ref<T> instance_;
};

}  // namespace funfair::Thudrik
