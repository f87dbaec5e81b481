// The client area's view of the document: its name on the Save and Load buttons, and which of
// Load, Undo and Redo can act (the commands themselves are DocumentCommands').
#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "ui/file_messages.h"
#include "ui/file_names.h"
#include "ui/map_editor.h"

namespace contournav {
namespace {

// Room a push button keeps around its text [Units: px].
constexpr int kButtonTextMargin = 8;

}  // namespace

QString MapEditor::DocumentName() const {
  const QString name = ShownPath(session_->DocumentName());
  return name.isEmpty() ? tr("без имени") : name;
}

void MapEditor::ShowDocument() {
  // "Save (name)" and "Load (name)" with the whole name; a name too long for its button is cut at
  // its end, and the tooltip and the accessible name carry the whole caption.
  const QString name = DocumentName();
  FittedName* fitted = fittedNames_;
  for (const auto& [button, verb] : {std::pair{saveButton_, QStringLiteral("Save")},
                                     std::pair{loadButton_, QStringLiteral("Load")}}) {
    // Fitting a name lays its text out: only a new name, width or font is fitted again.
    FittedName& last = *fitted++;
    if (last.Name == name && last.Width == button->width() && last.Font == button->font()) {
      continue;
    }
    last = {name, button->width(), button->font()};
    const QFontMetrics metrics(button->font());
    const int room = button->width() - kButtonTextMargin -
                     metrics.horizontalAdvance(QStringLiteral("%1 ()").arg(verb));
    button->setText(
        QStringLiteral("%1 (%2)").arg(verb, metrics.elidedText(name, Qt::ElideRight, room)));
    const QString whole = QStringLiteral("%1 (%2)").arg(verb, name);
    button->setToolTip(whole);
    button->setAccessibleName(whole);
  }
  savedTold_ = false;
  saveStatusLabel_->clear();
  // An untitled document has no file to load from.
  loadButton_->setEnabled(session_->DrawMode() && session_->DocumentFile().has_value());
  undoAction_->setEnabled(session_->CanUndo());
  redoAction_->setEnabled(session_->CanRedo());
  emit DocumentChanged();
}

void MapEditor::TellSaved() {
  savedTold_ = true;
  saveStatusLabel_->setText(SavedText());
}

}  // namespace contournav
