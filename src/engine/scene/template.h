#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/object.h"

namespace engine {

/// Builds and wires a tree below the object it is given. No callback runs until it has returned; then creation and
/// enable steps run in tree order, and on each object in the order its components were added.
using Template = std::function<void(Object&)>;

/// Where in the world a new instance starts. What is left out stays as its template set it.
struct Placement {
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

/// Makes an instance as the last child of `parent`. Its creation and enable steps have run when this returns.
Object& instantiate(const Template& build, Ref<Object> parent = {}, const Placement& placement = {});

/// The same for the template that the resource store has under `path`, named after the path's last word unless the
/// template names it. Throws if there is none.
Object& instantiate(std::string_view path, Ref<Object> parent = {}, const Placement& placement = {});

/// Builds an instance outside the scene, shows it to `look` and deletes it, leaving no trace: it is never active, so
/// no callback runs in it, and it draws on a Random of its own.
void examine(const Template& build, const std::function<void(Object&)>& look);

}  // namespace engine
