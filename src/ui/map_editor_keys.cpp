// The map by keyboard: the session's MapCursor driven by the keys pressed while the map has the
// focus, and the cursor shown on the view (never in the session's picture).
//
// Keys: the arrows move the cursor one cell (with Shift also while the route player holds a
// walk, whose keys the plain Left and Right are then); in draw mode Space stamps the brush at the
// cursor and, held, paints along as the cursor moves; in move mode Enter walks from the cursor,
// or analyses the place in analysis mode, and Shift+Enter sets the target there.
#include <QEvent>
#include <QKeyEvent>

#include "session/map_cursor.h"
#include "ui/map_editor.h"
#include "ui/map_view.h"

namespace contournav {
namespace {

bool CursorKey(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool MapEditor::FilterMapKeys(QObject* watched, QEvent* event) {
  if (watched != view_) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
      return CursorKeyPress(*static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() != Qt::Key_Space || key->isAutoRepeat() || !cursor_->Painting()) return false;
      cursor_->PaintUp();
      ShowDocument();  // the stroke is an edit now
      return true;
    }
    case QEvent::FocusOut:
      // A stroke never outlasts the focus that holds its key.
      if (cursor_->Painting()) {
        cursor_->PaintUp();
        ShowDocument();
      }
      ShowCursor();
      return false;
    case QEvent::FocusIn:
      ShowCursor();
      return false;
    default:
      return false;
  }
}

bool MapEditor::CursorKeyPress(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  const bool shift = modifiers == Qt::ShiftModifier;
  if (modifiers != Qt::NoModifier && !shift) return false;
  if (!CursorKey(key.key())) return false;
  view_->SetCursorShown(true);
  int dx = 0;
  int dy = 0;
  switch (key.key()) {
    case Qt::Key_Left:
      dx = -1;
      break;
    case Qt::Key_Right:
      dx = 1;
      break;
    case Qt::Key_Up:
      dy = -1;
      break;
    case Qt::Key_Down:
      dy = 1;
      break;
    case Qt::Key_Space:
      if (shift || !session_->DrawMode()) return false;
      if (!key.isAutoRepeat() && !cursor_->Painting()) TellPress(cursor_->PaintDown());
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (session_->DrawMode()) return false;
      TellPress(shift ? cursor_->SetTarget() : cursor_->Walk());
      return true;
    default:
      return false;
  }
  const PixelRect before = cursor_->CellRect();
  if (cursor_->MoveBy(dx, dy)) {
    view_->update(QRect(before.Left, before.Top, before.Width(), before.Height()));
    ShowCursor();
    if (cursor_->Painting()) ShowChanges();
  }
  return true;
}

void MapEditor::ShowCursor() {
  const PixelRect cell = cursor_->CellRect();
  view_->update(QRect(cell.Left, cell.Top, cell.Width(), cell.Height()));
}

}  // namespace contournav
