// Log tags of the host calls: the ones host developers grep for, and the lookup's own for the other classes.
#pragma once

namespace android_host {

inline constexpr const char* kAdsTag = "libQimAndroidIntegratedAds";
inline constexpr const char* kStartUpTag = "libQimAndroidJniHelper";
// Web view and utility calls report through the static-method lookup under its own tag.
inline constexpr const char* kMethodLookupTag = "libBlackjackJniLookup";
// The renderer's natives (surface, frames, keys, touches) and the other notices the host sends in.
inline constexpr const char* kRendererTag = "libBlackjackJniRenderer";

}  // namespace android_host
