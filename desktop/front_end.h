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
// shown, a notice card (such as what became of the saved progress) over everything until its
// button is pressed, and for a few seconds after saving starts failing or works again, a toast
// that says so. Pointer input goes to the topmost card, or to the scene when there is none; the
// toast takes none.
class FrontEnd {
public:
    FrontEnd(engine::Engine& engine, LocalAdClient& ads, Painter& painter);

    // The notice stays until its button is pressed, which then runs `dismissed`.
    void showNotice(Card notice, std::function<void()> dismissed);
    const std::optional<Card>& notice() const { return notice_; }

    // After each frame of dt seconds: notes whether the engine's store fails to save.
    void advance(float dt);
    const std::optional<Toast>& toast() const { return toast_; }
    static constexpr float toastSeconds = 6.0f;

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
    std::optional<Toast> toast_;
    float toastLeft_ = 0.0f;
    bool savingFails_ = false;
};

}  // namespace desktop
