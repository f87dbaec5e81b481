// The window's own costs, measured on the real widgets on Qt's offscreen platform and paired in one
// run against the editing session doing the same work alone:
// - BM_WindowWalk: a walk on the maze as a left click on the map, up to the view's paint of what
//   changed; against the session's press and the taking of the changed rectangle. Goal: the
//   window at most 1.5 times the session (counter window_per_session).
// - BM_WindowDragEvent: one mouse move of a drag with the largest brush, up to the paint; against
//   the session's move. Goal: at most 3 times the session.
// - BM_WindowPlayerSecond: one second of playing the looping walk at 1,000 or 10,000 steps a
//   second, as 60 timer ticks on a test clock, each followed by the paints it asks for; against
//   the session advancing its player by the same ticks. Goals: the window's share of a core
//   (window_core_percent) at most 3 % at 1,000 steps a second and 6 % at 10,000.
// CPU time is the calling thread's: the offscreen platform paints on it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointF>
#include <QSlider>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

#include "bench_clock.h"
#include "drag_path.h"
#include "maps/map_kinds.h"
#include "nav/fixtures/cycling_map.h"
#include "precalc/precalc.h"
#include "session/client_area.h"
#include "session/editing_session.h"
#include "session/route_player.h"
#include "support/session_seam.h"
#include "ui/map_editor.h"
#include "ui/map_view.h"
#include "ui/route_player_panel.h"

namespace contournav {
namespace {

using bench::CpuSplit;
using bench::DragPath;

constexpr TColor kBackground = 0xF0F0F0;

// The centre of the first free cell in column order [Units: client px].
std::pair<int, int> FirstFreeCell(const GridMap& map) {
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      if (map.CellStates[x][y] != csWall) {
        return {MapOrigin + CellPx * x + CellPx / 2, MapOrigin + CellPx * y + CellPx / 2};
      }
    }
  }
  return {MapOrigin, MapOrigin};
}

// The maze of the session benchmarks, its target at the last free cell, in move mode.
void MoveModeOnMaze(EditingSession& session) {
  GridMap maze = maps::Maze(7);
  testing::SessionSeam::ReplaceMap(session, maze);
  session.SetShowReport(false);
  session.EnterMoveMode();
  for (int x = MapSize - 1; x >= 0; --x) {
    for (int y = MapSize - 1; y >= 0; --y) {
      if (maze.CellStates[x][y] == csWall) continue;
      session.Press(MouseButton::Right, MapOrigin + CellPx * x + 4, MapOrigin + CellPx * y + 4);
      return;
    }
  }
}

// The window, shown on the offscreen platform, with nothing left to paint.
std::unique_ptr<MapEditor> ShownEditor() {
  auto editor = std::make_unique<MapEditor>();
  editor->show();
  QCoreApplication::processEvents();
  return editor;
}

void SendMouse(QWidget* view, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
               int x, int y) {
  const QPointF pos(x, y);
  QMouseEvent event(type, pos, view->mapToGlobal(pos), button, held, Qt::NoModifier);
  QApplication::sendEvent(view, &event);
}

// The paints the event asked for, as the event loop delivers them.
void Paint() {
  QCoreApplication::processEvents();
}

