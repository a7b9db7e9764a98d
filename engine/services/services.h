#pragma once

#include "engine/services/ad_client.h"
#include "engine/services/audio.h"
#include "engine/services/calendar.h"
#include "engine/services/log.h"
#include "engine/services/main_thread_queue.h"
#include "engine/services/network.h"
#include "engine/services/preferences.h"
#include "engine/services/quit.h"
#include "engine/services/random.h"
#include "engine/services/text_metrics.h"

namespace engine {

// The platform as the game sees it. The owner of each service outlives every
// user of this bundle.
struct Services {
    Preferences& preferences;
    Random& random;
    Calendar& calendar;
    Network& network;
    Audio& audio;
    AdClient& ads;
    Log& log;
    Quit& quit;
    MainThreadQueue& mainThread;
    TextMetrics& textMetrics;
};

}  // namespace engine
