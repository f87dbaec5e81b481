/*
 * Connects buttons, sliders, keys and a playback timer to the session's player, and shows the
 * player's state in controls and words. Moves by hand go through a session call and, if that
 * reports a change, through Moved, which refreshes the panel and then tells the window. Playback
 * takes the path of Tick instead, which may leave the texts for a later tick. The player's
 * position lives in the session alone; Refresh copies it into the controls with signals blocked
 * where a signal would start another seek. The controls must be created before they are connected,
 * and connected before the first Refresh.
 */
#include "ui/route_player_panel.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSizePolicy>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>
#include <cmath>
#include <utility>

#include "phrases/player_words.h"
#include "ui/legend_view.h"
#include "ui/phrase_text.h"
#include "ui/race_panel.h"
#include "ui/zoom_scrubber.h"

namespace contournav {
namespace {

// The steady clock does not jump when the system time is changed. Its zero point is arbitrary, so
// only differences between two readings mean anything.
int64_t SteadyMicroseconds() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// A button that Tab reaches but a click leaves the focus where it was; the keys it does not take
// (the arrows, Home, End, Page Up and Page Down) go on to the panel, the player's.
QPushButton* Button(const QString& text, const QString& tip, const char* name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setToolTip(tip);
  button->setObjectName(QString::fromLatin1(name));
  button->setFocusPolicy(Qt::TabFocus);
  // The row of buttons shares the panel's width, however narrow.
  button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  return button;
}

// A label's text is laid out again whenever it is set: only a new text is.
void SetLabelText(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

QLabel* WrappedLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

RoutePlayerPanel::RoutePlayerPanel(EditingSession& session, std::function<void()> changed,
                                   QWidget* parent)
    : QWidget(parent), session_(session), changed_(std::move(changed)), clock_(SteadyMicroseconds) {
  setObjectName(QStringLiteral("RoutePlayerPanel"));
  setFocusPolicy(Qt::StrongFocus);
  setFixedWidth(kWidth);
  CreateControls();
  ConnectControls();
  Refresh();
}

void RoutePlayerPanel::CreateControls() {
  first_ = Button(QStringLiteral("|◀"), tr("К началу (Home)"), "PlayerFirst", this);
  previous_ = Button(QStringLiteral("◀"), tr("Шаг назад (←)"), "PlayerPrevious", this);
  play_ = Button(QStringLiteral("▶"), tr("Пуск и пауза (пробел)"), "PlayerPlay", this);
  next_ = Button(QStringLiteral("▶|"), tr("Шаг вперёд (→)"), "PlayerNext", this);
  last_ = Button(QStringLiteral("▶▶|"), tr("К концу (End)"), "PlayerLast", this);
  previousChange_ =
      Button(tr("« смена"), tr("Предыдущая смена решения (Page Up)"), "PlayerPreviousChange", this);
  nextChange_ =
      Button(tr("смена »"), tr("Следующая смена решения (Page Down)"), "PlayerNextChange", this);

  scrubber_ = new QSlider(Qt::Horizontal, this);
  scrubber_->setObjectName(QStringLiteral("PlayerScrubber"));
  // The sliders and the check box keep their own keys while they have the focus.
  scrubber_->setFocusPolicy(Qt::StrongFocus);
  zoom_ = new ZoomScrubber(this);
  zoom_->setToolTip(tr("Шаги крупно: пиксель — не больше двух шагов"));
  speed_ = new QSlider(Qt::Horizontal, this);
  speed_->setObjectName(QStringLiteral("PlayerSpeed"));
  speed_->setFocusPolicy(Qt::StrongFocus);
  speed_->setRange(0, kSpeedSliderMax);
  // Set before the signal is connected, so the session does not hear of it here; ConnectControls
  // passes the starting speed on itself.
  speed_->setValue(200);  // 100 steps a second
  speedLabel_ = new QLabel(this);
  shortestBox_ = new QCheckBox(tr("Кратчайшая дорога"), this);
  shortestBox_->setObjectName(QStringLiteral("PlayerShortest"));
  shortestBox_->setFocusPolicy(Qt::StrongFocus);
  shortestBox_->setToolTip(tr("Показать под дорогой кратчайшую дорогу от её старта"));
  loopButton_ =
      Button(tr("К началу петли"), tr("Перейти к первому шагу петли"), "PlayerLoopStart", this);
  legend_ = new LegendView(this);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {first_, previous_, play_, next_, last_}) buttons->addWidget(b);
  auto* changes = new QHBoxLayout;
  changes->addWidget(previousChange_);
  changes->addWidget(nextChange_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addLayout(changes);
  // The two scrubbers close together: one control at two scales, and a small screen's height.
  auto* scrubbers = new QVBoxLayout;
  scrubbers->setSpacing(0);
  scrubbers->addWidget(scrubber_);
  scrubbers->addWidget(zoom_);
  layout->addLayout(scrubbers);
  layout->addWidget(speedLabel_);
  layout->addWidget(speed_);
  layout->addWidget(shortestBox_);
  // The stretch of 1 gives the scrolled texts the spare height, while the controls around them
  // keep their own.
  layout->addWidget(CreateTexts(), 1);
  layout->addWidget(loopButton_);
  layout->addWidget(legend_);

  timer_ = new QTimer(this);
  timer_->setInterval(kTickMs);
  for (QPushButton* b :
       {first_, previous_, play_, next_, last_, previousChange_, nextChange_, loopButton_}) {
    b->installEventFilter(this);
  }
}

// Sees a key before the focused button does, since a button would use the arrow keys to move the
// focus. Returning true ends the event there; Space is left out so that it presses the focused
// button rather than starting playback.
bool RoutePlayerPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && qobject_cast<QPushButton*>(watched) != nullptr) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Arrows and Home or End on the numeric keypad carry KeypadModifier, which is masked out so
    // they work like the others. With a real modifier, such as Ctrl+Left, the key passes on to the
    // button.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() != Qt::Key_Space && modifiers == Qt::NoModifier && HandleKey(key->key())) {
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

QWidget* RoutePlayerPanel::CreateTexts() {
  auto* texts = new QWidget;
  stepLabel_ = WrappedLabel("PlayerStep", texts);
  shortestLabel_ = WrappedLabel("PlayerShortestLine", texts);
  decisionLabel_ = WrappedLabel("PlayerDecision", texts);
  loopLabel_ = WrappedLabel("PlayerLoop", texts);
  auto* column = new QVBoxLayout(texts);
  column->setContentsMargins(0, 0, 0, 0);
  // The callback uses controls that are still null at this point. That holds because RacePanel
  // calls it only after a choice, not while it is being built.
  column->addWidget(race_ = new RacePanel(
                        session_, [this] { Moved(); }, texts));
  for (QLabel* label : {stepLabel_, shortestLabel_, decisionLabel_, loopLabel_}) {
    column->addWidget(label);
  }
  column->addStretch(1);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("PlayerTexts"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidgetResizable(true);
  scroll->setFocusPolicy(Qt::NoFocus);
  // The scroll area takes ownership of the widget here, which is why it was created without a
  // parent.
  scroll->setWidget(texts);
  return scroll;
}

void RoutePlayerPanel::ConnectControls() {
  connect(first_, &QPushButton::clicked, this, [this] { Seek(0); });
  connect(last_, &QPushButton::clicked, this, [this] { Seek(session_.Player().LastStep()); });
  connect(previous_, &QPushButton::clicked, this, [this] { Seek(session_.Player().Step() - 1); });
  connect(next_, &QPushButton::clicked, this, [this] { Seek(session_.Player().Step() + 1); });
  connect(play_, &QPushButton::clicked, this, [this] { SetPlaying(!session_.Player().Playing()); });
  connect(previousChange_, &QPushButton::clicked, this, [this] {
    if (session_.PlayerSeekKindChange(-1)) Moved();
  });
  connect(nextChange_, &QPushButton::clicked, this, [this] {
    if (session_.PlayerSeekKindChange(+1)) Moved();
  });
  // valueChanged also fires when code sets the value, so each setValue that merely shows the
  // player's step has to block signals, or it would seek again.
  connect(scrubber_, &QSlider::valueChanged, this, [this](int value) { Seek(value); });
  connect(zoom_, &QSlider::valueChanged, this, [this](int value) { Seek(value); });
  connect(speed_, &QSlider::valueChanged, this, [this](int value) {
    session_.SetPlayerSpeed(SpeedAt(value));
    ShowSpeed();
  });
  connect(shortestBox_, &QCheckBox::toggled, this, [this](bool show) {
    session_.SetPlayerShowShortest(show);
    Moved();
  });
  connect(loopButton_, &QPushButton::clicked, this, [this] {
    // A walk without a loop has no start to go to, so the optional is tested before it is read.
    if (session_.Player().Trace().Loop()) Seek(session_.Player().Trace().Loop()->Start);
  });
  connect(timer_, &QTimer::timeout, this, &RoutePlayerPanel::Tick);
  // Brings the session in line with the slider's initial value, which was set before the
  // connection existed.
  session_.SetPlayerSpeed(SpeedAt(speed_->value()));
  ShowSpeed();
}

void RoutePlayerPanel::ShowSpeed() {
  // The speed is rounded for display only: slider position 1 gives about 1.02 steps a second and
  // reads as 1. Passing the count for %n lets the translation choose the plural form.
  speedLabel_->setText(
      tr("Скорость: %n шаг/с", nullptr, static_cast<int>(std::lround(session_.Player().Speed()))));
}

double RoutePlayerPanel::SpeedAt(int position) {
  // Position 0 gives 1 step a second, 100 gives 10, 250 gives about 316 and 400 gives 10,000, so
  // equal slider distances multiply the speed equally.
  return std::pow(10.0, static_cast<double>(position) / 100.0);
}

// Repeats the words given in CreateControls, so a changed word or tip must be changed in both
// places. The play button's symbol and the sentences come from Refresh, and the race panel handles
// its own language change.
void RoutePlayerPanel::SetTexts() {
  first_->setToolTip(tr("К началу (Home)"));
  previous_->setToolTip(tr("Шаг назад (←)"));
  play_->setToolTip(tr("Пуск и пауза (пробел)"));
  next_->setToolTip(tr("Шаг вперёд (→)"));
  last_->setToolTip(tr("К концу (End)"));
  previousChange_->setText(tr("« смена"));
  previousChange_->setToolTip(tr("Предыдущая смена решения (Page Up)"));
  nextChange_->setText(tr("смена »"));
  nextChange_->setToolTip(tr("Следующая смена решения (Page Down)"));
  loopButton_->setText(tr("К началу петли"));
  loopButton_->setToolTip(tr("Перейти к первому шагу петли"));
  zoom_->setToolTip(tr("Шаги крупно: пиксель — не больше двух шагов"));
  shortestBox_->setText(tr("Кратчайшая дорога"));
  shortestBox_->setToolTip(tr("Показать под дорогой кратчайшую дорогу от её старта"));
  ShowSpeed();
  Refresh();
}

void RoutePlayerPanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) SetTexts();
  QWidget::changeEvent(event);
}

void RoutePlayerPanel::SetClock(Clock clock) {
  clock_ = std::move(clock);
  // The new clock may count from another zero, so the last reading is taken again; otherwise the
  // next tick would measure a difference between two clocks. The clock is called at once and must
  // not be empty.
  lastTick_ = clock_();
}

void RoutePlayerPanel::SetPlaying(bool play) {
  if (play) {
    session_.PlayerPlay();
    // Taken before the timer starts, so the time spent paused is not counted as playing time by
    // the first tick.
    lastTick_ = clock_();
    timer_->start();
  } else {
    session_.PlayerPause();
    timer_->stop();
  }
  Moved();
}

void RoutePlayerPanel::Tick() {
  const int64_t now = clock_();
  const int64_t elapsed = now - lastTick_;
  // Stored before any return, so each stretch of time is handed to the player once, even on a tick
  // that moves nothing.
  lastTick_ = now;
  const bool moved = session_.PlayerAdvance(elapsed);
  const bool playing = session_.Player().Playing();
  if (!playing) timer_->stop();
  // At low speeds many ticks bring no new step and need no redraw. A tick that finds playback
  // ended goes on even without a move, so that the play symbol and the final texts are shown.
  if (!moved && playing) return;
  // With 16 ms ticks the 250 ms interval lets the texts through about every 16th tick; once
  // playback has stopped they are brought up to date regardless.
  Refresh(!playing || now - lastTexts_ >= kTextsIntervalUs);
  if (changed_) changed_();
}

// Callers do not clamp the step: Left at step 0 asks for -1. The result of PlayerSeekTo decides
// whether anything is refreshed, so a seek that changes nothing costs no redraw.
void RoutePlayerPanel::Seek(int32_t step) {
  if (session_.PlayerSeekTo(step)) Moved();
}

void RoutePlayerPanel::Moved() {
  // The panel is brought up to date before the window is told, so a callback that looks at the
  // controls finds the new step.
  Refresh();
  if (changed_) changed_();
}

void RoutePlayerPanel::Refresh() {
  Refresh(true);
}

// Reads all it shows from the session and does not call changed_, so it can run from Moved, Tick
// or the window without starting another round.
void RoutePlayerPanel::Refresh(bool withTexts) {
  const bool loaded = session_.Player().Loaded();
  // A walk that starts inside a wall has nothing to play.
  const bool playable = loaded && !session_.Player().StartsInWall();
  for (QWidget* w :
       std::initializer_list<QWidget*>{first_, previous_, play_, next_, last_, previousChange_,
                                       nextChange_, scrubber_, zoom_, shortestBox_}) {
    w->setEnabled(playable);
  }
  // The player can be emptied while it is playing; the timer would otherwise go on ticking with
  // nothing to advance.
  if (!loaded && timer_->isActive()) timer_->stop();
  play_->setText(session_.Player().Playing() ? QStringLiteral("❚❚") : QStringLiteral("▶"));
  {
    // Without the blocker setChecked would emit toggled, whose handler calls Moved and so comes
    // back into Refresh.
    const QSignalBlocker block(shortestBox_);
    shortestBox_->setChecked(session_.Player().ShowShortest());
  }
  {
    const QSignalBlocker block(scrubber_);
    // The range goes first because a slider clamps its value to the current range: step 500 of a
    // new walk would become 100 under an old range of 0 to 100. The blocker covers this call too,
    // as narrowing the range can change the value.
    scrubber_->setRange(0, loaded ? session_.Player().LastStep() : 0);
    scrubber_->setValue(loaded ? session_.Player().Step() : 0);
  }
  zoom_->ShowStep(loaded ? session_.Player().Step() : 0, loaded ? session_.Player().LastStep() : 0);
  if (!withTexts) return;
  // Any refresh of the texts restarts the interval, including one caused by a move by hand during
  // playback.
  lastTexts_ = clock_();
  // Stands before the early return below, so the race panel follows the session when no walk is
  // loaded as well.
  race_->Refresh();
  if (!loaded) {
    SetLabelText(stepLabel_, tr("Пройдите дорогу: она появится здесь шаг за шагом."));
    for (QLabel* label : {shortestLabel_, decisionLabel_, loopLabel_}) label->clear();
    shortestLabel_->setVisible(false);
    loopButton_->setVisible(false);
    return;
  }
  const PlayerWords words = WordsAt(session_.Player(), session_.PlayerRace());
  SetLabelText(stepLabel_, PhraseText(words.Step));
  shortestLabel_->setVisible(words.Shortest.has_value());
  // The label is emptied as well as hidden when there is no such sentence, so no text of an
  // earlier step stays in it.
  SetLabelText(shortestLabel_, words.Shortest ? PhraseText(*words.Shortest) : QString());
  SetLabelText(decisionLabel_, PhraseText(words.Decision));
  SetLabelText(loopLabel_, words.Loop ? PhraseText(*words.Loop) : QString());
  // The button goes to the walk's loop; a walker walked alone has its loop told only.
  loopButton_->setVisible(words.Loop.has_value() && !session_.PlayerRace().Alone());
}

void RoutePlayerPanel::keyPressEvent(QKeyEvent* event) {
  if (HandleKey(event->key())) {
    event->accept();
  } else {
    // The base class ignores a key it does not use, which lets the event travel on to the parent
    // widget.
    QWidget::keyPressEvent(event);
  }
}

// Shared by keyPressEvent, the buttons' event filter and the window. A key of the player counts as
// handled even when nothing moves, such as Left at the first step, so it does not go on to another
// widget with a different meaning.
bool RoutePlayerPanel::HandleKey(int key) {
  switch (key) {
    case Qt::Key_Space:
      if (session_.Player().Loaded()) SetPlaying(!session_.Player().Playing());
      return true;
    case Qt::Key_Left:
      Seek(session_.Player().Step() - 1);
      return true;
    case Qt::Key_Right:
      Seek(session_.Player().Step() + 1);
      return true;
    case Qt::Key_Home:
      Seek(0);
      return true;
    case Qt::Key_End:
      Seek(session_.Player().LastStep());
      return true;
    case Qt::Key_PageUp:
      if (session_.PlayerSeekKindChange(-1)) Moved();
      return true;
    case Qt::Key_PageDown:
      if (session_.PlayerSeekKindChange(+1)) Moved();
      return true;
    case Qt::Key_R:
      // The new rival comes back through the callback given to RacePanel, which calls Moved, so no
      // refresh is needed here.
      race_->NextRival();
      return true;
    default:
      return false;
  }
}

}  // namespace contournav
