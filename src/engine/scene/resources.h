#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/template.h"

/// The resource store: templates, pictures, clips and tables by path. Each is made when it is first asked for and then
/// kept. Resources of different types may share a path.
namespace engine::resources {

namespace detail {
using Maker = std::function<std::shared_ptr<void>(std::string_view name)>;
void add(std::type_index type, std::string path, Maker make);
void addFolder(std::type_index type, std::string prefix, Maker make);
std::shared_ptr<void> find(std::type_index type, std::string_view path);
}  // namespace detail

/// While one exists, what is added to the store belongs to its owner. A path that another owner has added is refused
/// with std::logic_error, so that two games written apart cannot overwrite each other's resources; the same owner
/// adding a path again, as a reload does, replaces it. Outside any claim the owner is the app itself.
class Claim {
public:
    explicit Claim(std::string owner);
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;
    ~Claim();

private:
    std::string previous_;
};

/// Replaces whatever this owner had under this path; throws std::logic_error if another owner has it.
template <class T>
void add(std::string path, std::function<std::shared_ptr<T>()> make) {
    detail::add(typeid(T), std::move(path), [make = std::move(make)](std::string_view) { return make(); });
}

/// For a resource that is cheap enough to make up front: a table, a text.
template <class T>
void addValue(std::string path, T value) {
    add<T>(std::move(path), [shared = std::make_shared<T>(std::move(value))] { return shared; });
}

inline void addTemplate(std::string path, Template build) {
    addValue(std::move(path), std::move(build));
}

/// Serves every path that begins with `prefix`. A prefix is owned as a path is. `make` gets the rest of the path, and
/// returns null if it has none.
template <class T>
void addFolder(std::string prefix, std::function<std::shared_ptr<T>(std::string_view name)> make) {
    detail::addFolder(typeid(T), std::move(prefix), std::move(make));
}

/// The resource, or null.
template <class T>
std::shared_ptr<T> find(std::string_view path) {
    return std::static_pointer_cast<T>(detail::find(typeid(T), path));
}

/// The resource; throws if there is none.
template <class T>
std::shared_ptr<T> load(std::string_view path) {
    if (auto found = find<T>(path)) return found;
    throw std::out_of_range("there is no resource \"" + std::string(path) + "\"");
}

/// Lets go of what has been made and is held by nobody else. It is made again when it is next asked for.
void releaseUnused();

}  // namespace engine::resources
