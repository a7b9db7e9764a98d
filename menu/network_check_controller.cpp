/*
 * Refreshes NetON first, then derives both switches from it; the notice's wanted state is !online,
 * so equality with online means it must change.
 */
#include "menu/network_check_controller.h"

#include "engine/engine.h"

void NetworkCheckController::update()
{
    CheckNetworkState();
    const bool online = NetON == 1;
    if (PanelNetworkObj->activeSelf() == online) {
        PanelNetworkObj->setActive(!online);
    }
    if (AdmobObj->activeSelf() != online) {
        AdmobObj->setActive(online);
    }
}

void NetworkCheckController::CheckNetworkState() { NetON = engine().services().network.reachable() ? 1 : 0; }
