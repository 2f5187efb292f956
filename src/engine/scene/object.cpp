/*
 * Keeps the scene tree: it links objects to parents, carries the active state down to them, and
 * takes them apart. A link lives in two places, the child's above_ and the parent's children_, and
 * linkTo() changes both together. Activity changes in two passes: spreadActivity() sets the flags
 * of the tree, then refreshActivity() lets the components react. destroy() only marks an object
 * and queues it with the world, while erase() is what deletes it.
 */
#include "engine/scene/object.h"

#include <limits>

#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace engine {

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

Object& Object::create(std::string name, const Pose& pose) {
    return World::current().root().addChild(std::move(name), pose);
}

Object& Object::addChild(std::string childName, const Pose& pose) {
    auto* child = new Object(std::move(childName));
    child->layer_ = layer_;
    // Copying the flag is enough here: the child has no components yet that would have to react.
    child->activeInTree_ = activeInTree_;
    child->setLocalPose(pose);
    child->linkTo(this);
    return *child;
}

void Object::destroy(float delay) {
    // Once set, the mark stays, so a later call with a delay does not lift it.
    doomed_ = doomed_ || delay <= 0;
    World::current().doomedObjects_.push_back({this, Time::now() + delay});
    if (delay > 0) return;
    // What it queued must not run in what is left of the frame, even where it is inactive.
    walk(Search::IncludeInactive, [](Object& object) {
        for (const auto& component : object.components_) {
            component->stopRoutines();
            component->cancelCalls();
        }
    });
}

// destroy() unlinks nothing itself, which is why this can loop over children_ directly.
void Object::destroyChildren() {
    for (Object* child : children_) child->destroy();
}

namespace {

std::uint64_t layersSet = 0;

}  // namespace

void Object::setLayer(Layer layer) {
    // The exchange stores the new layer and yields the old one; setting the same layer again
    // neither counts nor tells the watchers.
    if (std::exchange(layer_, layer) == layer) return;
    ++layersSet;
    announceRegrouping();
}

// The watchers are told after the whole tree has its new layer, and the count rises by one however
// many objects were changed.
void Object::setLayerOfTree(Layer layer) {
    walk(Search::IncludeInactive, [layer](Object& object) { object.layer_ = layer; });
    ++layersSet;
    announceRegrouping();
}

std::uint64_t Object::layerChanges() {
    return layersSet;
}

void Object::setActive(bool active) {
    active_ = active;
    refreshActivity();
}

Ref<Object> Object::parent() const {
    // A top-level object sits below the hidden root, which has nothing above it, so this gives
    // null there and never exposes the root.
    return above() && above()->above() ? above() : nullptr;
}

void Object::setParent(Ref<Object> parent, Keep keep) {
    Object& target = parent ? *parent : World::current().root();
    if (&target == above()) return;
    // This also catches a parent that is the object itself, and it comes before anything is
    // changed, so a refused move leaves the tree as it was.
    if (target.isWithin(*this)) throw std::logic_error(path() + " cannot be moved below itself");

    // The world pose must be read before linkTo(), because afterwards it would be worked out from
    // the new parent.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    linkTo(&target);
    if (keep == Keep::WorldPose) {
        setPosition(oldPosition);
        setRotation(oldRotation);
        Vec3 scale = localScale();
        // With a local scale of 1, worldScale() yields just what comes from above. An old world
        // scale of 6 below an inherited 2 gives a local 3. Where the inherited scale is 0 no local
        // value could restore the old size, so that axis keeps its local scale and the division by
        // zero is avoided.
        setLocalScale(1);
        const Vec3 inherited = worldScale();
        for (int i = 0; i < 3; ++i) {
            if (inherited[i] != 0) scale[i] = oldScale[i] / inherited[i];
        }
        setLocalScale(scale);
    }
    // Watchers are told once the pose is final, and before the activity callbacks run.
    announceRegrouping();
    refreshActivity();
}

void Object::announceRegrouping() {
    for (PoseWatcher* watcher = watchers_; watcher; watcher = watcher->next_) watcher->onRegrouped();
    for (Object* child : children_) child->announceRegrouping();
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (above() && above()->isWithin(ancestor));
}

// The recursion ends at a top-level object, so the hidden root's name is not part of the path.
std::string Object::path() const {
    return parent() ? parent()->path() + "/" + name : name;
}

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range(fmt::format("{} has no child {}", path(), index));
    return *children_[index];
}

