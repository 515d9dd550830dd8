#include "game/player/SaveRecordMembers.h"

#include <gtest/gtest.h>

#include "game/player/SaveRecordReader.h"
#include "game/player/SaveRecordWriter.h"

namespace game {
namespace {

TEST(SaveRecordMembers, WriterAndReaderWalkTheSameMembersInTheStoredOrder) {
    const std::string text = SaveRecordWriter::Write(PlayerInfo{});
    const SaveJson record = SaveJson::parse(text);
    ASSERT_EQ(record.size(), PlayerInfoMembers().size());
    size_t i = 0;
    for (const auto& [name, value] : record.items()) EXPECT_EQ(name, PlayerInfoMembers()[i++].name);
    PlayerInfo back;
    back.Stone = 7;  // overwritten by the record's 0
    const SaveRecordReader::Result result = SaveRecordReader::Read(text, back);
    EXPECT_TRUE(result.Ok());
    EXPECT_EQ(result.listPresent.size(), PlayerInfoMembers().size());
    EXPECT_EQ(back, PlayerInfo{});
}

// Text that is not UTF-8 (a damaged key, a surrogate written as UTF-8) is stored as U+FFFD, so the
// record stays one the reader accepts instead of a text it has to set aside.
TEST(SaveRecordMembers, MalformedUtf8IsRepairedBeforeItIsWritten) {
    struct Case {
        const char* what;
        std::string key;
        std::string stored;
    };
    const Case cases[] = {
        {"a surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD"},
        {"a stray continuation byte", "1\x80", "1\xEF\xBF\xBD"},
        {"cut short", "2\xE5\x89", "2\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"an overlong slash", "\xC0\xAF", "\xEF\xBF\xBD"},
        {"well-formed", "剑", "剑"},
    };
    for (const Case& c : cases) {
        PlayerInfo in;
        in.dicRoleClick = {{c.key, {3, "40"}}};
        PlayerInfo out;
        ASSERT_TRUE(SaveRecordReader::Read(SaveRecordWriter::Write(in), out).Ok()) << c.what;
        ASSERT_EQ(out.dicRoleClick.size(), 1u) << c.what;
        EXPECT_EQ(out.dicRoleClick[0].first, c.stored) << c.what;
        EXPECT_EQ(out.dicRoleClick[0].second, (RoleClickInfo{3, "40"})) << c.what;
    }
}

}  // namespace
}  // namespace game
