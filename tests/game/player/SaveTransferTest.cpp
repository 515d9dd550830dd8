// The save export line: every record length survives the round trip, and every kind of damage is
// refused with a message before anything is stored; a stored import keeps the replaced record.
#include "game/player/SaveTransfer.h"

#include <gtest/gtest.h>

#include "engine/prefs/PrefStore.h"
#include "game/player/PlayerData.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

TEST(SaveTransferTest, RoundTripsRecordsOfEveryLength) {
    // The first three records are 12, 13 and 14 bytes long, so their length divided by 3 leaves 0,
    // 1 and 2. That covers base64 with no padding, with "==" and with "=".
    for (const char* record : {R"({"Gold":"1"})", R"({"Gold":"12"})", R"({"Gold":"123"})",
                               R"({"Gold":"99","Stone":7,"nRoleUnlockLevel":12,"listExistRole":[1,2,0]})"}) {
        // The spaces in front and the CR LF behind are what a copied line may pick up. Decode has
        // to skip them and still give back the record byte for byte.
        SaveTransfer::Decoded d = SaveTransfer::Decode("  " + SaveTransfer::ExportLine(record) + "\r\n");
        ASSERT_TRUE(d.ok) << record << ": " << d.error;
        EXPECT_EQ(d.recordText, record);
        EXPECT_EQ(d.info.listExistRole.size(), 30u) << "the slot list is made whole";
    }
}

// Known answers from independent encoders: a changed polynomial or alphabet that still round-trips
// fails here. The 256 bytes use every base64 character, "+" and "/" and both paddings included.
TEST(SaveTransferTest, ExportLinesMatchKnownAnswers) {
    std::string everyByte;
    // The counter is an int because a char type of 8 bits could never reach 256 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b) everyByte.push_back(static_cast<char>(b));
    const struct {
        std::string text;
        const char* line;
    } cases[] = {
        {"123456789", "HC1:MTIzNDU2Nzg5:cbf43926"},  // the CRC-32 check value
        {R"({"Gold":"500","Stone":3})", "HC1:eyJHb2xkIjoiNTAwIiwiU3RvbmUiOjN9:b8cab835"},
        {everyByte,
         "HC1:AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+P0BBQkNERUZHSElKS0xN"
         "Tk9QUVJTVFVWV1hZWltcXV5fYGFiY2RlZmdoaWprbG1ub3BxcnN0dXZ3eHl6e3x9fn+AgYKDhIWGh4iJiouMjY6PkJGSk5SVlpeYmZqbnJ2e"
         "n6ChoqOkpaanqKmqq6ytrq+wsbKztLW2t7i5uru8vb6/wMHCw8TFxsfIycrLzM3Oz9DR0tPU1dbX2Nna29zd3t/g4eLj5OXm5+jp6uvs7e7v"
         "8PHy8/T19vf4+fr7/P3+/w==:29058c73"},
    };
    for (const auto& c : cases) EXPECT_EQ(SaveTransfer::ExportLine(c.text), c.line) << c.text.substr(0, 20);
    // Decoding a line written out here, not one fresh from ExportLine, checks the reader apart
    // from the writer.
    SaveTransfer::Decoded d = SaveTransfer::Decode("HC1:eyJHb2xkIjoiNTAwIiwiU3RvbmUiOjN9:b8cab835");
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.info.Gold, "500");
    EXPECT_EQ(d.info.Stone, 3);
}

TEST(SaveTransferTest, RefusesDamagedForeignAndUnfittingTexts) {
    const std::string good = SaveTransfer::ExportLine(R"({"Gold":"500","Stone":3})");
    std::string flipped = good;
    // Index 10 lies behind the four characters of "HC1:", inside the base64 part. An 'A' becomes
    // 'B' and anything else becomes 'A', so the line really changes whatever stood there.
    flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
    struct Case {
        const char* what;
        std::string line;
    };
    // Half of the 45 character line is 22, which cuts inside the base64 part and loses the
    // checksum. The last two cases go through ExportLine, so their checksums match and only the
    // check of the record itself can refuse them.
    const Case cases[] = {
        {"empty", ""},
        {"another game's text", "hello world"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"one character changed", flipped},
        {"checksum changed", good.substr(0, good.size() - 1) + (good.back() == '0' ? "1" : "0")},
        {"not base64", "HC1:@@@@:00000000"},
        {"a record whose members do not fit", SaveTransfer::ExportLine(R"({"Gold":"many","Stone":"x"})")},
        {"not a record at all", SaveTransfer::ExportLine("[1,2,3]")},
    };
    for (const Case& c : cases) {
        SaveTransfer::Decoded d = SaveTransfer::Decode(c.line);
        EXPECT_FALSE(d.ok) << c.what;
        EXPECT_FALSE(d.error.empty()) << c.what;
    }
}

TEST(SaveTransferTest, StoringKeepsTheReplacedRecordUnderADatedKey) {
    testing_support::TestWorld world;
    engine::PrefStore& store = engine::Prefs::Get();
    store.SetString(PlayerData::DATA_PLAYERINFO, R"({"Gold":"1"})");
    SaveTransfer::Decoded d = SaveTransfer::Decode(SaveTransfer::ExportLine(R"({"Gold":"2"})"));
    std::string error, kept;
    ASSERT_TRUE(SaveTransfer::Store(d, &error, &kept)) << error;
    EXPECT_EQ(store.GetString(PlayerData::DATA_PLAYERINFO), R"({"Gold":"2"})");
    // A reverse search that may start only at position 0 finds the prefix there or not at all, so
    // this means "starts with".
    EXPECT_EQ(kept.rfind(SaveTransfer::kReplacedPrefix, 0), 0u);
    EXPECT_EQ(store.GetString(kept), R"({"Gold":"1"})");

    SaveTransfer::Decoded bad = SaveTransfer::Decode("HC1:nonsense:0");
    // A failed decode must leave the stored record alone, which the next line proves by still
    // finding Gold 2. The third argument may be left out when the key of the kept record is not
    // wanted.
    EXPECT_FALSE(SaveTransfer::Store(bad, &error));
    EXPECT_EQ(store.GetString(PlayerData::DATA_PLAYERINFO), R"({"Gold":"2"})");
}

}  // namespace
}  // namespace game
