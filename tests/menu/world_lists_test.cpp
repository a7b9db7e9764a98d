/*
 * Checks that destination names are distinct, not empty and as many as the photo sprites, and that
 * photo lookups outside the list yield no value.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "menu/world_list.h"
#include "menu/world_list2.h"

namespace {

// Every destination's photo has a name of its own to show.
TEST(WorldList2, NamesEveryDestinationApart)
{
    const WorldList2 names;
    ASSERT_EQ(names.WorldNames.size(), destinationPhotoSprites().size());
    const std::set<std::string> distinct(names.WorldNames.begin(), names.WorldNames.end());
    EXPECT_EQ(distinct.size(), names.WorldNames.size());
    EXPECT_FALSE(distinct.contains(""));
}

TEST(WorldList, PhotoSpritesAreInDestinationOrder)
{
    const std::vector<std::string> sprites = destinationPhotoSprites();
    ASSERT_EQ(sprites.size(), 50u);
    EXPECT_EQ(sprites[0], "world_00");
    EXPECT_EQ(sprites[9], "world_09");
    EXPECT_EQ(sprites[49], "world_49");
}

TEST(WorldList, TheLatestCompletedPhotoExistsOnlyWithinThePhotos)
{
    WorldList list;
    list.photos = {"a", "b", "c"};
    // The argument is a count, so the photo's index is one less: 1 gives photos[0] and 3 gives
    // photos[2]. Neither 0 nor 4 has a photo behind it.
    EXPECT_EQ(list.latestCompletedPhoto(0), std::nullopt);
    EXPECT_EQ(list.latestCompletedPhoto(1), "a");
    EXPECT_EQ(list.latestCompletedPhoto(3), "c");
    EXPECT_EQ(list.latestCompletedPhoto(4), std::nullopt);
    EXPECT_EQ(list.photo(-1), std::nullopt);
}

}  // namespace
