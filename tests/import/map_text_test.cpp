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
  ASSERT_EQ(r.Error, MapTextError::None);
  EXPECT_EQ(grid.Width, 3);
  EXPECT_EQ(grid.Height, 2);
  EXPECT_FALSE(grid.Passable(2, 0));
}

}  // namespace
}  // namespace contournav
