// The route player's panel: the controls of the session's RoutePlayer and the decision in words.
//
// The panel drives the player and says what it shows; the window shows the player's picture.
// Controls: first, previous decision, play/pause, next decision, last; previous and next change of
// decision kind; a scrubber over all steps; the speed, 1 to 10,000 steps a second on a
// logarithmic slider. Keys, while the panel has the focus: Space play/pause, Left and Right one
// step, Home and End the first and last step, Page Up and Page Down the previous and next change
// of decision. Below: the step, the decision in plain words with its numbers, and for a walk that
// loops the loop's sentence with a jump to its start.
//
// Playback runs on a timer; each tick asks the clock how much time passed and advances the
// player by it. The clock is a function, so tests replace it and call Tick themselves.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

#include "session/route_player.h"

class QLabel;
class QPushButton;
class QSlider;
class QTimer;

namespace contournav {

class RoutePlayerPanel : public QWidget {
  Q_OBJECT

 public:
  // [Units: us] a monotonic time.
  using Clock = std::function<int64_t()>;
  static constexpr int kSpeedSliderMax = 400;  // 100 slider steps per tenfold speed
  static constexpr int kTickMs = 16;           // the playback timer, about 60 Hz

  // `changed` is called after every move of the player, for the window to show the new picture.
  RoutePlayerPanel(RoutePlayer& player, std::function<void()> changed, QWidget* parent = nullptr);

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
  QSlider* SpeedSlider() const { return speed_; }
  QLabel* StepLabel() const { return stepLabel_; }
  QLabel* DecisionLabel() const { return decisionLabel_; }
  QLabel* LoopLabel() const { return loopLabel_; }
  QPushButton* LoopButton() const { return loopButton_; }

  // The player's keys (Qt::Key values); false for any other key. The window hands over the keys
  // pressed on the map as well.
  bool HandleKey(int key);

  // Slider position <-> speed [Units: steps/s]: 10^(position / 100).
  static double SpeedAt(int position);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateControls();
  // The controls' words and tips in the current language.
  void SetTexts();
  void ConnectControls();
  // After the player moved: the texts, the scrubber, and the window's picture.
  void Moved();
  void SetPlaying(bool play);
  void Seek(int32_t step);

  RoutePlayer& player_;
  std::function<void()> changed_;
  Clock clock_;
  int64_t lastTick_ = 0;
  QTimer* timer_ = nullptr;

  QPushButton* first_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* play_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* last_ = nullptr;
  QPushButton* previousChange_ = nullptr;
  QPushButton* nextChange_ = nullptr;
  QSlider* scrubber_ = nullptr;
  QSlider* speed_ = nullptr;
  QLabel* speedLabel_ = nullptr;
  QLabel* stepLabel_ = nullptr;
  QLabel* decisionLabel_ = nullptr;
  QLabel* loopLabel_ = nullptr;
  QPushButton* loopButton_ = nullptr;
};

}  // namespace contournav
