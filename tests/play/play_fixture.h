#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/test_host.h"
#include "engine/ui/text.h"
#include "play/game_controller1.h"
#include "tests/play/play_driver.h"
#include "tests/support/play_probe.h"
#include "tests/support/seeded_host.h"
#include "vocabulary/word_entry.h"

// A small vocabulary: word i is headwords[i], with a gloss, meanings, forms and examples made
// from it. Its texts live as long as the object.
class TinyVocabulary {
public:
    explicit TinyVocabulary(const std::vector<std::string>& headwords);

    const std::vector<WordEntry>& entries() const { return entries_; }

private:
    std::deque<std::string> texts_;
    std::vector<WordEntry> entries_;
};

struct PlayOptions {
    // The whole built-in vocabulary when none.
    const TinyVocabulary* vocabulary = nullptr;
    int level = 0;
    // Off: the cells take no fly-in, so a scripted test need not script their sides.
    bool flyIns = true;
    // Destination photos supplied to WorldList.
    int photos = 50;
};

// A play scene with every reference of the controller set: eight grids of w x w cells, twelve
// letter keys, texts, panels and templates (each sound template plays "SE:<field name>").
GameController1& buildPlayScene(engine::Scene& scene, const PlayOptions& options);

// The play scene on a host; it loads at the first step.
template <class Host>
struct BasicPlayFixture {
    template <class... HostArgs>
    explicit BasicPlayFixture(PlayOptions options, HostArgs... hostArgs) : host(hostArgs...)
    {
        host.services.preferences.setInt("lexiGrid_GameLevel", options.level);
        host.engine.registerScene("Menu", [](engine::Scene&) {});
        host.load("Main", [this, options](engine::Scene& s) { controller = &buildPlayScene(s, options); });
    }

    Host host;
    GameController1* controller = nullptr;

    GameController1Probe probe() const { return GameController1Probe(*controller); }
    // Steps (loading the scene first) until GameMode is `mode`; false if not within `seconds`.
    bool waitFor(int mode, float seconds = 10.0f, float dt = kFrame)
    {
        if (!controller) {
            host.step(dt);
        }
        return waitForMode(host, *controller, mode, seconds, dt);
    }
    engine::Object& cell(int index) const { return *probe().NowWakus()->at(static_cast<std::size_t>(index)); }
    engine::Object& key(int index) const { return *controller->ButtonMojis.at(static_cast<std::size_t>(index)); }
    std::string letterOf(engine::Object& o) const { return o.child(0).template getComponent<engine::Text>().text; }
    std::string cellLetter(int index) const { return letterOf(cell(index)); }
    std::vector<std::string> sounds() const
    {
        std::vector<std::string> names;
        for (const auto& played : host.services.audio.played()) {
            names.push_back(played.name);
        }
        return names;
    }
};

using PlayFixture = BasicPlayFixture<engine::TestHost>;
using SeededPlayFixture = BasicPlayFixture<SeededHost>;
