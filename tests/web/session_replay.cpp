// Replays a scripted editing session through EditingSession, as the desktop window drives it, and
// writes what the browser test compares the page with: the image after chosen steps and the
// files that Save writes.
//
// Usage: web_session_replay SCRIPT OUT_DIR BACKGROUND_RGB_HEX
// SCRIPT holds one action per line (blank lines and lines starting with '#' are skipped):
//   brush SIZE wall|space    press left|right|middle X Y    move HELD X Y    release
//   enter      draw          analyze 0|1    slices 0|1      report 0|1
//   newmap     undo          redo           save NAME       load PATH       example KIND
//   snap NAME                (writes OUT_DIR/NAME.rgba: 800 x 590 pixels, red, green, blue, 255)
//   player 0|1  seek STEP    stepby DELTA   kindchange DIRECTION   loopstart   shortest 0|1
//   speed STEPS_PER_S        play           pause          advance MICROSECONDS
//   state       words        (the route player: opened, moved, played on the given clock)
//   rival WALKER race        (the walker raced, Walker as a number; what the race says)
//   walked WALKER            (what the player walks, Walker as a number)
// Each action that has an outcome prints one line on stdout: "press KIND REPORT STEPS ANGLE",
// "enter CHECK CONTOUR_LENGTH", "save RESULT", "load RESULT" (also for an example: the example map
// of that kind made a new untitled document, as the page makes it; numbers as the enums count,
// ANGLE -1 when none, LOAD RESULT -1 when nothing was read), "undo 0|1", "redo 0|1", "newmap 0|1",
// "player STEP LAST_STEP PLAYING" for state, "race JSON" for race (its lines as phrases) and
// "words JSON" for words: what the player's panel
// says at the cursor as the page gets it (null when no walk is loaded). Exits 1 on a line it does
// not know.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "maps/example_maps.h"
#include "phrase_json.h"
#include "phrases/player_words.h"
#include "phrases/race_phrases.h"
#include "session/editing_session.h"
#include "session/race.h"

using namespace contournav;

