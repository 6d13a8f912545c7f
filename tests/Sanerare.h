#pragma once
// Whether the tests run under AddressSanitizer, where a run costs many
// times as much: the heavy checks then take a smaller share of their cases.
// The macro serves where a constant cannot (leaving out a definition).
#if defined(__SANITIZE_ADDRESS__)
#define KONTOBOK_UNDER_SANERARE 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KONTOBOK_UNDER_SANERARE 1
#endif
#endif
#ifndef KONTOBOK_UNDER_SANERARE
#define KONTOBOK_UNDER_SANERARE 0
#endif
inline constexpr bool underSanerare = KONTOBOK_UNDER_SANERARE;
