// The race in the route player's panel: what is walked (ContourNav's walk or one rival alone), the
// rival raced against the walk (none, Bug0, Bug1 or Bug2) and what the session's race says, each
// walker's length, arrival and stretch and the rival's bound, line by line.
#pragma once

#include <QWidget>
#include <functional>

#include "session/editing_session.h"

class QComboBox;
class QLabel;

namespace contournav {

class RacePanel : public QWidget {
  Q_OBJECT

 public:
  // `moved` is called after the rival changed, for the player's panel to show the new picture and
  // texts.
  RacePanel(EditingSession& session, std::function<void()> moved, QWidget* parent = nullptr);

  // The choice and the race's lines as the session now has them.
  void Refresh();
  // The next rival in the list, after the last none again (the player's key R).
  void NextRival();

  QComboBox* RivalBox() const { return rivalBox_; }
  // What is walked: ContourNav's walk or one of the rivals alone.
  QComboBox* WalkedBox() const { return walkedBox_; }
  QLabel* RaceLabel() const { return raceLabel_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void SetTexts();
  void Choose(int index);
  void ChooseWalked(int index);

  EditingSession& session_;
  std::function<void()> moved_;
  QLabel* caption_ = nullptr;
  QComboBox* rivalBox_ = nullptr;
  QLabel* walkedCaption_ = nullptr;
  QComboBox* walkedBox_ = nullptr;
  QLabel* raceLabel_ = nullptr;
};

}  // namespace contournav
