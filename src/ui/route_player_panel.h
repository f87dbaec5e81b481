// The route player's panel: the controls of the session's RoutePlayer and the decision in words.
//
// The panel drives the player and says what it shows; the window shows the player's picture.
// Controls: first, previous decision, play/pause, next decision, last; the starts of the previous
// and next run of one decision kind; a scrubber over all steps and a zoomed one over the steps
// around the player's, at most two a pixel; the speed, 1 to 10,000 steps a
// second on a logarithmic slider; the shortest route from the walk's start, shown or not. Keys,
// while the panel has the focus: Space play/pause, Left and Right one step, Home and End the first
// and last step, Page Up and Page Down the previous and next run. Below, in a scrolled area: the
// step and position, the walk against the shortest route, the decision in plain words with its
// numbers, and for a walk that loops the loop's sentence, with a jump to its start; at the bottom
// the legend of the picture's colours and marks.
//
// The panel keeps a fixed width, kWidth: its texts wrap and scroll, so neither a long sentence
// nor a language widens the window or squeezes the map.
//
// Playback runs on a timer; each tick asks the clock how much time passed and advances the
// player by it. The clock is a function, so tests replace it and call Tick themselves. While it
// plays, the picture and the scrubber follow every tick and the texts at most every
// kTextsIntervalUs (laying out the texts costs far more than drawing the steps); a pause, the end
// of the walk or a move by hand shows the exact step at once.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

#include "session/editing_session.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;

namespace contournav {

class LegendView;
class ZoomScrubber;
class RacePanel;

class RoutePlayerPanel : public QWidget {
  Q_OBJECT

 public:
  // [Units: us] a monotonic time.
  using Clock = std::function<int64_t()>;
  static constexpr int kSpeedSliderMax = 400;           // 100 slider steps per tenfold speed
  static constexpr int kTickMs = 16;                    // the playback timer, about 60 Hz
  static constexpr int64_t kTextsIntervalUs = 250'000;  // [Units: us] texts while playing
  // [Units: px] The panel's fixed width: beside the 800 px client area and the window's frame, at
  // the window's first place (x 192), it still fits a screen 1280 px wide.
  static constexpr int kWidth = 272;

  // `changed` is called after every move of the player, for the window to show the new picture.
  // The player is `session`'s, driven through its calls.
  RoutePlayerPanel(EditingSession& session, std::function<void()> changed,
                   QWidget* parent = nullptr);

  // Replaces the clock (tests); the default is a steady clock.
  void SetClock(Clock clock);
  // One playback tick: advances the player by the time since the last tick.
  void Tick();
  // Brings the controls and texts up to date with the player (after a walk loaded or a redraw
  // emptied it).
  void Refresh();

  // The controls, for tests.
  QPushButton* PlayButton() const { return play_; }
  QSlider* Scrubber() const { return scrubber_; }
  ZoomScrubber* Zoom() const { return zoom_; }
  QSlider* SpeedSlider() const { return speed_; }
  QLabel* StepLabel() const { return stepLabel_; }
  QLabel* DecisionLabel() const { return decisionLabel_; }
  QLabel* LoopLabel() const { return loopLabel_; }
  QPushButton* LoopButton() const { return loopButton_; }
  QCheckBox* ShortestBox() const { return shortestBox_; }
  QLabel* ShortestLabel() const { return shortestLabel_; }
  LegendView* Legend() const { return legend_; }
  RacePanel* Race() const { return race_; }

  // The player's keys (Qt::Key values); false for any other key. The window hands over the keys
  // pressed on the map as well.
  bool HandleKey(int key);

  // Slider position <-> speed [Units: steps/s]: 10^(position / 100).
  static double SpeedAt(int position);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  // A focused button keeps Space (it clicks) and hands the player's other keys to the panel.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  // The step, shortest route, decision and loop texts in a scrolled area of the panel's width.
  QWidget* CreateTexts();
  // The controls' words and tips in the current language.
  void SetTexts();
  void ConnectControls();
  // After the player moved: the texts, the scrubber, and the window's picture.
  void Moved();
  // Refresh, the texts left as they are unless `withTexts`.
  void Refresh(bool withTexts);
  void SetPlaying(bool play);
  void Seek(int32_t step);
  void ShowSpeed();

  EditingSession& session_;
  std::function<void()> changed_;
  Clock clock_;
  int64_t lastTick_ = 0;
  int64_t lastTexts_ = 0;  // [Units: us] when the texts were last brought up to date
  QTimer* timer_ = nullptr;

  QPushButton* first_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* play_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* last_ = nullptr;
  QPushButton* previousChange_ = nullptr;
  QPushButton* nextChange_ = nullptr;
  QSlider* scrubber_ = nullptr;
  ZoomScrubber* zoom_ = nullptr;  // the steps around the player's, a few a pixel
  QSlider* speed_ = nullptr;
  QLabel* speedLabel_ = nullptr;
  QLabel* stepLabel_ = nullptr;
  QLabel* decisionLabel_ = nullptr;
  QLabel* loopLabel_ = nullptr;
  QPushButton* loopButton_ = nullptr;
  QCheckBox* shortestBox_ = nullptr;
  QLabel* shortestLabel_ = nullptr;
  LegendView* legend_ = nullptr;
  RacePanel* race_ = nullptr;
};

}  // namespace contournav
