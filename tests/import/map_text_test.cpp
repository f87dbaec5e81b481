// The Moving AI text reader on the bytes that editors and downloads leave: byte-order marks, and
// bytes that must never reach a terminal raw.
#include "import/map_text.h"

#include <gtest/gtest.h>

#include <string>

namespace contournav {
namespace {

constexpr const char* kRoom = "type octile\nheight 2\nwidth 3\nmap\n..@\n...\n";

TEST(MapTextTest, Utf8ByteOrderMarkIsSkipped) {
  SourceGrid grid;
  const MapTextResult r = ParseMovingAiMap(std::string("\xEF\xBB\xBF") + kRoom, grid);
  ASSERT_EQ(r.error, MapTextError::None) << MapTextErrorText(r);
  EXPECT_EQ(grid.width, 3);
  EXPECT_EQ(grid.height, 2);
  EXPECT_FALSE(grid.Passable(2, 0));
}

TEST(MapTextTest, Utf16ByteOrderMarksAreNamed) {
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {std::string("\xFF\xFEt\0y\0", 6), "line 1: the text is UTF-16 (byte-order mark \\xFF\\xFE)"},
      {std::string("\xFE\xFF\0t\0y", 6), "line 1: the text is UTF-16 (byte-order mark \\xFE\\xFF)"},
  };
  for (const auto& c : cases) {
    SourceGrid grid;
    const MapTextResult r = ParseMovingAiMap(c.text, grid);
    EXPECT_EQ(r.error, MapTextError::Utf16Text);
    EXPECT_EQ(MapTextErrorText(r).rfind(c.message, 0), 0u) << MapTextErrorText(r);
    EXPECT_EQ(grid.width, 0);
  }
}

TEST(MapTextTest, BytesThatAreNotPrintableAreShownEscaped) {
  const struct {
    const char* name;
    std::string text;
    const char* shown;
  } cases[] = {
      {"ControlCodesAndBrokenUtf8",
       std::string("\x7F"
                   "ELF\x02\x01\0\xC3(\x1B[2J\\\n",
                   15),
       "(found '\\x7FELF\\x02\\x01\\x00\\xC3(\\x1B[2J\\x5C')"},
      {"UnknownCellByte", "type octile\nheight 1\nwidth 3\nmap\n.\xE2\x80\x8B.\n",
       "line 5: a row of 5 characters"},
      {"UnknownCellControl", "type octile\nheight 1\nwidth 3\nmap\n.\t.\n",
       "line 5: '\\x09' is not a map cell"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SourceGrid grid;
    const std::string message = MapTextErrorText(ParseMovingAiMap(c.text, grid));
    EXPECT_NE(message.find(c.shown), std::string::npos) << message;
    for (const char ch : message) {
      EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << static_cast<int>(static_cast<unsigned char>(ch));
    }
  }
}

}  // namespace
}  // namespace contournav
