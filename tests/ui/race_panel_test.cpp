// A race in the window's route player: the rival chosen in the panel's list or with R, the race
// drawn on the window's picture (the session's, byte for byte) and its lines in the panel.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "editor_fixture.h"
#include "nav/bug_walk.h"
#include "nav/fixtures/cycling_map.h"
#include "session/client_area.h"
#include "session/race.h"
#include "support/raster_compare.h"
#include "ui/race_panel.h"
#include "ui/route_player_panel.h"

namespace contournav::testing {
namespace {

class RacePanelTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    auto map = CyclingMap();
    ASSERT_NO_FATAL_FAILURE(EnterMoveMode(*map));
    Session().SetShowReport(false);
    Click(Qt::RightButton, MapOrigin + kCyclingTargetX, MapOrigin + kCyclingTargetY);
    Editor().SetPlayerOpen(true);
  }

  void Walk() { Click(Qt::LeftButton, MapOrigin + kCyclingStartX, MapOrigin + kCyclingStartY); }
  RoutePlayerPanel& Panel() { return *Editor().PlayerPanel(); }
  RacePanel& Race() { return *Panel().Race(); }
};

TEST_F(RacePanelTest, TheListAndTheKeyChooseTheRivalThatRacesTheWalk) {
  EXPECT_EQ(Race().RivalBox()->count(), 4);
  EXPECT_EQ(Race().RivalBox()->currentIndex(), 0);
  Walk();
  EXPECT_FALSE(Session().PlayerRace().Running());
  EXPECT_TRUE(Race().RaceLabel()->isHidden());

  struct Case {
    const char* how;
    Walker rival;
  };
  for (const Case& c :
       {Case{"list", Walker::Bug1}, Case{"key", Walker::Bug2}, Case{"key", Walker::Contour}}) {
    SCOPED_TRACE(::testing::Message() << c.how << ' ' << static_cast<int>(c.rival));
    if (c.how[0] == 'l') {
      Race().RivalBox()->activated(static_cast<int>(c.rival));
    } else {
      QTest::keyClick(&Panel(), Qt::Key_R);
    }
    EXPECT_EQ(Session().PlayerRival(), c.rival);
    EXPECT_EQ(Race().RivalBox()->currentIndex(), static_cast<int>(c.rival));
    const bool racing = c.rival != Walker::Contour;
    EXPECT_EQ(Session().PlayerRace().Running(), racing);
    EXPECT_EQ(Race().RaceLabel()->isHidden(), !racing);
    if (racing) {
      EXPECT_TRUE(Race().RaceLabel()->text().startsWith(QStringLiteral("ContourNav: шагов 65535")))
          << Race().RaceLabel()->text().toStdString();
    }
    // The view shows the session's picture, the race's trail included.
    ASSERT_EQ(CompareRasters(Editor().View()->Raster(), Session().Image(), "race-window"), "");
  }
}

}  // namespace
}  // namespace contournav::testing
