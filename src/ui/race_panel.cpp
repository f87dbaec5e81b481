/*
 * Lets the user pick the walker being played and the rival beside it, and prints the race's lines
 * below. The session holds both choices: a pick is written there first, then the moved callback
 * runs, and Refresh copies the session's state back into the boxes. Refresh itself never calls the
 * callback, so an owner may call it from there without a loop. Both boxes and the session calls
 * share the order of kChoices, so a box index is also an index into that array.
 */
#include "ui/race_panel.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>
#include <iterator>
#include <utility>

#include "phrases/bug_phrases.h"
#include "phrases/race_phrases.h"
#include "session/race.h"
#include "ui/phrase_text.h"

namespace contournav {
namespace {

// The list's entries in order: no rival, then the three walkers.
constexpr Walker kChoices[] = {Walker::Contour, Walker::Bug0, Walker::Bug1, Walker::Bug2};
constexpr int kChoiceCount = static_cast<int>(std::size(kChoices));

}  // namespace

RacePanel::RacePanel(EditingSession& session, std::function<void()> moved, QWidget* parent)
    : QWidget(parent), session_(session), moved_(std::move(moved)) {
  caption_ = new QLabel(this);
  rivalBox_ = new QComboBox(this);
  rivalBox_->setObjectName(QStringLiteral("PlayerRival"));
  rivalBox_->setFocusPolicy(Qt::NoFocus);
  // The entries start empty because SetTexts fills them by index; setItemText needs an existing
  // item.
  for (int i = 0; i < kChoiceCount; ++i) rivalBox_->addItem(QString());
  caption_->setBuddy(rivalBox_);
  walkedCaption_ = new QLabel(this);
  walkedBox_ = new QComboBox(this);
  walkedBox_->setObjectName(QStringLiteral("PlayerWalked"));
  walkedBox_->setFocusPolicy(Qt::NoFocus);
  for (int i = 0; i < kChoiceCount; ++i) {
    // Walker names are not translated, so these entries are written once here, while the rival box
    // has a translated entry 0 and is rewritten by SetTexts.
    walkedBox_->addItem(QString::fromLatin1(WalkerName(kChoices[i])));
  }
  walkedCaption_->setBuddy(walkedBox_);
  raceLabel_ = new QLabel(this);
  raceLabel_->setObjectName(QStringLiteral("PlayerRace"));
  raceLabel_->setWordWrap(true);
  raceLabel_->setTextFormat(Qt::PlainText);
  auto* walkedRow = new QHBoxLayout;
  walkedRow->addWidget(walkedCaption_);
  walkedRow->addWidget(walkedBox_, 1);
  auto* row = new QHBoxLayout;
  row->addWidget(caption_);
  row->addWidget(rivalBox_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(walkedRow);
  layout->addLayout(row);
  layout->addWidget(raceLabel_);
  // QComboBox::activated reports only a user's pick, not setCurrentIndex, so Refresh can set the
  // boxes without coming back through Choose.
  connect(rivalBox_, &QComboBox::activated, this, &RacePanel::Choose);
  connect(walkedBox_, &QComboBox::activated, this, &RacePanel::ChooseWalked);
  SetTexts();
}

void RacePanel::SetTexts() {
  walkedCaption_->setText(tr("Идёт:"));
  walkedBox_->setToolTip(
      tr("Чья дорога играется: ContourNav или один из Bug-алгоритмов без гонки"));
  caption_->setText(tr("Соперник:"));
  rivalBox_->setToolTip(tr("Кто идёт рядом с дорогой от того же старта, шаг в шаг (R)"));
  // Entry 0 is Walker::Contour in kChoices; as a rival it means that nobody is raced.
  rivalBox_->setItemText(0, tr("нет"));
  for (int i = 1; i < kChoiceCount; ++i) {
    rivalBox_->setItemText(i, QString::fromLatin1(WalkerName(kChoices[i])));
  }
  Refresh();
}

void RacePanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) SetTexts();
  QWidget::changeEvent(event);
}

void RacePanel::Choose(int index) {
  // A combo box without a current entry has index -1, which must not reach kChoices.
  if (index < 0 || index >= kChoiceCount) return;
  session_.SetPlayerRival(kChoices[index]);
  if (moved_) moved_();
}

void RacePanel::ChooseWalked(int index) {
  if (index < 0 || index >= kChoiceCount) return;
  session_.SetPlayerWalked(kChoices[index]);
  if (moved_) moved_();
}

void RacePanel::NextRival() {
  // The index wraps over the four choices: from 3 it goes to (3 + 1) % 4 = 0, no rival. Choose is
  // called directly because changing the box in code would not emit activated.
  Choose((rivalBox_->currentIndex() + 1) % kChoiceCount);
}

void RacePanel::Refresh() {
  {
    const QSignalBlocker block(rivalBox_);
    for (int i = 0; i < kChoiceCount; ++i) {
      if (kChoices[i] == session_.PlayerRival()) rivalBox_->setCurrentIndex(i);
    }
  }
  {
    const QSignalBlocker block(walkedBox_);
    for (int i = 0; i < kChoiceCount; ++i) {
      if (kChoices[i] == session_.PlayerWalked()) walkedBox_->setCurrentIndex(i);
    }
  }
  // A walker walked alone has no race beside it.
  rivalBox_->setEnabled(session_.PlayerWalked() == Walker::Contour);
  const bool racing = session_.PlayerRace().Running();
  raceLabel_->setVisible(racing);
  QStringList lines;
  if (racing) {
    for (const Phrase& line : RacePhrases(session_.Player(), session_.PlayerRace())) {
      lines << PhraseText(line);
    }
  }
  // Without a race the list is empty, so the hidden label keeps no lines of an earlier race.
  raceLabel_->setText(lines.join(QLatin1Char('\n')));
}

}  // namespace contournav
