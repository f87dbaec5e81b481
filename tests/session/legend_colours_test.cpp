// The legend against what the faces show: every colour the session's picture takes on (the map,
// its flood marks and outline, walks with their slice lines, analyses, the route player's overlay
// and the shortest route) has an entry in the legend, and every entry's colour is drawn somewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

#include "maps/example_maps.h"
#include "nav/bug_walk.h"
#include "phrases/legend.h"
#include "session/route_player.h"
#include "session_fixture.h"

namespace contournav::testing {
namespace {

using ColourSet = std::set<TColor>;

// The colours of the part of the image drawn since the last call.
void Collect(EditingSession& session, ColourSet& colours) {
  const PixelRect changed = session.TakeChangedRect();
  const RasterCanvas& image = session.Image();
  for (int y = changed.Top; y < changed.Bottom; ++y) {
    for (int x = changed.Left; x < changed.Right; ++x) {
      if (image.Pixel(x, y) != kBackground) colours.insert(image.Pixel(x, y));
    }
  }
}

// A boundary line's colour: red 0, green c, blue 255 - c for some c in 0..255.
bool OnAngleGradient(TColor c) {
  return (c & 0xFFu) == 0 && ((c >> 8) & 0xFFu) + ((c >> 16) & 0xFFu) == 255u;
}

bool Covers(const LegendEntry& entry, TColor c) {
  return entry.Mark == LegendMark::Gradient ? OnAngleGradient(c) : entry.Color == c;
}

std::string Hex(TColor c) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(c));
  return text;
}

// A refused check shows its flood marks, then the outline of what it could not reach.
void RefusedCheck(ColourSet& colours) {
  auto session = NewSession();
  GridMap map = MapFromRows({"........", "........", "...#....", "........"}, 2, 2);
  FillCells(map, 20, 20, 25, 25, csSpace);
  ASSERT_EQ(session->ReplaceMap(map), LoadResult::Loaded);
  ASSERT_NE(session->EnterMoveMode().Check, Connectivity::Passes);
  Collect(*session, colours);
  session->EnterDrawMode();
  Collect(*session, colours);
}

// On an example: walks with their slice lines from a grid of starts, analyses of the same
// places, and the route player with the shortest route over the steps of one walk.
void WalksAnalysesAndPlayer(const maps::MenuExample& example, ColourSet& colours) {
  auto session = NewSession();
  ASSERT_TRUE(session->OpenExample(example.Kind, example.Seed).has_value());
  ASSERT_EQ(session->EnterMoveMode().Check, Connectivity::Passes);
  session->SetShowSlices(true);
  for (const bool analyse : {false, true}) {
    session->SetAnalyzeMode(analyse);
    for (int y = 60; y < 560; y += 200) {
      for (int x = 60; x < 560; x += 200) {
        session->Press(MouseButton::Left, x, y);
        session->Release();
        Collect(*session, colours);
      }
    }
  }
  session->SetAnalyzeMode(false);
  session->SetPlayerOpen(true);
  session->SetPlayerShowShortest(true);
  session->Press(MouseButton::Left, CellPixel(3), CellPixel(60));
  session->Release();
  Collect(*session, colours);
  // The overlay of the walk's first decisions, one after another.
  for (int32_t step = 0; step < std::min(session->Player().LastStep(), 300); ++step) {
    session->PlayerStepBy(1);
    Collect(*session, colours);
  }
  // A race: the rival's trail beside the walk, drawn whole at the last step.
  session->SetPlayerRival(Walker::Bug1);
  session->PlayerSeekTo(session->Player().LastStep());
  Collect(*session, colours);
}

TEST(LegendColoursTest, EveryColourDrawnHasAnEntryAndEveryEntryIsDrawn) {
  ColourSet drawn;
  RefusedCheck(drawn);
  // Two examples whose walks arrive (a walk that gives up takes 65535 steps: slow in this build).
  for (const maps::MenuExample& example : {maps::kMenuExamples[0], maps::kMenuExamples[1]}) {
    SCOPED_TRACE(example.Kind);
    WalksAnalysesAndPlayer(example, drawn);
  }
  const std::vector<LegendEntry>& legend = Legend();
  for (const TColor c : drawn) {
    bool covered = false;
    for (const LegendEntry& entry : legend) covered = covered || Covers(entry, c);
    EXPECT_TRUE(covered) << "no legend entry for the colour " << Hex(c);
  }
  for (const LegendEntry& entry : legend) {
    bool shown = false;
    for (const TColor c : drawn) shown = shown || Covers(entry, c);
    EXPECT_TRUE(shown) << "the legend's " << entry.Short.Source << " (" << Hex(entry.Color)
                       << ") is never drawn";
  }
}

double Distance(TColor a, TColor b) {
  double sum = 0;
  for (const int shift : {0, 8, 16}) {
    const double d = static_cast<double>((a >> shift) & 0xFFu) - ((b >> shift) & 0xFFu);
    sum += d * d;
  }
  return std::sqrt(sum);
}

// One colour, one meaning: the route player's own colours (its overlay and the shortest route,
// which no drawing of the map or the walk fixes) are far from every other entry's colour, the
// boundary's angle colours included; the walk's and the map's own colours that come close to each
// other are told apart by the shapes of their marks.
TEST(LegendColoursTest, ThePlayersColoursAreFarFromEveryOther) {
  constexpr double kFar = 90;  // dark red 0x0000C0 and maroon 0x000080 are 64 apart
  const std::vector<LegendEntry>& legend = Legend();
  for (const LegendEntry& own : legend) {
    if (own.Group != LegendGroup::Player) continue;
    for (const LegendEntry& other : legend) {
      if (&other == &own) continue;
      SCOPED_TRACE(std::string(own.Short.Source) + " / " + other.Short.Source);
      if (other.Mark != LegendMark::Gradient) {
        EXPECT_GE(Distance(own.Color, other.Color), kFar);
        continue;
      }
      for (uint32_t c = 0; c < 256; ++c) {
        EXPECT_GE(Distance(own.Color, (255u - c) << 16 | c << 8), kFar) << "angle colour " << c;
      }
    }
  }
}

}  // namespace
}  // namespace contournav::testing
