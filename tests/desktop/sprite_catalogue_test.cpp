/*
 * Covers the path from picture files on disk to sizes, borders, colours and pixels. The slice
 * tests parse text directly; the others write small SVG files into a temporary directory, which a
 * SpriteCatalogue or an SvgPicture then reads. Failures are judged by a null picture together with
 * the lines in the recording log.
 */
#include "desktop/sprite_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/services/recording_log.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

TEST(Slices, ReadsOneBorderPerLine)
{
    // Blank lines and comments, whole or trailing, give no entry, and a border may be a fraction.
    const auto slices = parseSlices("panel 32 32 32 32\n\n# a comment\npanel_header 56 32 56 36.5  # trailing\n");
    ASSERT_EQ(slices.size(), 2u);
    EXPECT_EQ(slices.at("panel"), (SliceBorder{32, 32, 32, 32}));
    EXPECT_EQ(slices.at("panel_header"), (SliceBorder{56, 32, 56, 36.5f}));
}

TEST(Slices, NamesTheLineOfAMalformedEntry)
{
    // In turn: too few numbers, too many after a good line, a word for a number, and a negative
    // border.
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

// Holds one good sprite with borders, one destination picture without, and one file cut off inside
// its first tag.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(root / "sprites");
        fs::create_directories(root / "destinations");
        std::ofstream(root / "sprites" / "dot.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='20'><rect width='10' height='20' "
               "fill='#ff0000'/></svg>";
        // Has a viewBox but no width or height, so its size of 800 must come from the viewBox.
        std::ofstream(root / "destinations" / "world_00.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 800 600'><rect width='800' height='600' "
               "fill='#0000ff'/></svg>";
        std::ofstream(root / "sprites" / "broken.svg") << "<svg";
        std::ofstream(root / "sprites" / "slices.txt") << "dot 2 3 2 3\n";
    }
    void TearDown() override { fs::remove_all(root); }

    // The process id keeps test processes running at the same time out of each other's files.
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
    // From 10 x 20 to 30 x 15: three times as wide but 0.75 times as high, so the proportions are
    // not kept.
    const Bitmap bitmap = catalogue.picture("dot")->draw(30, 15);
    EXPECT_EQ(bitmap.width, 30);
    EXPECT_EQ(bitmap.height, 15);
    EXPECT_TRUE(bitmap.opaque());
    // Row 7, column 15 of rows 30 wide, near the middle: opaque red as ARGB.
    EXPECT_EQ(bitmap.pixels[7 * 30 + 15], 0xffff0000u);
}

TEST_F(Catalogue, TellsTheColourOfAPictureOfOneColour)
{
    struct Case {
        const char* name;
        const char* body;
        std::optional<std::uint32_t> colour;
        const char* viewBox = "0 0 16 12";
    };
    // A uniform see-through fill still has a colour: opacity 0.5 becomes alpha 0x80, and white
    // stays ffffff rather than being scaled by it. Clear corners, a line thinner than a pixel and
    // a gradient each rule a colour out. The 800 x 600 picture has one fill and still reports
    // none.
    const Case cases[] = {
        {"plain", "<rect width='16' height='12' fill='#336699'/>", 0xff336699u},
        {"see-through", "<rect width='16' height='12' fill='#ffffff' fill-opacity='0.5'/>", 0x80ffffffu},
        {"rounded", "<rect width='16' height='12' rx='3' fill='#336699'/>", std::nullopt},
        {"thin line", "<rect width='16' height='12' fill='#336699'/><path d='M0 6 H16' stroke='#000' stroke-width='0.2'/>",
         std::nullopt},
        {"graded",
         "<linearGradient id='g'><stop offset='0' stop-color='#000'/><stop offset='1' stop-color='#fff'/></linearGradient>"
         "<rect width='16' height='12' fill='url(#g)'/>",
         std::nullopt},
        {"large", "<rect width='800' height='600' fill='#336699'/>", std::nullopt, "0 0 800 600"},
    };
    for (const Case& c : cases) {
        const fs::path file = root / (std::string(c.name) + ".svg");
        std::ofstream(file) << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='" << c.viewBox << "'>" << c.body
                            << "</svg>";
        EXPECT_EQ(SvgPicture(file).colour(), c.colour) << c.name;
    }
}

TEST_F(Catalogue, LogsAMissingOrBrokenPictureOnce)
{
    SpriteCatalogue catalogue(root, log);
    EXPECT_EQ(catalogue.picture("nothing"), nullptr);
    EXPECT_EQ(catalogue.picture("nothing"), nullptr);
    EXPECT_EQ(catalogue.picture("broken"), nullptr);
    EXPECT_EQ(catalogue.picture("broken"), nullptr);
    // Four failed lookups leave two lines, one for each name, in the order first asked.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].find("\"nothing\""), std::string::npos);
    EXPECT_NE(log.lines()[1].find("\"broken\""), std::string::npos);
}

}  // namespace
}  // namespace desktop
