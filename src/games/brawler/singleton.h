#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::Thudrik {

/// The base of the brawler's managers: `GameManager::Instance()` is the one of the running game. A T registers itself
/// in its creation step; a class that derives from another's Singleton is not a T, and registers nothing. Failing that
/// the running game is searched. It never makes one, and never gives one of a game that is going; none is an error in
/// the log.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> Instance() {
        if (T* known = instance_.get()) return known;
        for (const Ref<T>& found : scenes::findAll<T>()) {
            if (!found->object().isGoing()) return found;
        }
        Log::error("{} == Null", shortName());
        return {};
    }

protected:
    void onCreate() override {
        if (T* self = dynamic_cast<T*>(this)) instance_.set(*self);
    }

private:
    static std::string shortName() {
        const std::string name = typeName(typeid(T));
        return name.substr(name.rfind(':') + 1);
    }

    static inline SoleInstance<T> instance_;
};

}  // namespace funfair::Thudrik
