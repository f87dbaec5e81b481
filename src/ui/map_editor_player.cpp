// The route player's part of the window: its panel and the widget that hosts it, its key and
// menu entry, the keys pressed on the map, and showing what changed in the picture.
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QSignalBlocker>

#include "session/route_player.h"
#include "ui/map_editor.h"
#include "ui/map_view.h"
#include "ui/route_player_panel.h"

namespace contournav {

void MapEditor::ShowChanges() {
  ShowPicture();
  if (session_->PlayerOpen()) playerPanel_->Refresh();
  ShowDocument();
}

void MapEditor::ShowPicture() {
  // The session's image is the one picture to show, the player's frames included.
  const PixelRect changed = session_->TakeChangedRect();
  if (!changed.Empty()) {
    view_->update(QRect(changed.Left, changed.Top, changed.Width(), changed.Height()));
  }
}

void MapEditor::CreatePlayer() {
  // Until a frame gives it a dock, the panel is a window of its own beside this one, so the
  // client area keeps its exact size.
  playerPanel_ = new RoutePlayerPanel(
      *session_, [this] { ShowPicture(); }, this);
  playerPanel_->setWindowFlags(Qt::Tool);
  playerPanel_->setWindowTitle(PlayerTitle());
  playerPanel_->resize(RoutePlayerPanel::kWidth, kClientHeight);
  SetPlayerHost(playerPanel_);
  view_->installEventFilter(this);

  playerAction_ = new QAction(PlayerTitle(), this);
  playerAction_->setObjectName(QStringLiteral("PlayerAction"));
  playerAction_->setCheckable(true);
  playerAction_->setShortcut(QKeySequence(Qt::Key_F6));
  connect(playerAction_, &QAction::toggled, this, &MapEditor::SetPlayerOpen);
  addAction(playerAction_);
}

QString MapEditor::PlayerTitle() {
  return tr("Проигрыватель дороги");
}

void MapEditor::SetPlayerHost(QWidget* host) {
  if (playerHost_ != nullptr) playerHost_->removeEventFilter(this);
  playerHost_ = host;
  playerHost_->installEventFilter(this);
  playerHost_->setVisible(session_->PlayerOpen());
}

bool MapEditor::FilterPlayerEvent(QObject* watched, QEvent* event) {
  if (watched == playerHost_ && event->type() == QEvent::Close) {
    // The user closed the panel's window or dock.
    SetPlayerOpen(false);
    return false;
  }
  if (watched == view_ && event->type() == QEvent::KeyPress && session_->PlayerOpen() &&
      session_->Player().Loaded()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier && playerPanel_->HandleKey(key->key())) return true;
  }
  return false;
}

void MapEditor::SetPlayerOpen(bool open) {
  if (open == session_->PlayerOpen()) return;
  session_->SetPlayerOpen(open);
  {
    const QSignalBlocker block(playerAction_);
    playerAction_->setChecked(open);
  }
  if (open) {
    if (playerHost_->isWindow()) playerHost_->move(mapToGlobal(QPoint(width() + 1, 0)));
    playerHost_->show();
    playerPanel_->setFocus();
  } else {
    playerHost_->hide();
  }
  ShowChanges();
}

}  // namespace contournav
