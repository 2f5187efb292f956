#pragma once

#include <initializer_list>
#include <map>

#include "desktop/stand_ins/stand_in.h"
#include "platform/java_method.h"

namespace funfair::desktop {

/// Plays a Java object, or the static side of a class, from a table of methods. Every call is entered in the journal,
/// without the objects among its arguments.
///
///     Torch::Torch(JavaObject listener) : JavaStandIn("com.example.Torch", "device", listener) {
///         on("isLit", [this] { return lit_; });
///         on("light", [this](int level) { tell("onLit", level); });
///         accept({"blink", "dim"});
///     }
///
///     provideJavaConstructor("com.example.Torch", [](JavaObject /*activity*/, JavaObject listener) {
///         return JavaObject(std::make_shared<Torch>(listener));
///     });
///
/// A class of static methods is given to JavaClass::provide as it is; creating an object of it yields the same one.
class JavaStandIn : public StandIn, public JavaPeer, public std::enable_shared_from_this<JavaStandIn> {
public:
    JavaStandIn(std::string_view className, std::string target, JavaObject listener = {});

    void on(std::string method, JavaMethod body);
    /// Methods that take any arguments and do nothing.
    void accept(std::initializer_list<std::string_view> methods);
    void setField(std::string_view name, JavaValue value);

    /// Calls the listener in the next frame.
    template <class... Args>
    void tell(std::string method, const Args&... args) {
        tellLater(std::move(method), JavaArgs{JavaValue(args)...});
    }

    std::string className() const override { return className_; }
    JavaValue invoke(std::string_view method, const JavaArgs& args) override;
    JavaValue field(std::string_view name) override;

private:
    void tellLater(std::string method, JavaArgs args);

    std::string className_;
    JavaObject listener_;
    std::map<std::string, std::function<JavaValue(const JavaArgs&)>, std::less<>> methods_;
    std::map<std::string, JavaValue, std::less<>> fields_;
};

/// Provides a Java class whose objects `construct` makes, from the constructor's arguments.
void provideJavaConstructor(std::string_view className, JavaMethod construct);

}  // namespace funfair::desktop
