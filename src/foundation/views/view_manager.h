#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/views/view.h"

namespace engine::ui {
class Canvas;
}

namespace funfair::views {

/// What the managers of screens and of popups have in common: a canvas, and the templates that views are made from.
class ViewManager : public Component {
public:
    Ref<ui::Canvas> canvas;
    /// The parent of all its views.
    Ref<Object> parent;
    std::vector<ViewTemplate> templates;

    template <std::derived_from<View> T>
    bool contains() const {
        return findTemplate(ViewType::of<T>()) != nullptr;
    }

    void setSortingOrder(int order);
    /// Goes back to the sorting order that the canvas was made with.
    void resetOrder() { setSortingOrder(defaultSortingOrder_); }

protected:
    /// Makes a manager from its template in the resource store. Throws if there is none.
    static void loadManager(std::string_view path);
    /// For the creation step of the first manager of its kind.
    void takeCharge();

    const ViewTemplate* findTemplate(ViewType type) const;
    /// A new view that fills `parent`: from `templates`, or else from the resource folder. None if neither has one.
    Ref<View> makeView(ViewType type, const std::string& resourceFolder);
    static void fillParent(Object& object);

private:
    int defaultSortingOrder_ = 0;
};

}  // namespace funfair::views
