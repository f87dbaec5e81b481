// A small benchmark map and scenario file for the scenario tests, written into a test's folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace contournav::eval::testing {

// A 20 x 12 room with a wall down column 10 from the top to row 7 (the way round it is through
// rows 8..11) and one wall cell standing alone at (16, 10), an island the import fills.
inline std::string RoomMapText() {
  std::string text = "type octile\nheight 12\nwidth 20\nmap\n";
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 20; ++x) {
      const bool wall = (x == 10 && y <= 7) || (x == 16 && y == 10);
      text += wall ? '@' : '.';
    }
    text += '\n';
  }
  return text;
}

// Three buckets: 0 two straight problems (one with start = goal), 1 one round the wall, 2 one
// off the map and one starting on the wall.
inline constexpr const char* kRoomScenario =
    "version 1\n"
    "0\troom.map\t20\t12\t1\t1\t5\t1\t4\n"
    "0\troom.map\t20\t12\t3\t5\t3\t5\t0\n"
    "1\troom.map\t20\t12\t5\t2\t15\t2\t16.14213562\n"
    "2\troom.map\t20\t12\t25\t1\t1\t1\t24\n"
    "2\troom.map\t20\t12\t10\t3\t1\t1\t9.82842712\n";

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

}  // namespace contournav::eval::testing
