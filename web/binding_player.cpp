// The route player's part of the page's binding: its moves, its speed, what it walks and races,
// and its sentences as phrases (JSON), on the page's one session (binding.cpp makes it).
#include <emscripten/emscripten.h>

#include <string>

#include "binding_session.h"
#include "phrase_json.h"
#include "phrases/player_words.h"
#include "phrases/race_phrases.h"
#include "session/editing_session.h"
#include "session/race.h"
#include "session/route_player.h"

using namespace contournav;

namespace {

EditingSession& Session() {
  return *page::PageSession();
}

}  // namespace

extern "C" {

// The route player, on the session's picture (cn_take_changed shows its frames). Open or closed
// (1 or 0); while it is open every walk loads into it.
EMSCRIPTEN_KEEPALIVE int cn_player_open() {
  return Session().PlayerOpen();
}
EMSCRIPTEN_KEEPALIVE void cn_player_set_open(int open) {
  Session().SetPlayerOpen(open != 0);
}
EMSCRIPTEN_KEEPALIVE int cn_player_loaded() {
  return Session().Player().Loaded();
}
EMSCRIPTEN_KEEPALIVE int cn_player_starts_in_wall() {
  return Session().Player().StartsInWall();
}
EMSCRIPTEN_KEEPALIVE int cn_player_step() {
  return Session().Player().Step();
}
EMSCRIPTEN_KEEPALIVE int cn_player_last_step() {
  return Session().Player().LastStep();
}
// The moves: 1 when the cursor moved, else 0.
EMSCRIPTEN_KEEPALIVE int cn_player_seek(int step) {
  return Session().PlayerSeekTo(step);
}
EMSCRIPTEN_KEEPALIVE int cn_player_kind_change(int direction) {
  return Session().PlayerSeekKindChange(direction);
}
EMSCRIPTEN_KEEPALIVE int cn_player_playing() {
  return Session().Player().Playing();
}
EMSCRIPTEN_KEEPALIVE void cn_player_play() {
  Session().PlayerPlay();
}
EMSCRIPTEN_KEEPALIVE void cn_player_pause() {
  Session().PlayerPause();
}
// [Units: steps/s]
EMSCRIPTEN_KEEPALIVE double cn_player_speed() {
  return Session().Player().Speed();
}
EMSCRIPTEN_KEEPALIVE void cn_player_set_speed(double stepsPerSecond) {
  Session().SetPlayerSpeed(stepsPerSecond);
}
// Playback by `elapsedUs` more microseconds (a double: JavaScript's numbers); 1 when the cursor
// moved.
EMSCRIPTEN_KEEPALIVE int cn_player_advance(double elapsedUs) {
  return Session().PlayerAdvance(static_cast<int64_t>(elapsedUs));
}
EMSCRIPTEN_KEEPALIVE int cn_player_show_shortest() {
  return Session().Player().ShowShortest();
}
EMSCRIPTEN_KEEPALIVE void cn_player_set_show_shortest(int show) {
  Session().SetPlayerShowShortest(show != 0);
}
// The first step of the loaded walk's loop; -1 when it has none, nothing is loaded or a rival is
// walked alone.
EMSCRIPTEN_KEEPALIVE int cn_player_loop_start() {
  const RoutePlayer& player = Session().Player();
  if (Session().PlayerRace().Alone()) return -1;
  return player.Loaded() && player.Trace().Loop() ? player.Trace().Loop()->Start : -1;
}
// What the player says at the cursor, as PlayerWordsJson writes it (NUL-terminated, valid until
// the next call); null when nothing is loaded.
EMSCRIPTEN_KEEPALIVE const char* cn_player_words() {
  static std::string json;
  json = Session().Player().Loaded()
             ? PlayerWordsJson(WordsAt(Session().Player(), Session().PlayerRace()))
             : "null";
  return json.c_str();
}
// The walker raced against the walk, Walker as a number (the page's vocabulary.js names them;
// Contour: no race).
EMSCRIPTEN_KEEPALIVE int cn_player_rival() {
  return static_cast<int>(Session().PlayerRival());
}
EMSCRIPTEN_KEEPALIVE void cn_player_set_rival(int rival) {
  Session().SetPlayerRival(static_cast<Walker>(rival));
}
// What the player walks, Walker as a number: Contour for the walk, a rival walked alone.
EMSCRIPTEN_KEEPALIVE int cn_player_walked() {
  return static_cast<int>(Session().PlayerWalked());
}
EMSCRIPTEN_KEEPALIVE void cn_player_set_walked(int walked) {
  Session().SetPlayerWalked(static_cast<Walker>(walked));
}
// What the player says about the race, line by line, as PhrasesJson writes it (NUL-terminated,
// valid until the next call); an empty list while no race runs.
EMSCRIPTEN_KEEPALIVE const char* cn_race_words() {
  static std::string json;
  json = Session().Player().Loaded()
             ? PhrasesJson(RacePhrases(Session().Player(), Session().PlayerRace()))
             : "[]";
  return json.c_str();
}
}  // extern "C"