void BM_WindowWalk(benchmark::State& state) {
  const auto editor = ShownEditor();
  MoveModeOnMaze(editor->Session());
  editor->ShowChanges();
  Paint();
  EditingSession session(kBackground);
  MoveModeOnMaze(session);
  const auto [x, y] = FirstFreeCell(session.Map());
  CpuSplit split;
  for (auto _ : state) {
    split.Run(0, [&, x = x, y = y] {
      session.Press(MouseButton::Left, x, y);
      session.Release();
      benchmark::DoNotOptimize(session.TakeChangedRect());
    });
    split.Run(1, [&, x = x, y = y] {
      SendMouse(editor->View(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, x, y);
      SendMouse(editor->View(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, x, y);
      Paint();
    });
  }
  split.Report(state, "session_us", "window_us", "window_per_session");
}
BENCHMARK(BM_WindowWalk)->Unit(benchmark::kMicrosecond);

// A session in draw mode holding the pre-calculated maze with a target, as after a load.
void LoadedMaze(EditingSession& session) {
  GridMap maze = maps::Maze(7);
  Precalculate(maze);
  maze.TargetX = 271;
  maze.TargetY = 300;
  testing::SessionSeam::ReplaceMap(session, maze);
}

void BM_WindowDragEvent(benchmark::State& state) {
  const auto editor = ShownEditor();
  EditingSession& shown = editor->Session();
  LoadedMaze(shown);
  editor->ShowChanges();
  Paint();
  EditingSession session(kBackground);
  LoadedMaze(session);
  bool wall = false;
  session.SetBrush(EditingSession::kMaxBrushSize, wall);
  shown.SetBrush(EditingSession::kMaxBrushSize, wall);
  DragPath path(11);  // every event on cells the brush has not covered yet
  session.Press(MouseButton::Left, path.X(), path.Y());
  SendMouse(editor->View(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, path.X(),
            path.Y());
  Paint();
  CpuSplit split;
  for (auto _ : state) {
    if (path.Advance()) {
      wall = !wall;
      session.SetBrush(EditingSession::kMaxBrushSize, wall);
      shown.SetBrush(EditingSession::kMaxBrushSize, wall);
    }
    split.Run(0, [&] {
      session.Move(true, path.X(), path.Y());
      benchmark::DoNotOptimize(session.TakeChangedRect());
    });
    split.Run(1, [&] {
      SendMouse(editor->View(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, path.X(),
                path.Y());
      Paint();
    });
  }
  split.Report(state, "session_us", "window_us", "window_per_session");
}
BENCHMARK(BM_WindowDragEvent)->Unit(benchmark::kMicrosecond);

// Move mode on the looping fixture with its target set and slice lines shown.
void MoveModeOnLoop(EditingSession& session) {
  testing::SessionSeam::ReplaceMap(session, *testing::CyclingMap());
  session.SetShowReport(false);
  session.EnterMoveMode();
  session.Press(MouseButton::Right, MapOrigin + testing::kCyclingTargetX,
                MapOrigin + testing::kCyclingTargetY);
  session.SetShowSlices(true);
}

// Argument: the speed [Units: steps/s].
void BM_WindowPlayerSecond(benchmark::State& state) {
  const double speed = static_cast<double>(state.range(0));
  const int sliderPosition = speed >= 10'000.0 ? 400 : 300;
  const auto editor = ShownEditor();
  MoveModeOnLoop(editor->Session());
  editor->SetPlayerOpen(true);
  SendMouse(editor->View(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton,
            MapOrigin + testing::kCyclingStartX, MapOrigin + testing::kCyclingStartY);
  SendMouse(editor->View(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton,
            MapOrigin + testing::kCyclingStartX, MapOrigin + testing::kCyclingStartY);
  RoutePlayerPanel& panel = *editor->PlayerPanel();
  int64_t now = 0;
  panel.SetClock([&now] { return now; });
  panel.SpeedSlider()->setValue(sliderPosition);
  Paint();

  EditingSession session(kBackground);
  MoveModeOnLoop(session);
  session.SetPlayerOpen(true);
  session.Press(MouseButton::Left, MapOrigin + testing::kCyclingStartX,
                MapOrigin + testing::kCyclingStartY);
  session.SetPlayerSpeed(speed);
  if (session.Player().LastStep() != 65535) state.SkipWithError("the walk did not give up");
  constexpr int kTicks = 60;
  constexpr int64_t kTickUs = 1'000'000 / kTicks;
  CpuSplit split;
  for (auto _ : state) {
    // From the start each second, so that every second plays as many steps.
    session.PlayerSeekTo(0);
    session.PlayerPlay();
    session.TakeChangedRect();
    panel.HandleKey(Qt::Key_Home);
    if (!editor->Session().Player().Playing()) panel.HandleKey(Qt::Key_Space);
    Paint();
    split.Run(0, [&] {
      for (int tick = 0; tick < kTicks; ++tick) {
        session.PlayerAdvance(kTickUs);
        benchmark::DoNotOptimize(session.TakeChangedRect());
      }
    });
    split.Run(1, [&] {
      for (int tick = 0; tick < kTicks; ++tick) {
        now += kTickUs;
        panel.Tick();
        Paint();
      }
    });
  }
  split.Report(state, "session_us", "window_us", "window_per_session");
  // The CPU time of one second of playing [Units: us] as a share of a core [Units: %].
  state.counters["window_core_percent"] = state.counters["window_us"] / 1e4;
  state.counters["session_core_percent"] = state.counters["session_us"] / 1e4;
}
BENCHMARK(BM_WindowPlayerSecond)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace contournav

// Qt's application first, on the offscreen platform unless another is asked for, with settings
// and runtime files in a folder of their own.
int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  unsetenv("QT_QPA_PLATFORMTHEME");
  QTemporaryDir home;
  setenv("XDG_CONFIG_HOME", home.path().toLocal8Bit().constData(), 1);
  setenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
