#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/template.h"

/// The numbered scenes of the app, and searches through the one that is loaded.
namespace engine::scenes {

/// Says what builds scene `index`.
void define(int index, Template build);

/// Replaces the current scene at the end of the frame, or at once before the first frame. Throws if there is no such
/// scene.
void load(int index);
/// Begins to load a scene but keeps the current one running until `allowActivation`.
void loadHeldBack(int index);
/// Lets the scene that is held back, if any, replace the current one at the end of the frame.
void allowActivation();
/// The index of the loaded scene; -1 before the first.
int current();

/// Moves an object to the top level, where it survives changes of scene.
void keep(Object& object);

/// The parent of all top-level objects.
Object& root();

// These see only active objects, in tree order, whether or not their creation steps have run.
Ref<Object> findByName(std::string_view name);

template <class T>
Ref<T> find(Search search = Search::ActiveOnly) {
    return root().getInChildren<T>(search);
}
template <class T>
std::vector<Ref<T>> findAll(Search search = Search::ActiveOnly) {
    return root().getAllInChildren<T>(search);
}

/// Calls onMessage on the components of the active object with this name. False if there is none.
bool sendMessage(std::string_view objectName, std::string_view method, const std::string& text);

}  // namespace engine::scenes
