/*
 * Keeps the scene templates by number in a service and hands the chosen one to World, which does
 * the switching. A held-back load is just a remembered index until activation passes it on to
 * load. The searches walk the tree from the root and return references in walk order.
 */
#include "engine/scene/scenes.h"

#include <map>

#include "engine/scene/world.h"

namespace engine::scenes {
namespace {

// Lives as long as the world does, so scenes must be defined again for a new world.
struct Scenes : Service {
    std::map<int, Template> defined;
    std::optional<int> heldBack;
    int current = -1;
};

std::vector<Ref<Object>> findAllWith(std::string Object::*field, std::string_view value) {
    std::vector<Ref<Object>> found;
    root().walk(Search::ActiveOnly, [&](Object& object) {
        // The walk visits the root too, so it is left out by address.
        if (object.*field == value && &object != &root()) found.emplace_back(object);
    });
    return found;
}

Ref<Object> firstOf(const std::vector<Ref<Object>>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

}  // namespace

void define(int index, Template build) {
    service<Scenes>().defined[index] = std::move(build);
}

void load(int index) {
    const auto& defined = service<Scenes>().defined;
    if (!defined.contains(index)) throw std::out_of_range(fmt::format("there is no scene {}", index));
    // The closure holds its own copy of the template, so redefining the index before the switch
    // has no effect on it. The index becomes current only when the scene is built; until then
    // current() gives the old one.
    World::current().changeScene([index, build = defined.at(index)](Object& scene) {
        service<Scenes>().current = index;
        scene.name = "Scene";
        build(scene);
    });
}

void loadHeldBack(int index) {
    service<Scenes>().heldBack = index;
}

void allowActivation() {
    // The slot is emptied first, so a second call loads nothing. An undefined index throws here,
    // not in loadHeldBack.
    if (const auto index = std::exchange(service<Scenes>().heldBack, {})) load(*index);
}

int current() {
    return service<Scenes>().current;
}

void keep(Object& object) {
    World::current().keepAcrossScenes(object);
}

Object& root() {
    return World::current().root();
}

Ref<Object> findByName(std::string_view name) {
    return firstOf(findAllWith(&Object::name, name));
}

bool sendMessage(std::string_view objectName, std::string_view method, const std::string& text) {
    const Ref<Object> receiver = findByName(objectName);
    if (receiver) receiver->notify(&Component::onMessage, method, text);
    return static_cast<bool>(receiver);
}

}  // namespace engine::scenes
