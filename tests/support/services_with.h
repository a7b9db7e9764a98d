#pragma once

#include "engine/services/services.h"
#include "engine/services/test_services.h"

// The test services with another source of random numbers, for an engine whose draws a test
// wants seeded or ruled rather than scripted.
inline engine::Services servicesWith(engine::TestServices& s, engine::Random& random)
{
    const engine::Services all = s.services();
    return {all.preferences, random, all.calendar, all.network, all.audio, all.ads, all.log, all.quit, all.mainThread,
            all.textMetrics};
}