std::vector<Ref<Object>> Object::children() const {
    return {children_.begin(), children_.end()};
}

int Object::siblingIndex() const {
    return static_cast<int>(std::ranges::find(above_->children_, this) - above_->children_.begin());
}

// The index counts in the list without this object: moving A to 1 in A, B, C leaves B, C and then
// gives B, A, C. The upper clamp is the size after removal, so a huge index means last.
void Object::setSiblingIndex(int index) {
    auto& siblings = above_->children_;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::moveToLastSibling() {
    setSiblingIndex(std::numeric_limits<int>::max());
}

// Only the part before the first slash is matched here; the rest is left to the child. Siblings
// may share a name, so if the first "Body" has no "Hand", the next "Body" is tried.
Ref<Object> Object::find(std::string_view childPath) const {
    const auto slash = childPath.find('/');
    for (Object* child : children_) {
        if (child->name != childPath.substr(0, slash)) continue;
        if (slash == childPath.npos) return child;
        if (const Ref<Object> found = child->find(childPath.substr(slash + 1))) return found;
    }
    return {};
}

// Goes depth first: everything below one child is searched before the next sibling.
Ref<Object> Object::findBelow(std::string_view wanted) const {
    for (Object* child : children_) {
        if (child->name == wanted) return child;
        if (const Ref<Object> found = child->findBelow(wanted)) return found;
    }
    return {};
}

void Object::walk(Search search, const std::function<void(Object&)>& visit) const {
    visit(const_cast<Object&>(*this));
    for (const Object* child : children_) {
        // This tests the child's own switch and not activeInTree_, so a walk may start at an
        // object that is itself inactive and still visit what is switched on below it.
        if (child->active_ || search == Search::IncludeInactive) child->walk(search, visit);
    }
}

// A null parent leaves the object detached. The pose is marked stale because the world pose
// depends on what is above.
void Object::linkTo(Object* parent) {
    if (above_) std::erase(above_->children_, this);
    above_ = parent;
    if (parent) parent->children_.push_back(this);
    markStale();
}

Component& Object::adopt(std::unique_ptr<Component> owned) {
    // The reference is to the component and not to its slot in the vector, so it stays valid if
    // refresh() leads to more components being added.
    Component& component = *components_.emplace_back(std::move(owned));
    component.object_ = this;
    component.refresh();
    return component;
}

bool Object::isGoing() const {
    for (const Object* object = this; object; object = object->above()) {
        if (object->doomed_) return true;
    }
    return false;
}

void Object::refreshActivity() {
    const Component::Activation activation;
    // The whole tree changes first, so that every callback sees the final state. Callbacks may change it again;
    // each component then does only what is still called for.
    std::vector<Object*> changed;
    spreadActivity(changed);
    for (Object* object : changed) {
        // Counting by index and reading the size each time allows a callback to add components to
        // this object, which would invalidate iterators.
        for (std::size_t i = 0; i < object->components_.size(); ++i) object->components_[i]->refresh();
    }
}

void Object::spreadActivity(std::vector<Object*>& changed) {
    const bool active = active_ && !held_ && above()->activeInTree_;
    // If this object's state stays the same, nothing below it can change either, so the subtree is
    // skipped. A child that is switched off itself, for example, stops the spread when its parent
    // is switched on.
    if (active == activeInTree_) return;
    activeInTree_ = active;
    changed.push_back(this);
    if (!active) {
        // Routines stop during this first pass, before refreshActivity() refreshes any component.
        for (const auto& component : components_) component->stopRoutines();
    }
    for (Object* child : children_) child->spreadActivity(changed);
}

// Children go first, then components, each from the last to the first. The recursive call unlinks
// the child from children_, which is what lets the loop end.
void Object::erase() {
    retire();
    while (!children_.empty()) children_.back()->erase();
    while (!components_.empty()) erase(*components_.back());
    linkTo(nullptr);
    delete this;
}

void Object::erase(Component& component) {
    component.stopRoutines();
    component.cancelCalls();
    component.retire();
    const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    // Ownership is moved out first, so the component is destroyed at the end of this function,
    // when the list no longer has a slot for it.
    const std::unique_ptr<Component> owned = std::move(*place);
    components_.erase(place);
}

}  // namespace engine
