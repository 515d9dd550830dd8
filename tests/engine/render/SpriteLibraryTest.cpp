/*
 * Checks how SpriteLibrary packs images into shared pages, hands out ids, measures opaque insets,
 * reports changed rows and loads files from the assets folder. The library's state is static, so
 * the fixture clears it before and after each test and points the assets folder at a temporary
 * one. Solid makes the input images and PagePixel reads back where they landed.
 */
#include "engine/render/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Paths.h"
#include "engine/render/Image.h"
#include "tests/engine/render/LogCapture.h"

namespace engine {
namespace {

// Alpha is 255 throughout, so a test that needs see-through pixels lowers them itself.
Image Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        img.rgba[i] = r;
        img.rgba[i + 1] = g;
        img.rgba[i + 2] = b;
        img.rgba[i + 3] = 255;
    }
    return img;
}

// `x` and `y` count from the sprite's top-left corner and may step outside it, such as -1 or the
// width, to read the padding. They are added to the sprite's place before the cast, so a negative
// offset works while the sum stays inside the page.
const uint8_t* PagePixel(const Sprite& s, int x, int y) {
    const SpritePage& page = SpriteLibrary::Page(static_cast<size_t>(s.page));
    return page.rgba.data() + (static_cast<size_t>(s.y + y) * page.width + static_cast<size_t>(s.x + x)) * 4;
}

class SpriteLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        SpriteLibrary::Clear();
        // The process id keeps test runs going on at the same time out of each other's folder.
        assets_ = std::filesystem::temp_directory_path() / ("hc-sprites-" + std::to_string(::getpid()));
        std::filesystem::create_directories(assets_);
        // Read before it is replaced, so TearDown can put it back for tests that run later in the
        // same process.
        previousAssets_ = Paths::AssetsDir();
        Paths::SetAssetsDir(assets_.string());
    }
    void TearDown() override {
        Paths::SetAssetsDir(previousAssets_);
        std::filesystem::remove_all(assets_);
        SpriteLibrary::Clear();
    }
    std::filesystem::path assets_;
    std::string previousAssets_;
};

TEST_F(SpriteLibraryTest, RegisteredPixelsLandInAPageWithRepeatedEdges) {
    Image red = Solid(10, 6, 255, 0, 0);
    red.rgba[0] = 7;  // the top-left texel differs, to see it repeated outwards
    const SpriteId id = SpriteLibrary::Register("red", red, 3.0f);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(SpriteLibrary::Find("red"), id);
    const Sprite* s = SpriteLibrary::Get(id);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->width, 10);
    EXPECT_EQ(s->border, 3.0f);
    EXPECT_EQ(PagePixel(*s, 0, 0)[0], 7);
    EXPECT_EQ(PagePixel(*s, -1, -1)[0], 7) << "edges are repeated into the padding";
    // Column 10 is one past the last, so this reads the repeated right edge, which is still red.
    EXPECT_EQ(PagePixel(*s, 10, 5)[0], 255);

    const SpriteId blue = SpriteLibrary::Register("blue", Solid(4, 4, 0, 0, 255));
    EXPECT_NE(blue, id);
    const Sprite* b = SpriteLibrary::Get(blue);
    // Each sprite has a repeated pixel around it, so two on one page need 2 pixels between them
    // along some axis: beside the 10-wide red one, blue may start at x + 12 at the earliest.
    const bool apart = b->page != s->page || b->x >= s->x + s->width + 2 || b->y >= s->y + s->height + 2 ||
                       s->x >= b->x + b->width + 2 || s->y >= b->y + b->height + 2;
    EXPECT_TRUE(apart);

    // Registering a name again keeps its id, so commands built earlier show the new pixels.
    EXPECT_EQ(SpriteLibrary::Register("red", Solid(2, 2, 0, 255, 0)), id);
    // The sprite is looked up again because its size and place may differ after the new
    // registration. Channel 1 is green, which was 0 in the red image.
    EXPECT_EQ(PagePixel(*SpriteLibrary::Get(id), 0, 0)[1], 255);
    EXPECT_EQ(SpriteLibrary::Find("nothing"), 0u);
    EXPECT_EQ(SpriteLibrary::Get(0), nullptr);
}

