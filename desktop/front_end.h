#pragma once

#include <functional>
#include <optional>

#include "desktop/card.h"
#include "desktop/letterbox.h"
#include "desktop/local_ad_client.h"
#include "desktop/painter.h"
#include "engine/engine.h"

namespace desktop {

// What the player sees and touches: the scene, with the interstitial card over it while one is
// shown, and a notice card (such as what became of the saved progress) over everything until
// its button is pressed. Pointer input goes to the topmost card, or to the scene when there is
// none.
class FrontEnd {
public:
    FrontEnd(engine::Engine& engine, LocalAdClient& ads, Painter& painter);

    // The notice stays until its button is pressed, which then runs `dismissed`.
    void showNotice(Card notice, std::function<void()> dismissed);
    bool noticeShown() const { return notice_.has_value(); }

    void draw(const Letterbox& letterbox);

    void pointerDown(engine::Vector2 point);
    void pointerMove(engine::Vector2 point);
    void pointerUp(engine::Vector2 point);
    void wheel(engine::Vector2 point, engine::Vector2 delta);

    // The card the local interstitial shows.
    static Card interstitialCard();

private:
    enum class Target { none, notice, interstitial, scene };
    Target target() const;

    engine::Engine& engine_;
    LocalAdClient& ads_;
    Painter& painter_;
    std::optional<Card> notice_;
    std::function<void()> dismissed_;
    Target pressed_ = Target::none;
};

}  // namespace desktop
