#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

// Polls the network every frame: while offline it shows the offline notice and switches the
// advertisement object off (which shows a loaded interstitial); while online it hides the notice
// and switches the object on. Each object is switched only when it differs from the wanted state.
class NetworkCheckController : public engine::Component {
private:
    int NetON = 0;

public:
    engine::Ref<engine::Object> PanelNetworkObj;
    engine::Ref<engine::Object> AdmobObj;

protected:
    void update() override;

private:
    void CheckNetworkState();
};
