#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/scene/transform.h"

namespace engine {

/// Whether a search enters objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };
/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a transform, components and children. Keep it in a Ref; it is deleted only at a frame's end.
class Object final : public Tracked, public Transform {
public:
    std::string name;
    std::string tag;

    /// A new, empty object with no parent.
    static Object& create(std::string name, const Pose& pose = {});
    /// A new, empty last child, on this object's layer.
    Object& addChild(std::string name, const Pose& pose = {});

    /// Destroys this and what is then below it at the end of the frame, or after some game time. With no delay, the
    /// routines and delayed calls of all below it stop at once, and none can be started there any more; a child moved
    /// out before the frame ends survives without them.
    void destroy(float delay = 0);
    void destroyChildren();
    /// True from `destroy()` until the end of the frame.
    bool isDoomed() const { return doomed_; }
    /// True while this or an ancestor is doomed: what it belongs to is being taken down.
    bool isGoing() const;

    bool hasTag(std::string_view other) const { return tag == other; }
    Layer layer() const { return layer_; }
    void setLayer(Layer layer);
    void setLayerOfTree(Layer layer);
    /// How many times any object's layer has been set since the program started, so that what was sorted by layer
    /// can tell whether it still holds.
    static std::uint64_t layerChanges();

    /// This object's own switch.
    bool isActive() const { return active_; }
    /// Whether it and all its ancestors are switched on.
    bool isActiveInTree() const { return activeInTree_; }
    /// Runs the creation, enable or disable steps that follow, in tree order, before it returns.
    void setActive(bool active);

    Ref<Object> parent() const;
    /// Makes this the last child of `parent`, or a top-level object for none. Throws if that would make a loop.
    void setParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    /// Tells the watchers of this object and those below it that what they belong to may have changed. A new parent or
    /// layer does so by itself.
    void announceRegrouping();
    /// True for the object itself too.
    bool isWithin(const Object& ancestor) const;
    /// The names from the top down to this object, joined by "/".
    std::string path() const;

    int childCount() const { return static_cast<int>(children_.size()); }
    /// Throws when there is no such child.
    Object& child(int index) const;
    /// A copy of the list, so the tree may change while it is walked.
    std::vector<Ref<Object>> children() const;
    /// The list itself, for walks that change nothing.
    std::span<Object* const> childView() const { return children_; }
    int siblingIndex() const;
    /// Takes this out of its parent's list and inserts it at `index`, clamped.
    void setSiblingIndex(int index);
    void moveToFirstSibling() { setSiblingIndex(0); }
    void moveToLastSibling();

    /// The child with this name, or the descendant at a path such as "Body/Hand". Inactive ones count.
    Ref<Object> find(std::string_view path) const;
    /// The first object with this name anywhere below, in tree order. Inactive ones count.
    Ref<Object> findBelow(std::string_view name) const;

    /// Adds a component. On an active object its creation and enable steps run before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(adopt(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }
    /// For a component that is set up from a struct: `add<BoxCollider>({.trigger = true})`.
    template <std::derived_from<Component> T>
    T& add(typename T::Options options) {
        return static_cast<T&>(adopt(std::unique_ptr<Component>(new T(std::move(options)))));
    }
    template <class T>
    T& getOrAdd() {
        T* found = first<T>();
        return found ? *found : add<T>();
    }

    /// The first component of this type on this object, or none.
    template <class T>
    Ref<T> get() const {
        return first<T>();
    }
    /// The nearest on this object or an ancestor.
    template <class T>
    Ref<T> getInParents() const {
        const Ref<T> found = get<T>();
        return found || !parent() ? found : parent()->template getInParents<T>();
    }
    /// The first on this object or below, in tree order. It does not matter whether this object itself is active.
    template <class T>
    Ref<T> getInChildren(Search search = Search::ActiveOnly) const {
        if (T* found = first<T>()) return found;
        for (const Object* child : children_) {
            if (!child->active_ && search == Search::ActiveOnly) continue;
            if (const Ref<T> found = child->getInChildren<T>(search)) return found;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> getAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> all;
        walk(search, [&](Object& object) {
            for (const auto& component : object.components_) {
                if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
            }
        });
        return all;
    }
    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    /// Visits this object and those below it in tree order. The visitor must not change the tree.
    void walk(Search search, const std::function<void(Object&)>& visit) const;

    /// Calls one of Component's public callbacks on each component that has been created.
    template <class... Parameters, class... Args>
    void notify(void (Component::*callback)(Parameters...), Args&&... args) {
        for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
            Component& component = *components_[i];
            if (component.created_) component.guard([&] { (component.*callback)(args...); });
        }
    }

private:
    friend class World;
    friend Object& instantiate(const std::function<void(Object&)>&, Ref<Object>, const struct Placement&);
    friend void examine(const std::function<void(Object&)>&, const std::function<void(Object&)>&);

    explicit Object(std::string name);
    ~Object() override;

    template <class T>
    T* first() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// The parent, which for a top-level object is the world's hidden root.
    Object* above() const { return static_cast<Object*>(above_); }
    void linkTo(Object* parent);
    Component& adopt(std::unique_ptr<Component> component);
    void refreshActivity();
    void spreadActivity(std::vector<Object*>& changed);
    /// Deletes without any callback.
    void erase();
    void erase(Component& component);

    std::vector<std::unique_ptr<Component>> components_;
    Layer layer_;
    bool active_ = true;
    bool activeInTree_ = true;
    /// Kept inactive whatever its switch says: while its template builds it, and while it is torn down.
    bool held_ = false;
    bool doomed_ = false;
    bool survivesSceneChange_ = false;
};

}  // namespace engine
