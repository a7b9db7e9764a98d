#pragma once

// Whether this build runs under AddressSanitizer, whose checks slow the game several times and
// whose quarantine of freed memory makes resident memory say nothing about leaks.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif
