#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"
#include "prelude/prelude.h"

namespace funfair {

/// Reads like a pointer, and asks `find` for its target each time it is used.
template <class T, T& (*find)()>
struct FoundOnUse {
    T* operator->() const { return &find(); }
    T& operator*() const { return find(); }
};

/// A component that is always to be had: `class Scores : public Singleton<Scores>`, then `Scores::instance->best`.
template <class T>
class Singleton : public Component {
    static T& find() {
        if (!stored_ || !stored_->object().isActiveInTree()) stored_ = scenes::find<T>();
        if (!stored_) stored_ = Object::create("(singleton)" + typeName(typeid(T))).add<T>();
        return *stored_;
    }

    static inline Ref<T> stored_;

public:
    /// The one used last while its object is active, else the first active one in the scene, else a new one.
    static constexpr FoundOnUse<T, &Singleton::find> instance{};
};

/// The same for a service that outlives scenes.
template <class T>
class RequestSingleton : public Component {
    static T& find() {
        if (!instance_) instance_ = holder_ ? holder_->template get<T>() : scenes::find<T>();
        if (instance_) return *instance_;
        if (!holder_) {
            holder_ = Object::create("[" + typeName(typeid(T)) + "]");
            scenes::keep(*holder_);
        }
        instance_ = holder_->template add<T>();
        return *instance_;
    }

    static inline Ref<T> instance_;
    static inline Ref<Object> holder_;

public:
    /// The one used last, active or not, else the first in the scene, else a new one that survives changes of scene.
    static constexpr FoundOnUse<T, &RequestSingleton::find> instance{};
};

}  // namespace funfair