// What the renderer may take as hidden behind an image: the sprite less its inset is opaque.
TEST_F(SpriteLibraryTest, EachSpriteKnowsHowFarInItIsOpaque) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> seeThrough;  // pixels of a 10 x 8 sprite
        uint8_t alpha;
        // How many pixels to trim from all four sides until only opaque ones are left, or -1 when
        // no such middle is found.
        int inset;
    };
    // The 2 x 2 corner needs an inset of 2. Either hole would need 4, which leaves 8 - 2 * 4 = 0
    // rows, hence -1. Alpha 250 already counts as see-through.
    const std::vector<Case> cases = {
        {"wholly opaque", {}, 0, 0},
        {"a transparent corner", {{0, 0}}, 0, 1},
        {"a rounded corner two pixels deep", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 0, 2},
        {"a half-transparent pixel on the right edge", {{9, 4}}, 128, 1},
        {"a hole in the middle", {{5, 4}}, 0, -1},
        {"a hole near the middle", {{3, 3}}, 250, -1},
    };
    for (const Case& c : cases) {
        Image img = Solid(10, 8, 9, 9, 9);
        for (auto [x, y] : c.seeThrough)
            img.rgba[(static_cast<size_t>(y) * 10 + static_cast<size_t>(x)) * 4 + 3] = c.alpha;
        EXPECT_EQ(SpriteLibrary::Get(SpriteLibrary::Register(c.what, img))->opaqueInset, c.inset) << c.what;
    }
}

TEST_F(SpriteLibraryTest, BigSpritesGetAPageOfTheirOwn) {
    const SpriteId small = SpriteLibrary::Register("small", Solid(8, 8, 1, 2, 3));
    // Being 1100 wide, it must not share the page of the small sprites, and its own page has to be
    // at least that wide.
    const SpriteId big = SpriteLibrary::Register("big", Solid(1100, 20, 4, 5, 6));
    const Sprite* s = SpriteLibrary::Get(big);
    EXPECT_NE(s->page, SpriteLibrary::Get(small)->page);
    EXPECT_GE(SpriteLibrary::Page(static_cast<size_t>(s->page)).width, 1100);
    // The last pixel of the last row shows that the whole image was copied, not a part cut to a
    // normal page's width.
    EXPECT_EQ(PagePixel(*s, 1099, 19)[2], 6);
    // The next small one shares the first page again.
    EXPECT_EQ(SpriteLibrary::Get(SpriteLibrary::Register("small2", Solid(8, 8, 1, 2, 3)))->page,
              SpriteLibrary::Get(small)->page);
}

// The renderer uploads only the rows that new sprites landed on since the version it holds; a
// band too small would leave a sprite half-drawn on the GPU.
TEST_F(SpriteLibraryTest, ARendererLearnsWhichRowsChangedSinceItsVersion) {
    const Image a = Solid(40, 30, 255, 0, 0), b = Solid(50, 200, 0, 255, 0);
    const Sprite* first = SpriteLibrary::Get(SpriteLibrary::Register("a", a));
    // Both this reference and `first` are used again after the next registration, so adding a
    // sprite to the page must leave them valid.
    const SpritePage& page = SpriteLibrary::Page(static_cast<size_t>(first->page));
    // A copy, because page.version moves on when the next sprite lands.
    const uint32_t afterFirst = page.version;
    EXPECT_EQ(page.RowsChangedSince(0), std::make_pair(0, page.StoredRows())) << "never seen: every stored row";
    EXPECT_GE(page.StoredRows(), first->y + first->height);
    EXPECT_LT(page.StoredRows(), page.height) << "rows below the lowest sprite are not stored";
    EXPECT_EQ(page.RowsChangedSince(afterFirst), std::make_pair(0, 0)) << "up to date: nothing";
    // Bands are half-open, first row to one past the last. Version 1 is older than the first
    // sprite, so its rows must be inside; the checks allow a wider band.
    const auto firstRows = page.RowsChangedSince(1);
    EXPECT_LE(firstRows.first, first->y);
    EXPECT_GE(firstRows.second, first->y + first->height);

    const Sprite* second = SpriteLibrary::Get(SpriteLibrary::Register("b", b));
    // The rest compares rows of one page, so it means nothing unless both sprites share it.
    ASSERT_EQ(second->page, first->page);
    const auto secondRows = page.RowsChangedSince(afterFirst);
    EXPECT_LE(secondRows.first, second->y);
    EXPECT_GE(secondRows.second, second->y + second->height);
    // A renderer that missed both registrations gets one band that spans the two sprites.
    const auto both = page.RowsChangedSince(1);
    EXPECT_LE(both.first, std::min(first->y, second->y));
    EXPECT_GE(both.second, std::max(first->y + first->height, second->y + second->height));
    // A version ahead of the page's own cannot be compared with it, so every stored row is
    // reported.
    EXPECT_EQ(page.RowsChangedSince(page.version + 5), std::make_pair(0, page.StoredRows()))
        << "a version from elsewhere";
}