namespace {

void WriteImage(const RasterCanvas& image, const std::filesystem::path& path) {
  std::vector<char> bytes;
  bytes.reserve(image.Pixels().size() * 4);
  for (const TColor c : image.Pixels()) {
    bytes.push_back(static_cast<char>(c & 0xFFu));
    bytes.push_back(static_cast<char>(c >> 8 & 0xFFu));
    bytes.push_back(static_cast<char>(c >> 16 & 0xFFu));
    bytes.push_back(static_cast<char>(0xFF));
  }
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

MouseButton ButtonNamed(const std::string& name) {
  if (name == "left") return MouseButton::Left;
  return name == "right" ? MouseButton::Right : MouseButton::Middle;
}

int AsInt(auto value) {
  return static_cast<int>(value);
}

// Runs an action that prints its outcome; false when `action` is none of them.
bool RunReporting(EditingSession& session, const std::filesystem::path& out,
                  const std::string& action, std::istringstream& line) {
  int x = 0;
  int y = 0;
  std::string word;
  if (action == "press") {
    line >> word >> x >> y;
    const PressResult r = session.Press(ButtonNamed(word), x, y);
    std::cout << "press " << AsInt(r.What) << ' ' << AsInt(ReportOf(r.Route)) << ' '
              << r.Route.Steps << ' ' << r.Angle.value_or(-1) << '\n';
  } else if (action == "enter") {
    const MoveModeResult r = session.EnterMoveMode();
    std::cout << "enter " << AsInt(r.Check) << ' ' << r.ContourLength << '\n';
  } else if (action == "newmap" || action == "undo" || action == "redo") {
    const bool done = action == "newmap" ? session.NewMap()
                      : action == "undo" ? session.Undo()
                                         : session.Redo();
    std::cout << action << ' ' << done << '\n';
  } else if (action == "save") {
    // The file the window's Save writes for the session's map.
    line >> word;
    std::cout << "save " << AsInt(SaveMapFile(session.Map(), out / word).Result) << '\n';
  } else if (action == "load") {
    // As the page loads: the bytes of the file the user picked.
    line >> word;
    std::ifstream file(word, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    const std::optional<LoadResult> r = session.LoadImage(bytes);
    std::cout << "load " << (r ? AsInt(*r) : -1) << '\n';
  } else if (action == "example") {
    line >> word;
    std::optional<LoadResult> r;
    for (const maps::MenuExample& e : maps::kMenuExamples) {
      auto map = std::make_unique<GridMap>();
      if (e.Kind == word && maps::MakeExampleMap(e.Kind, e.Seed, *map)) {
        r = session.ImportMap(*map, word + ".dat");
      }
    }
    std::cout << "load " << (r ? AsInt(*r) : -1) << '\n';
  } else {
    return false;
  }
  return true;
}

// Runs an action of the route player; false when `action` is none of them.
bool RunPlayer(EditingSession& session, const std::string& action, std::istringstream& line) {
  const RoutePlayer& player = session.Player();
  int a = 0;
  double d = 0.0;
  if (action == "player" || action == "shortest") {
    line >> a;
    if (action == "player") session.SetPlayerOpen(a != 0);
    if (action == "shortest") session.SetPlayerShowShortest(a != 0);
  } else if (action == "seek" || action == "stepby" || action == "kindchange") {
    line >> a;
    if (action == "seek") session.PlayerSeekTo(a);
    if (action == "stepby") session.PlayerStepBy(a);
    if (action == "kindchange") session.PlayerSeekKindChange(a);
  } else if (action == "loopstart") {
    if (player.Trace().Loop()) session.PlayerSeekTo(player.Trace().Loop()->Start);
  } else if (action == "speed" || action == "advance") {
    line >> d;
    if (action == "speed") session.SetPlayerSpeed(d);
    if (action == "advance") session.PlayerAdvance(static_cast<int64_t>(d));
  } else if (action == "play" || action == "pause") {
    if (action == "play") session.PlayerPlay();
    if (action == "pause") session.PlayerPause();
  } else if (action == "state") {
    std::cout << "player " << player.Step() << ' ' << player.LastStep() << ' ' << player.Playing()
              << '\n';
  } else if (action == "words") {
    std::cout << "words "
              << (player.Loaded() ? PlayerWordsJson(WordsAt(player, session.PlayerRace())) : "null")
              << '\n';
  } else if (action == "rival" || action == "walked") {
    line >> a;
    if (action == "rival") session.SetPlayerRival(static_cast<Walker>(a));
    if (action == "walked") session.SetPlayerWalked(static_cast<Walker>(a));
  } else if (action == "race") {
    std::cout << "race "
              << (player.Loaded() ? PhrasesJson(RacePhrases(player, session.PlayerRace())) : "[]")
              << '\n';
  } else {
    return false;
  }
  return true;
}

// Runs one line; false when the action is unknown.
bool Run(EditingSession& session, const std::filesystem::path& out, std::istringstream& line) {
  std::string action;
  line >> action;
  int a = 0;
  int b = 0;
  int c = 0;
  std::string word;
  if (action == "brush") {
    line >> a >> word;
    session.SetBrush(a, word == "wall");
  } else if (action == "move") {
    line >> a >> b >> c;
    session.Move(a != 0, b, c);
  } else if (action == "release") {
    session.Release();
  } else if (action == "draw") {
    session.EnterDrawMode();
  } else if (action == "analyze" || action == "slices" || action == "report") {
    line >> a;
    if (action == "analyze") session.SetAnalyzeMode(a != 0);
    if (action == "slices") session.SetShowSlices(a != 0);
    if (action == "report") session.SetShowReport(a != 0);
  } else if (action == "snap") {
    line >> word;
    WriteImage(session.Image(), out / (word + ".rgba"));
  } else {
    return RunReporting(session, out, action, line) || RunPlayer(session, action, line);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: web_session_replay SCRIPT OUT_DIR BACKGROUND_RGB_HEX\n";
    return 2;
  }
  const auto rgb = static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 16));
  EditingSession session(TColorToRgb(rgb));  // the swap is its own inverse
  std::ifstream script(argv[1]);
  const std::filesystem::path out = argv[2];
  std::string text;
  for (int number = 1; std::getline(script, text); ++number) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream line(text);
    if (!Run(session, out, line)) {
      std::cerr << argv[1] << ':' << number << ": unknown action: " << text << '\n';
      return 1;
    }
  }
  return 0;
}
