#pragma once

namespace engine {

/// Whether this build runs under the address sanitizer, where the code runs many times slower and the leak checker
/// stops the world at exit. A test that measures what every build shares alike (a budget, the shape of a level) may
/// leave that build to the plain one.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kUnderAddressSanitizer = true;
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif

}  // namespace engine
