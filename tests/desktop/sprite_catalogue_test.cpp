#include "desktop/sprite_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/services/recording_log.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

TEST(Slices, ReadsOneBorderPerLine)
{
    const auto slices = parseSlices("panel 32 32 32 32\n\n# a comment\npanel_header 56 32 56 36.5  # trailing\n");
    ASSERT_EQ(slices.size(), 2u);
    EXPECT_EQ(slices.at("panel"), (SliceBorder{32, 32, 32, 32}));
    EXPECT_EQ(slices.at("panel_header"), (SliceBorder{56, 32, 56, 36.5f}));
}

TEST(Slices, NamesTheLineOfAMalformedEntry)
{
    for (const char* text : {"a 1 2 3\n", "ok 1 1 1 1\nb 1 2 3 4 5\n", "c 1 2 x 4\n", "d 1 -2 3 4\n"}) {
        EXPECT_THROW(parseSlices(text), std::invalid_argument) << text;
    }
    try {
        parseSlices("ok 1 1 1 1\nbad\n");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos);
    }
}

class Catalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(root / "sprites");
        fs::create_directories(root / "destinations");
        std::ofstream(root / "sprites" / "dot.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='20'><rect width='10' height='20' "
               "fill='#ff0000'/></svg>";
        std::ofstream(root / "destinations" / "world_00.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 800 600'><rect width='800' height='600' "
               "fill='#0000ff'/></svg>";
        std::ofstream(root / "sprites" / "broken.svg") << "<svg";
        std::ofstream(root / "sprites" / "slices.txt") << "dot 2 3 2 3\n";
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root = fs::temp_directory_path() / ("lexigrid-sprites-" + std::to_string(::getpid()));
    engine::RecordingLog log;
};

TEST_F(Catalogue, FindsSpritesAndDestinationPicturesWithTheirSizes)
{
    SpriteCatalogue catalogue(root, log);
    const SvgPicture* dot = catalogue.picture("dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->width(), 10.0f);
    EXPECT_EQ(dot->height(), 20.0f);
    const SvgPicture* world = catalogue.picture("world_00");
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->width(), 800.0f);
    ASSERT_NE(catalogue.slices("dot"), nullptr);
    EXPECT_EQ(catalogue.slices("world_00"), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Catalogue, DrawsAPictureStretchedToThePixelSize)
{
    SpriteCatalogue catalogue(root, log);
    const Bitmap bitmap = catalogue.picture("dot")->draw(30, 15);
    EXPECT_EQ(bitmap.width, 30);
    EXPECT_EQ(bitmap.height, 15);
    EXPECT_TRUE(bitmap.opaque());
    EXPECT_EQ(bitmap.pixels[7 * 30 + 15], 0xffff0000u);
}

TEST_F(Catalogue, LogsAMissingOrBrokenPictureOnce)
{
    SpriteCatalogue catalogue(root, log);
    EXPECT_EQ(catalogue.picture("nothing"), nullptr);
    EXPECT_EQ(catalogue.picture("nothing"), nullptr);
    EXPECT_EQ(catalogue.picture("broken"), nullptr);
    EXPECT_EQ(catalogue.picture("broken"), nullptr);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].find("\"nothing\""), std::string::npos);
    EXPECT_NE(log.lines()[1].find("\"broken\""), std::string::npos);
}

}  // namespace
}  // namespace desktop
