/*
 * Counts how often each face occurs, then tests those counts from the strongest hand down.
 */
#include "menu/dice_hand.h"

#include <algorithm>

DiceHand scoreDiceHand(const std::array<int, 5>& faces)
{
    std::array<int, 7> perFace{};
    for (int face : faces) {
        ++perFace.at(static_cast<std::size_t>(face));
    }
    const auto facesShown = [&perFace](int times) { return std::count(perFace.begin(), perFace.end(), times); };
    if (facesShown(5) == 1) return {"5カード", 100};
    if (facesShown(4) == 1) return {"4カード", 20};
    // Tested before the three and the pair alone: 3, 3, 5, 5, 5 has both and must score 10, not 4.
    if (facesShown(3) == 1 && facesShown(2) == 1) return {"フルハウス", 10};
    if (facesShown(3) == 1) return {"3カード", 4};
    if (facesShown(2) == 2) return {"2ペア", 3};
    if (facesShown(2) == 1) return {"1ペア", 2};
    return {"NO ペア", 1};
}
