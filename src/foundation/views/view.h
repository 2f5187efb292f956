#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/animation/clip.h"
#include "prelude/prelude.h"

namespace funfair::views {

class ViewList;

/// What screens and popups have in common: a place among their siblings, which is their draw order, and the clips that
/// bring them on and take them off.
class View : public Component {
public:
    /// Optional. They are played by the clip player on this object, if it has one.
    SharedClip showAnimationClip;
    SharedClip hideAnimationClip;
    /// Keeps the object for the next time instead of destroying it.
    bool isCache = false;

    int sortOrder() const { return sortOrder_; }
    /// Moves to this place among the siblings; -1 stays.
    void changeSortOrder(int order);

protected:
    void recordSortOrder() { sortOrder_ = object().siblingIndex(); }
    bool canPlay(const SharedClip& clip) const;
    /// 0 for a clip that cannot be played.
    float lengthOf(const SharedClip& clip) const;
    /// False, doing nothing, for such a clip.
    bool play(const SharedClip& clip);
    /// Leaves the screen for good: into `cache`, or out of the scene. False if it was cached already.
    bool retireTo(ViewList& cache);

    /// A show is over this long after its clip.
    static constexpr float kSettleSeconds = 0.1f;

    Callback<> showCompletedCallback_;
    Callback<> hideCompletedCallback_;
    bool isCallOncreate_ = false;

private:
    int sortOrder_ = 0;
};

/// A kind of view to look for. Derived kinds match too.
struct ViewType {
    const std::type_info& info;
    /// False for null.
    bool (*matches)(const View*);
    /// The name of its template under a manager's resource folder, for a type that keeps the name that the template
    /// was published under (`kPublishedName`). Empty for the others, whose templates go by the type's own name.
    std::string_view publishedName;

    template <std::derived_from<View> T>
    static ViewType of() {
        std::string_view published;
        if constexpr (requires { T::kPublishedName; }) published = T::kPublishedName;
        return {typeid(T), [](const View* view) { return dynamic_cast<const T*>(view) != nullptr; }, published};
    }
};

/// A template that a manager can find by the kind of view that it builds.
struct ViewTemplate {
    /// Belongs to no object. It is only there to be asked what it is.
    std::shared_ptr<const View> sample;
    Template build;

    template <std::derived_from<View> T>
    static ViewTemplate of(Template build) {
        return {std::make_shared<T>(), std::move(build)};
    }
};

/// Views in order; as a stack, the last is the top. Destroyed views drop out by themselves.
class ViewList {
public:
    /// A copy, so the list may change while it is walked.
    std::vector<Ref<View>> views() const;
    int size() const { return static_cast<int>(views().size()); }
    bool empty() const { return size() == 0; }
    bool contains(const View& view) const;
    /// None if the list is empty.
    Ref<View> top() const;
    Ref<View> first(ViewType type) const;
    Ref<View> topmost(ViewType type) const;

    void push(View& view);
    Ref<View> pop();
    void remove(const View& view);
    /// Brings one of the views to the top, and numbers all of them afresh from the lowest of the others.
    void moveElementToTopStack(View& view);
    bool isTopOfType(const std::type_info& type) const;

private:
    std::vector<Ref<View>> views_;
};

}  // namespace funfair::views
