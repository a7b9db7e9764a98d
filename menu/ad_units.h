#pragma once

// The product's advertisement unit identifiers: settings of this build, handed to the
// advertising client as they are.
namespace ad_units {
inline constexpr const char* kInterstitial = "lexigrid-interstitial";
inline constexpr const char* kBanner = "lexigrid-banner";
}  // namespace ad_units
