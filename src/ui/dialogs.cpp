#include "ui/dialogs.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>

#include "ui/file_messages.h"

namespace contournav {

void StandardDialogs::Tell(QWidget* owner, const QString& text, const QString& caption) {
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner);
  box.exec();
}

UnsavedAnswer StandardDialogs::AskUnsaved(QWidget* owner, const QString& text,
                                          const QString& caption) {
  QMessageBox box(QMessageBox::Warning, caption, text,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner);
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  // Qt's own Russian for Discard ("Отклонить") reads as declining the question.
  box.button(QMessageBox::Discard)->setText(KeepAnswer());
  switch (box.exec()) {
    case QMessageBox::Save:
      return UnsavedAnswer::Save;
    case QMessageBox::Discard:
      return UnsavedAnswer::Discard;
    default:
      return UnsavedAnswer::Cancel;
  }
}

ChangedFileAnswer StandardDialogs::AskChangedFile(QWidget* owner, const QString& text,
                                                  const QString& caption) {
  // As the unsaved-work question: a warning with three answers, Cancel on Escape. Saving
  // elsewhere, which loses nothing, is the default.
  QMessageBox box(QMessageBox::Warning, caption, text,
                  QMessageBox::Yes | QMessageBox::Save | QMessageBox::Cancel, owner);
  box.button(QMessageBox::Yes)->setText(ReplaceAnswer());
  box.button(QMessageBox::Save)->setText(SaveElsewhereAnswer());
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return ChangedFileAnswer::Overwrite;
    case QMessageBox::Save:
      return ChangedFileAnswer::SaveElsewhere;
    default:
      return ChangedFileAnswer::Cancel;
  }
}

void StandardDialogs::Inform(QWidget* owner, const QString& text, const QString& caption) {
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner);
  box.setTextFormat(Qt::RichText);
  box.exec();
}

QString StandardDialogs::AskOpenPath(QWidget* owner, const QString& caption, const QString& folder,
                                     const QString& filters) {
  return QFileDialog::getOpenFileName(owner, caption, folder, filters, nullptr,
                                      QFileDialog::DontUseNativeDialog);
}

QString StandardDialogs::AskSavePath(QWidget* owner, const QString& caption,
                                     const QString& suggestion, const QString& filters) {
  return QFileDialog::getSaveFileName(owner, caption, suggestion, filters, nullptr,
                                      QFileDialog::DontUseNativeDialog);
}

Dialogs& StandardDialogs::Instance() {
  static StandardDialogs dialogs;
  return dialogs;
}

}  // namespace contournav
