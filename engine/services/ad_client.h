#pragma once

#include <memory>
#include <string>

#include "engine/services/banner.h"
#include "engine/services/interstitial.h"

namespace engine {

// The advertising service: makes advertisements for a unit identifier.
class AdClient {
public:
    virtual ~AdClient() = default;

    virtual std::unique_ptr<Interstitial> createInterstitial(std::string unitId) = 0;
    virtual std::unique_ptr<Banner> createBanner(std::string unitId, BannerPosition position) = 0;
};

}  // namespace engine
