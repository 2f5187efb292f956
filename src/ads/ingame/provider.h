#pragma once

#include <optional>
#include <string>

#include "prelude/prelude.h"

namespace funfair {

/// What the sources of billboards and of audio advertisements have in common. Their service makes all these calls, so
/// they reach a provider whose object is switched off too.
class InGameProvider : public Component {
public:
    /// The number that names it in an order text.
    virtual int typeNumber() const = 0;

    /// When the service is created.
    virtual void onAwake() {}
    /// In the service's first frame.
    virtual void onStart() {}
    /// The consent form has been shown, or is not going to be.
    virtual void onShowCmpNative() {}
    virtual void onCmpOk(const std::string& /*iAbtCv2String*/) {}
    virtual void onUpdate() {}

protected:
    /// The last consent text that either service received, in this run or an earlier one, if it is long enough to be
    /// a real one.
    static std::optional<std::string> storedConsent();
};

}  // namespace funfair
