// The player panel while it plays: the picture and the scrubber follow every tick, the texts at
// most four times a second, and whatever stops or moves the player by hand shows its exact step
// at once.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSlider>
#include <QString>
#include <QTest>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "nav/fixtures/cycling_map.h"
#include "session/client_area.h"
#include "session/route_player.h"
#include "ui/route_player_panel.h"

namespace contournav::testing {
namespace {

constexpr int64_t kTickUs = 1'000'000 / 60;

class PlayerRefreshTest : public EditorTest {
 protected:
  // Move mode on the looping fixture, the player open with the walk loaded, on a test clock,
  // playing at 1,000 steps a second.
  void SetUp() override {
    EditorTest::SetUp();
    auto map = CyclingMap();
    ASSERT_NO_FATAL_FAILURE(EnterMoveMode(*map));
    Session().SetShowReport(false);
    Click(Qt::RightButton, MapOrigin + kCyclingTargetX, MapOrigin + kCyclingTargetY);
    Editor().SetPlayerOpen(true);
    Click(Qt::LeftButton, MapOrigin + kCyclingStartX, MapOrigin + kCyclingStartY);
    ASSERT_TRUE(Session().Player().Loaded());
    Panel().SetClock([this] { return now_; });
    Panel().SpeedSlider()->setValue(300);
    QTest::keyClick(&Panel(), Qt::Key_Space);
    ASSERT_TRUE(Session().Player().Playing());
  }

  RoutePlayerPanel& Panel() { return *Editor().PlayerPanel(); }
  void Tick() {
    now_ += kTickUs;
    Panel().Tick();
  }
  // The step label says the player's step.
  bool SaysTheStep() {
    return Panel().StepLabel()->text().startsWith(
        QStringLiteral("Шаг %1 из ").arg(Session().Player().Step()));
  }

  int64_t now_ = 0;
};

TEST_F(PlayerRefreshTest, TextsFollowAtMostFourTimesASecond) {
  int textChanges = 0;
  QString shown = Panel().StepLabel()->text();
  for (int tick = 0; tick < 60; ++tick) {
    Tick();
    ASSERT_TRUE(Session().Player().Playing());
    EXPECT_EQ(Panel().Scrubber()->value(), Session().Player().Step());
    if (Panel().StepLabel()->text() != shown) ++textChanges;
    shown = Panel().StepLabel()->text();
  }
  EXPECT_GE(textChanges, 3);
  EXPECT_LE(textChanges, 4);
}

struct StopCase {
  std::string Name;
  std::function<void(RoutePlayerPanel&)> Act;
};

TEST_F(PlayerRefreshTest, APauseOrAMoveByHandShowsTheExactStepAtOnce) {
  const std::vector<StopCase> cases = {
      {"Pause", [](RoutePlayerPanel& p) { QTest::keyClick(&p, Qt::Key_Space); }},
      {"StepByKey", [](RoutePlayerPanel& p) { QTest::keyClick(&p, Qt::Key_Right); }},
      {"Scrubber", [](RoutePlayerPanel& p) { p.Scrubber()->setValue(4321); }},
      {"ToTheEnd", [](RoutePlayerPanel& p) { QTest::keyClick(&p, Qt::Key_End); }},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.Name);
    if (!Session().Player().Playing()) QTest::keyClick(&Panel(), Qt::Key_Space);
    now_ += RoutePlayerPanel::kTextsIntervalUs;
    Tick();  // the texts are due
    for (int tick = 0; tick < 5; ++tick) Tick();
    ASSERT_FALSE(SaysTheStep()) << "the texts were not held back while playing";
    c.Act(Panel());
    EXPECT_TRUE(SaysTheStep()) << Panel().StepLabel()->text().toStdString();
  }
}

}  // namespace
}  // namespace contournav::testing
