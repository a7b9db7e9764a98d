/*
 * Each PhotoOpenGo call advances the reveal by one frame's time, until GoMode becomes "". Picking
 * only tints a tile and remembers it in ImagePnum; removing it shortens ImagePnumList, saves the
 * progress and counts mekuriNum towards WinNum. Emptying the list of the destination in progress
 * completes that destination.
 */
#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "menu/photo_controller.h"
#include "menu/progress_keys.h"

// The tile-by-tile reveal: each tile takes a cycle of two half-cycles; in the first a roulette
// tints a covered tile every 0.05 s, at the end of the second the tile picked last comes off.

namespace {

constexpr engine::Color kPickedColour{1.0f, 0.7f, 1.0f, 1.0f};
constexpr engine::Color kPlainColour{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void PhotoController::PhotoOpenGo()
{
    if (!tilesRemain()) {
        GoMode = "";
        TextHuukeiObj->setActive(false);
        return;
    }
    const float a = halfCycle();
    const float dt = engine().clock().deltaTime();
    timer += dt;
    if (timer < a) {
        timer1 += dt;
        if (timer1 > 0.05) {
            pickTile();
            timer1 = 0.0f;
        }
    }
    if (timer >= 2.0f * a) {
        // A frame longer than the roulette's half-cycle may leave a cycle without a pick.
        if (!pickedThisCycle) {
            pickTile();
        }
        removePickedTile();
    }
    TextHuukeiObj->setActive(tilesRemain());
}

float PhotoController::halfCycle() const
{
    // A tile takes two of these: a win of 100 opens one every 0.2 s, 1 to 19 one every 1 s, and 20
    // one every 0.4 s.
    if (WinNum > 99) {
        return 0.1f;
    }
    if (WinNum >= 1 && WinNum <= 19) {
        return 0.5f;
    }
    return 0.2f;
}

void PhotoController::pickTile()
{
    setTileColour(ImagePnum, false);
    const int k = engine().services().random.rangeInt(0, static_cast<int>(ImagePnumList.size()));
    // k is a position in the list, not a tile number: with tiles 2, 7 and 9 left, k = 1 picks tile
    // 7.
    ImagePnum = ImagePnumList.at(static_cast<std::size_t>(k));
    setTileColour(ImagePnum, true);
    pickedThisCycle = true;
}

void PhotoController::removePickedTile()
{
    engine::Preferences& prefs = engine().services().preferences;
    engine::Object& tile = *ImagePs.at(static_cast<std::size_t>(ImagePnum));
    tile.setActive(false);
    std::erase(ImagePnumList, ImagePnum);
    setTileColour(ImagePnum, false);
    // Only the destination in progress has its covered tiles stored; saving while another is shown
    // would overwrite them.
    if (inProgressShown()) {
        progress::setCoveredTiles(prefs, ImagePnumList);
    }
    timer = 0.0f;
    pickedThisCycle = false;

    // mekuriNum does not yet include this tile: with WinNum 3, the third removal sees 2 and ends
    // the run.
    if (mekuriNum >= WinNum - 1 || !tilesRemain()) {
        if (inProgressShown() && !tilesRemain()) {
            completeDestination();
        }
        GoMode = "";
    }
    ++mekuriNum;
    TextMekuriSuu->text = std::to_string(mekuriNum) + "/" + std::to_string(WinNum);
    MekuriSuuOnOff = "ON";
    // If the tiles run out after 1 of 3, "1/3" stays stored as a win still to be used; 3 of 3
    // stores "".
    progress::setPendingWin(prefs, mekuriNum, WinNum);
    playRemovalEffect(tile);
}

void PhotoController::completeDestination()
{
    engine::Preferences& prefs = engine().services().preferences;
    ++GenWorldNum;
    progress::setCompletedDestinations(prefs, GenWorldNum);
    // An empty list reads back as every tile covered, which is how the next destination starts.
    progress::setCoveredTiles(prefs, {});
    ScrollViewWnameSet();
}

void PhotoController::playRemovalEffect(const engine::Object& tile)
{
    engine::Object& flipbook = engine().instantiate(*ImageEfectObj);
    flipbook.setParent(&*PanelBackObj, false);
    flipbook.transform().setPosition(tile.transform().position());
    playSound(SEpiponpfb);
}

void PhotoController::setTileColour(int tile, bool picked)
{
    engine::Image& image = ImagePs.at(static_cast<std::size_t>(tile))->getComponent<engine::Image>();
    image.color = picked ? kPickedColour : kPlainColour;
}
