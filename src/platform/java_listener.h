#pragma once

#include "platform/java_method.h"

namespace funfair {

/// Implements a Java listener interface; pass it to Java like any object. Java calls its handlers on any thread.
///
///     listener_.on("onLoaded", [this](int type, const std::string& placement) { ... });
///
/// Its destructor waits for calls on other threads and drops all later ones. Make it the last member of its owner, and
/// the handlers may use the rest.
class JavaListener : public JavaObject {
public:
    explicit JavaListener(std::string_view interfaceName);
    JavaListener(const JavaListener&) = delete;
    JavaListener& operator=(const JavaListener&) = delete;
    ~JavaListener();

    /// A call of a method that has no handler throws JavaError at the caller.
    void on(std::string method, JavaMethod handler);

private:
    class Peer;
    explicit JavaListener(std::shared_ptr<Peer> peer);

    std::shared_ptr<Peer> handlers_;
};

}  // namespace funfair
