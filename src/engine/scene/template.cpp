/*
 * Makes object trees from templates. Building happens under a held root, which is placed and only
 * then released, so callbacks meet a complete tree in its final pose. The path variant wraps the
 * stored template and takes the same route, while examine builds under a temporary holder.
 */
#include "engine/scene/template.h"

#include "engine/core/random.h"
#include "engine/scene/resources.h"

namespace engine {

Object& instantiate(const Template& build, Ref<Object> parent, const Placement& placement) {
    Object& root = parent ? parent->addChild("") : Object::create("");
    root.held_ = true;
    root.refreshActivity();
    try {
        build(root);
    } catch (...) {
        // The half-built tree is still held when it is destroyed.
        root.destroy();
        throw;
    }
    if (placement.position) root.setPosition(*placement.position);
    if (placement.rotation) root.setRotation(*placement.rotation);
    root.held_ = false;
    root.refreshActivity();
    return root;
}

Object& instantiate(std::string_view path, Ref<Object> parent, const Placement& placement) {
    const auto build = resources::load<Template>(path);
    const auto buildNamed = [&](Object& root) {
        // "enemies/scout" gives "scout". Without a slash, npos + 1 wraps to 0 and the whole path
        // is the name.
        root.name = path.substr(path.rfind('/') + 1);
        (*build)(root);
    };
    return instantiate(buildNamed, parent, placement);
}

void examine(const Template& build, const std::function<void(Object&)>& look) {
    // Runs even if build or look throws, so the previous random stream comes back either way.
    const auto cleanUp = [luck = std::exchange(Random::stream(), RandomStream())](Object* holder) {
        holder->erase();
        Random::stream() = luck;
    };
    // It stands in for the world's root.
    const std::unique_ptr<Object, decltype(cleanUp)> holder(new Object(""), cleanUp);
    holder->activeInTree_ = false;
    Object& root = holder->addChild("");
    build(root);
    look(root);
}

}  // namespace engine