TEST_F(SpriteLibraryTest, AtlasesComeFromRegistrationOrFromTheirFolder) {
    const Image px = Solid(2, 2, 9, 9, 9);
    const SpriteId made = SpriteLibrary::RegisterInAtlas("UI/Atlas/Made", "a", 2, 2, px.rgba.data());
    EXPECT_EQ(SpriteLibrary::FindInAtlas("UI/Atlas/Made", "a"), made);
    // An atlas sprite is also known by its plain name, the atlas path and the sprite's name joined
    // by a slash.
    EXPECT_EQ(SpriteLibrary::Find("UI/Atlas/Made/a"), made);

    std::filesystem::create_directories(assets_ / "UI/Atlas/WeaponIcon");
    // The files are written before the first lookup in this atlas, which is what brings them in;
    // nothing registers them by hand.
    ASSERT_TRUE(Solid(3, 3, 200, 0, 0).SavePng((assets_ / "UI/Atlas/WeaponIcon/3.png").string(), nullptr));
    ASSERT_TRUE(Solid(5, 4, 0, 200, 0).SavePng((assets_ / "UI/Atlas/WeaponIcon/10.png").string(), nullptr));
    const SpriteId three = SpriteLibrary::FindInAtlas("UI/Atlas/WeaponIcon", "3");
    ASSERT_NE(three, 0u);
    EXPECT_EQ(SpriteLibrary::Get(three)->width, 3);
    EXPECT_EQ(PagePixel(*SpriteLibrary::Get(three), 1, 1)[0], 200);
    // Names lose their extension and are sorted as text, so "10" comes before "3".
    EXPECT_EQ(SpriteLibrary::AtlasSpriteNames("UI/Atlas/WeaponIcon"), (std::vector<std::string>{"10", "3"}));
    EXPECT_EQ(SpriteLibrary::FindInAtlas("UI/Atlas/WeaponIcon", "99"), 0u);
    EXPECT_EQ(SpriteLibrary::FindInAtlas("UI/Atlas/Missing", "1"), 0u);
}

TEST_F(SpriteLibraryTest, UnreadableFilesAreLoggedWithTheirName) {
    // Has to exist before the failing calls, since it collects the lines they log.
    testing::LogCapture log;
    std::filesystem::create_directories(assets_ / "UI");
    { std::ofstream(assets_ / "UI/broken.png") << "not a png"; }
    // The stream above is a temporary, closed at the end of its statement, so the bad bytes are on
    // disk before this load.
    EXPECT_EQ(SpriteLibrary::LoadResource("UI/broken"), 0u);
    EXPECT_EQ(SpriteLibrary::LoadResource("UI/absent"), 0u);
    EXPECT_EQ(SpriteLibrary::Register("empty", 0, 0, nullptr), 0u);
    // One line per failure, three in all, and each names what failed; file names appear with the
    // .png that the caller left off.
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_TRUE(log.Contains("broken.png"));
    EXPECT_TRUE(log.Contains("absent.png"));
    EXPECT_TRUE(log.Contains("\"empty\""));
}

}  // namespace
}  // namespace engine
