/*
 * Answers Java calls from tables of methods and fields filled in beforehand. invoke() enters a
 * call in the journal, then runs the method's body; answers to the listener go through tellLater()
 * and so arrive in a later frame, outside the call that caused them. ConstructorOnly serves
 * classes of which nothing but the constructor is called statically.
 */
#include "desktop/stand_ins/java_stand_in.h"

namespace funfair::desktop {
namespace {

// Keeps the order of the rest. A null still takes a place, while an object takes none: (object, 5,
// null) becomes two items.
Json::Items withoutObjects(const JavaArgs& args) {
    Json::Items items;
    const auto add = [&]<class T>(const T& value) {
        if constexpr (std::is_same_v<T, std::monostate>) {
            items.emplace_back();
        } else if constexpr (!std::is_same_v<T, JavaObject>) {
            items.emplace_back(value);
        }
    };
    for (const JavaValue& arg : args) std::visit(add, arg.variant());
    return items;
}

class ConstructorOnly : public JavaPeer {
public:
    ConstructorOnly(std::string_view className, JavaMethod construct)
        : className_(className), construct_(std::move(construct)) {}

    std::string className() const override { return className_; }
    JavaValue invoke(std::string_view method, const JavaArgs& args) override {
        if (method != kConstructor) throw JavaError("there is no such static method");
        return construct_(args);
    }

private:
    std::string className_;
    JavaMethod construct_;
};

}  // namespace

JavaStandIn::JavaStandIn(std::string_view className, std::string target, JavaObject listener)
    : StandIn(std::move(target)), className_(className), listener_(std::move(listener)) {}

void JavaStandIn::on(std::string method, JavaMethod body) {
    methods_[std::move(method)] = std::move(body);
}

void JavaStandIn::accept(std::initializer_list<std::string_view> methods) {
    for (const std::string_view method : methods) {
        methods_[std::string(method)] = [](const JavaArgs&) { return JavaValue(); };
    }
}

void JavaStandIn::setField(std::string_view name, JavaValue value) {
    fields_[std::string(name)] = std::move(value);
}

// Construction is not journalled when a constructor was registered or there are no arguments; the
// latter yields this very object, which must therefore be owned by a shared pointer. Other calls
// are journalled before the lookup is judged, so an unknown method leaves its entry and then
// throws.
JavaValue JavaStandIn::invoke(std::string_view method, const JavaArgs& args) {
    const auto found = methods_.find(method);
    if (method == kConstructor) {
        if (found != methods_.end()) return found->second(args);
        if (args.empty()) return JavaObject(shared_from_this());
    }
    journalCall(method, withoutObjects(args));
    if (found == methods_.end()) throw JavaError("there is no such method");
    return found->second(args);
}

JavaValue JavaStandIn::field(std::string_view name) {
    const auto found = fields_.find(name);
    return found == fields_.end() ? JavaPeer::field(name) : found->second;
}

void JavaStandIn::tellLater(std::string method, JavaArgs args) {
    // Capturing `this` is sound because later() drops the answer once this object is gone.
    later([this, method = std::move(method), args = std::move(args)] { listener_.invoke(method, args); });
}

void provideJavaConstructor(std::string_view className, JavaMethod construct) {
    JavaClass::provide(std::make_shared<ConstructorOnly>(className, std::move(construct)));
}

}  // namespace funfair::desktop
