/*
 * Looks up, builds and places the views of one canvas. A request goes to `templates` first and
 * then to a resource path made from the type's name, and whatever is built gets stretched over its
 * parent. The order that `takeCharge` reads from the canvas is the one `resetOrder` restores, so
 * it must run before `setSortingOrder` changes that canvas.
 */
#include "foundation/views/view_manager.h"

#include "engine/core/strings.h"
#include "engine/core/type_name.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace funfair::views {

void ViewManager::loadManager(std::string_view path) {
    instantiate(path).name = fmt::format("[{}]", path);
}

void ViewManager::takeCharge() {
    defaultSortingOrder_ = canvas->order;
    scenes::keep(object());
}

void ViewManager::setSortingOrder(int order) {
    canvas->order = order;
}

const ViewTemplate* ViewManager::findTemplate(ViewType type) const {
    // The first match wins, so the order of `templates` decides between two that fit.
    for (const ViewTemplate& candidate : templates) {
        if (type.matches(candidate.sample.get())) return &candidate;
    }
    return nullptr;
}

Ref<View> ViewManager::makeView(ViewType type, const std::string& resourceFolder) {
    Ref<Object> made;
    if (const ViewTemplate* found = findTemplate(type)) {
        made = instantiate(found->build, parent);
    } else if (resourceFolder.size() > 1) {
        // Without a published name, a type name of `a::B` in the folder `Views` becomes the path
        // `Views\a\B`.
        const std::string name = type.publishedName.empty() ? strings::replaced(typeName(type.info), "::", "\\")
                                                            : std::string(type.publishedName);
        const std::string path = resourceFolder + '\\' + name;
        if (resources::find<Template>(path)) made = instantiate(path, parent);
    }
    if (!made) return {};
    fillParent(*made);
    return made->get<View>();
}

void ViewManager::fillParent(Object& object) {
    object.setLocalPosition(Vec3(0));
    object.setLocalScale(1);
    if (const Ref<ui::Box> box = object.get<ui::Box>()) box->setPlace(ui::fill());
}

}  // namespace funfair::views
