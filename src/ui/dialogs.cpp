#include "ui/dialogs.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtMath>

#include "ui/file_messages.h"

namespace contournav {
namespace {

// [Units: px] What a window manager's title bar takes beside the caption: its close, maximise and
// minimise buttons and its margins.
constexpr int kTitleBarControls = 120;

// Widens `box` to its caption (measured bold, as title bars draw it) beside a title bar's buttons,
// so that a short text does not leave the caption cut in the middle.
void FitCaption(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  QFont title = box.font();
  title.setBold(true);
  const int wanted = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + kTitleBarControls;
  grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

// [Unicode] A zero-width space (a place to break) and a word joiner (no break there).
constexpr char16_t kBreakHere = 0x200B;
constexpr char16_t kNoBreak = 0x2060;

// The text of a box with every slash bound to what follows it, and a place to break before each
// slash inside a word: a path then wraps before a slash, its next line starting with "/", and no
// line ends with one.
QString WrappableAtSlashes(const QString& text) {
  QString wrappable;
  wrappable.reserve(text.size() + text.size() / 4);
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'/') {
      wrappable += text[i];
      continue;
    }
    if (i > 0 && !text[i - 1].isSpace() && text[i - 1] != u'/') wrappable += QChar(kBreakHere);
    wrappable += u'/';
    wrappable += QChar(kNoBreak);
  }
  return wrappable;
}

}  // namespace

void StandardDialogs::Tell(QWidget* owner, const QString& text, const QString& caption) {
  QMessageBox box(QMessageBox::NoIcon, caption, WrappableAtSlashes(text), QMessageBox::Ok, owner);
  FitCaption(box);
  box.exec();
}

void StandardDialogs::TellFailure(QWidget* owner, const QString& text, const QString& caption) {
  QMessageBox box(QMessageBox::Critical, caption, WrappableAtSlashes(text), QMessageBox::Ok, owner);
  FitCaption(box);
  box.exec();
}

bool StandardDialogs::Ask(QWidget* owner, const QString& text, const QString& caption,
                          const QString& yes, const QString& no) {
  QMessageBox box(QMessageBox::Question, caption, WrappableAtSlashes(text), QMessageBox::NoButton,
                  owner);
  QPushButton* yesButton = box.addButton(yes, QMessageBox::AcceptRole);
  box.setDefaultButton(box.addButton(no, QMessageBox::RejectRole));
  FitCaption(box);
  box.exec();
  return box.clickedButton() == yesButton;
}

UnsavedAnswer StandardDialogs::AskUnsaved(QWidget* owner, const QString& text,
                                          const QString& caption) {
  QMessageBox box(QMessageBox::Warning, caption, WrappableAtSlashes(text),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner);
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  // Qt's own Russian for Discard ("Отклонить") reads as declining the question.
  box.button(QMessageBox::Discard)->setText(KeepAnswer());
  FitCaption(box);
  switch (box.exec()) {
    case QMessageBox::Save:
      return UnsavedAnswer::Save;
    case QMessageBox::Discard:
      return UnsavedAnswer::Discard;
    default:
      return UnsavedAnswer::Cancel;
  }
}

namespace {

// [Units: px] The width of an information box's text column, and what a window manager's frame
// may take around a box.
constexpr int kInformTextWidth = 520;
constexpr QSize kFrameAllowance(16, 48);

}  // namespace

std::unique_ptr<QDialog> CreateInformBox(QWidget* owner, const QString& text,
                                         const QString& caption) {
  auto box = std::make_unique<QDialog>(owner);
  box->setWindowTitle(caption);
  auto* view = new QTextBrowser(box.get());
  view->setObjectName(QStringLiteral("informText"));
  view->setOpenLinks(false);
  view->setHtml(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, box.get());
  QObject::connect(buttons, &QDialogButtonBox::accepted, box.get(), &QDialog::accept);
  auto* layout = new QVBoxLayout(box.get());
  layout->addWidget(view);
  layout->addWidget(buttons);

  // As large as the text needs, up to what the screen has room for; the text scrolls in the rest.
  view->document()->setTextWidth(kInformTextWidth);
  const int frame = 2 * view->frameWidth();
  const QMargins margins = layout->contentsMargins();
  const QSize wanted(kInformTextWidth + frame +
                         view->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + margins.left() +
                         margins.right(),
                     qCeil(view->document()->size().height()) + frame + layout->spacing() +
                         buttons->sizeHint().height() + margins.top() + margins.bottom());
  const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  const QSize room =
      screen != nullptr ? screen->availableGeometry().size() - kFrameAllowance : wanted;
  box->setMaximumSize(room);
  box->resize(wanted.boundedTo(room));
  return box;
}

ChangedFileAnswer StandardDialogs::AskChangedFile(QWidget* owner, const QString& text,
                                                  const QString& caption) {
  // As the unsaved-work question: a warning with three answers, Cancel on Escape. Saving
  // elsewhere, which loses nothing, is the default.
  QMessageBox box(QMessageBox::Warning, caption, WrappableAtSlashes(text),
                  QMessageBox::Yes | QMessageBox::Save | QMessageBox::Cancel, owner);
  box.button(QMessageBox::Yes)->setText(ReplaceAnswer());
  box.button(QMessageBox::Save)->setText(SaveElsewhereAnswer());
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  FitCaption(box);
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
  CreateInformBox(owner, text, caption)->exec();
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
