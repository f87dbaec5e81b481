#include "ui/map_editor.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSpinBox>

#include "phrases/outcome_texts.h"
#include "session/map_cursor.h"
#include "ui/dialogs.h"
#include "ui/file_messages.h"
#include "ui/map_view.h"
#include "ui/phrase_text.h"

namespace contournav {

namespace {

// Text of disabled controls.
const QColor kDisabledText(0x6e, 0x6e, 0x6e);

TColor ToTColor(const QColor& c) {
  return static_cast<TColor>(c.red()) | static_cast<TColor>(c.green()) << 8 |
         static_cast<TColor>(c.blue()) << 16;
}

template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(left, top, width, height);
  return control;
}

MouseButton ToMouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    default:
      return MouseButton::Middle;
  }
}

}  // namespace

MapEditor::MapEditor(QWidget* parent)
    : QWidget(parent),
      session_(std::make_unique<EditingSession>(ToTColor(palette().color(QPalette::Window)))),
      cursor_(std::make_unique<MapCursor>(*session_)),
      dialogs_(&StandardDialogs::Instance()) {
  setObjectName(QStringLiteral("MapEditor"));
  // Small (11 px high) and condensed, so every text fits its control's fixed size.
  QFont panelFont = font();
  panelFont.setPixelSize(11);
  panelFont.setStretch(QFont::Condensed);
  setFont(panelFont);

  view_ = new MapView(session_->Image(), this);
  view_->setObjectName(QStringLiteral("MapView"));
  // A click on the map takes the keyboard focus from the brush size edit, so that the undo keys
  // that follow a stroke reach the window instead of the edit's own undo; Tab reaches the map too,
  // where the cursor's keys act.
  view_->setFocusPolicy(Qt::StrongFocus);
  view_->SetCursor(cursor_.get());
  view_->SetMouseHandlers(
      [this](Qt::MouseButton button, int x, int y) { ClientMouseDown(button, x, y); },
      [this](Qt::MouseButtons buttons, int x, int y) { ClientMouseMove(buttons, x, y); },
      [this](Qt::MouseButton button, int x, int y) { ClientMouseUp(button, x, y); });
  CreateControls();
  CreatePlayer();
  setWindowIcon(QIcon(QStringLiteral(":/icons/contournav.svg")));
  // The whole panel and a strip of the map stay in view however small the window is made.
  setMinimumSize(kMinClientWidth, kClientHeight);

  move(192, 107);
  resize(kClientWidth, kClientHeight);
}

MapEditor::~MapEditor() = default;

void MapEditor::CreateControls() {
  CreateDrawControls();
  CreateMoveControls();
  SetTabOrder();
  ConnectHandlers();
  SetModeControls();  // draw mode: the move-mode controls start disabled
  UpdateBrush();
  SetTexts();
}

void MapEditor::CreateDrawControls() {
  toolPanel_ = Place(new QGroupBox(this), "toolPanel", kClientWidth - kPanelWidth, 0, kPanelWidth,
                     kClientHeight);
  QWidget* panel = toolPanel_;
  // The panel paints its own background, so that in a window narrower than 800 px the map does not
  // show through its texts; disabled texts stay grey but readable (about 4.5 : 1 on the panel).
  toolPanel_->setAutoFillBackground(true);
  QPalette colours = toolPanel_->palette();
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    colours.setColor(QPalette::Disabled, role, kDisabledText);
  }
  toolPanel_->setPalette(colours);

  drawModeButton_ = Place(new QRadioButton(panel), "drawModeButton", 8, 24, 97, 17);
  drawModeButton_->setChecked(true);

  brushKindBox_ = Place(new QGroupBox(panel), "brushKindBox", 8, 48, 105, 49);
  wallsButton_ = Place(new QRadioButton(brushKindBox_), "wallsButton", 6, 16, 97, 15);
  spaceButton_ = Place(new QRadioButton(brushKindBox_), "spaceButton", 6, 31, 97, 15);
  spaceButton_->setChecked(true);
  auto* brushGroup = new QButtonGroup(this);
  brushGroup->addButton(wallsButton_);
  brushGroup->addButton(spaceButton_);

  brushSizeLabel_ = Place(new QLabel(panel), "brushSizeLabel", 8, 104, 105, 17);
  brushSizeBox_ = Place(new QSpinBox(panel), "brushSizeBox", 8, 120, 41 + 15, 21);
  brushSizeBox_->setRange(1, 11);
  brushSizeBox_->setSingleStep(1);
  brushSizeBox_->setValue(1);
  brushSizeBox_->setWrapping(false);
  brushSizeBox_->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);

  newMapButton_ = Place(new QPushButton(panel), "newMapButton", 8, 152, 97, 17);
  saveButton_ = Place(new QPushButton(QStringLiteral("Save (wendmap.dat)"), panel), "saveButton", 8,
                      184, 97, 17);
  loadButton_ = Place(new QPushButton(QStringLiteral("Load (wendmap.dat)"), panel), "loadButton", 8,
                      208, 97, 17);
  saveStatusLabel_ = Place(new QLabel(panel), "saveStatusLabel", 8, 232, 113, 17);
}

void MapEditor::CreateMoveControls() {
  QWidget* panel = toolPanel_;
  moveModeButton_ = Place(new QRadioButton(panel), "moveModeButton", 8, 336, 97, 17);
  // Explicit groups: auto-exclusive radio buttons would search the whole panel, the brush's radio
  // buttons included, for the one to uncheck, and could pick the wrong one.
  auto* modeGroup = new QButtonGroup(this);
  modeGroup->addButton(drawModeButton_);
  modeGroup->addButton(moveModeButton_);
  targetHintLabel_ = Place(new QLabel(panel), "targetHintLabel", 8, 360, 113, 17);
  startHintLabel_ = Place(new QLabel(panel), "startHintLabel", 8, 384, 113, 17);
  showSlicesBox_ = Place(new QCheckBox(panel), "showSlicesBox", 8, 408, 113, 17);
  reportBox_ = Place(new QCheckBox(panel), "reportBox", 8, 424, 113, 17);
  reportBox_->setChecked(true);
  analyzeBox_ = Place(new QCheckBox(panel), "analyzeBox", 8, 464, 105, 17);
  analyzeNoteLine1_ = Place(new QLabel(panel), "analyzeNoteLine1", 8, 480, 113, 17);
  analyzeNoteLine2_ = Place(new QLabel(panel), "analyzeNoteLine2", 8, 496, 113, 17);
  analyzeNoteLine3_ = Place(new QLabel(panel), "analyzeNoteLine3", 8, 512, 105, 17);
  copyLeftLabel_ =
      Place(new QLabel(QStringLiteral("(ɔ) ContourNav"), panel), "copyLeftLabel", 8, 568, 113, 17);
  copyLeftLabel_->setAlignment(Qt::AlignCenter);
  QFont bold = copyLeftLabel_->font();
  bold.setBold(true);
  copyLeftLabel_->setFont(bold);
}

void MapEditor::SetTexts() {
  setWindowTitle(Title());
  toolPanel_->setTitle(tr("Что делаем:"));
  drawModeButton_->setText(tr("Рисуем"));
  brushKindBox_->setTitle(tr("А что рисуем-то?"));
  wallsButton_->setText(tr("Стены"));
  spaceButton_->setText(tr("Пространство"));
  brushSizeLabel_->setText(tr("Размер кисти:"));
  newMapButton_->setText(tr("Новая карта"));
  moveModeButton_->setText(tr("Ходим"));
  targetHintLabel_->setText(tr("ПКМ = цель"));
  showSlicesBox_->setText(tr("Показ. срезы"));
  reportBox_->setText(tr("Комментарий"));
  analyzeBox_->setText(tr("Анализ?"));
  analyzeNoteLine1_->setText(tr("(т. е. никуда не ходим,"));
  analyzeNoteLine2_->setText(tr("просто анализируем"));
  analyzeNoteLine3_->setText(tr("кликнутое место)"));
  startHintLabel_->setText(StartHintText());
  saveStatusLabel_->setText(savedTold_ ? SavedText() : QString());
  undoAction_->setText(tr("Отменить"));
  redoAction_->setText(tr("Повторить"));
  if (playerAction_ != nullptr) playerAction_->setText(PlayerTitle());
}

void MapEditor::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) SetTexts();
  QWidget::changeEvent(event);
}

QString MapEditor::Title() {
  return tr(
      "Демонстрация нового прогрессивного алгоритма нафигации, фаза I "
      "(односвязность области перемещения)");
}

void MapEditor::SetTabOrder() {
  QWidget::setTabOrder(view_, drawModeButton_);
  QWidget::setTabOrder(drawModeButton_, moveModeButton_);
  QWidget::setTabOrder(moveModeButton_, wallsButton_);
  QWidget::setTabOrder(wallsButton_, spaceButton_);
  QWidget::setTabOrder(spaceButton_, brushSizeBox_);
  QWidget::setTabOrder(brushSizeBox_, newMapButton_);
  QWidget::setTabOrder(newMapButton_, saveButton_);
  QWidget::setTabOrder(saveButton_, loadButton_);
  QWidget::setTabOrder(loadButton_, analyzeBox_);
  QWidget::setTabOrder(analyzeBox_, showSlicesBox_);
  QWidget::setTabOrder(showSlicesBox_, reportBox_);
}

void MapEditor::ConnectHandlers() {
  // Both radio buttons share one handler, run when either of them becomes checked.
  connect(drawModeButton_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) MoveModeClick();
  });
  connect(moveModeButton_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) MoveModeClick();
  });
  connect(wallsButton_, &QRadioButton::toggled, this, &MapEditor::UpdateBrush);
  connect(brushSizeBox_, &QSpinBox::valueChanged, this, &MapEditor::UpdateBrush);
  connect(newMapButton_, &QPushButton::clicked, this, &MapEditor::NewMapClick);
  connect(saveButton_, &QPushButton::clicked, this, &MapEditor::SaveRequested);
  connect(loadButton_, &QPushButton::clicked, this, &MapEditor::LoadRequested);
  connect(analyzeBox_, &QCheckBox::toggled, this, &MapEditor::AnalyzeClick);
  connect(showSlicesBox_, &QCheckBox::toggled, this, &MapEditor::ShowSlicesClick);
  connect(reportBox_, &QCheckBox::toggled, this, &MapEditor::ReportClick);

  // The platform's undo and redo keys, and Ctrl+Y for redo everywhere.
  undoAction_ = new QAction(this);
  undoAction_->setObjectName(QStringLiteral("UndoAction"));
  undoAction_->setShortcuts(QKeySequence::Undo);
  connect(undoAction_, &QAction::triggered, this, &MapEditor::UndoClick);
  redoAction_ = new QAction(this);
  redoAction_->setObjectName(QStringLiteral("RedoAction"));
  QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
  for (const QKeySequence& key :
       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
    if (!redoKeys.contains(key)) redoKeys.append(key);
  }
  redoAction_->setShortcuts(redoKeys);
  connect(redoAction_, &QAction::triggered, this, &MapEditor::RedoClick);
  addActions({undoAction_, redoAction_});
  // The brush size edit would take these keys for its own text undo: they stay the map's.
  brushSizeBox_->installEventFilter(this);
  brushSizeBox_->findChild<QLineEdit*>()->installEventFilter(this);
}

bool MapEditor::eventFilter(QObject* watched, QEvent* event) {
  if (FilterPlayerEvent(watched, event)) return true;
  if (FilterMapKeys(watched, event)) return true;
  if (event->type() == QEvent::ShortcutOverride) {
    // Left unaccepted, the key goes to the window's shortcuts instead of the focused edit.
    const QKeySequence key(static_cast<QKeyEvent*>(event)->keyCombination());
    if (undoAction_->shortcuts().contains(key) || redoAction_->shortcuts().contains(key)) {
      event->ignore();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void MapEditor::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  view_->setGeometry(rect());
  toolPanel_->setGeometry(width() - kPanelWidth, 0, kPanelWidth, height());
}

void MapEditor::RepaintMap() {
  session_->Repaint();
  ShowChanges();
}

void MapEditor::ClientMouseDown(Qt::MouseButton button, int x, int y) {
  const PressResult result = session_->Press(ToMouseButton(button), x, y);
  if (result.What == PressResult::Kind::Nothing) return;
  // The cursor follows the mouse to the cell it pressed on.
  ShowCursor();
  cursor_->MoveTo((x - MapOrigin) / CellPx, (y - MapOrigin) / CellPx);
  ShowCursor();
  TellPress(result);
}

void MapEditor::TellPress(const PressResult& result) {
  if (result.What == PressResult::Kind::Nothing) return;
  ShowChanges();
  if (result.What == PressResult::Kind::Analysed) {
    shownAngle_ = result.Angle;
    startHintLabel_->setText(StartHintText());
  } else if (result.What == PressResult::Kind::Walked) {
    ReportRoute(result.Route);
  }
}

void MapEditor::ClientMouseMove(Qt::MouseButtons buttons, int x, int y) {
  if (!session_->Painting()) return;
  session_->Move(buttons.testFlag(Qt::LeftButton), x, y);
  ShowChanges();
}

void MapEditor::ClientMouseUp(Qt::MouseButton /*button*/, int /*x*/, int /*y*/) {
  session_->Release();
  ShowDocument();  // the stroke is an edit now
}

void MapEditor::ReportRoute(const RouteResult& route) {
  if (!session_->ShowReport()) return;
  const RouteReport outcome = ReportOf(route);
  QString report = OutcomeWords(RouteReportText(outcome));
  if (outcome == RouteReport::Found) report = report.arg(route.Steps);
  dialogs_->Tell(this, report, OutcomeWords(RouteReportCaption()));
}

void MapEditor::NewMapClick() {
  if (session_->NewMap()) ShowChanges();
}

void MapEditor::UndoClick() {
  if (session_->Undo()) ShowChanges();
}

void MapEditor::RedoClick() {
  if (session_->Redo()) ShowChanges();
}

void MapEditor::MoveModeClick() {
  if (session_->DrawMode() && moveModeButton_->isChecked()) {
    const MoveModeResult result = session_->EnterMoveMode();
    const QString said = OutcomeWords(ConnectivityText(result.Check));
    if (result.Check == Connectivity::Passes) {
      // The picture on screen stays as it was while the box is open; the boundary shows after it.
      dialogs_->Tell(this, said.arg(result.ContourLength), OutcomeWords(PrecalculatedCaption()));
    } else {
      // A map that is not simply connected shows its flood marks while the box is open.
      ShowChanges();
      dialogs_->Tell(this,
                     result.Check == Connectivity::AllWalls
                         ? said
                         : said + QStringLiteral("\n\n") + OutcomeWords(NotSimplyConnectedHelp()),
                     FileErrorCaption());
      // Back to draw mode without raising this handler again; the steps below finish the run.
      const QSignalBlocker blockDraw(drawModeButton_);
      const QSignalBlocker blockMove(moveModeButton_);
      drawModeButton_->setChecked(true);
    }
  }
  // Leaving move mode, or the end of a refusal: a redraw, or the flood marks kept and outlined.
  if (drawModeButton_->isChecked()) session_->EnterDrawMode();
  SetModeControls();
  ShowChanges();
}

void MapEditor::SetModeControls() {
  for (QWidget* w : std::initializer_list<QWidget*>{brushKindBox_, brushSizeLabel_, brushSizeBox_,
                                                    newMapButton_, loadButton_}) {
    w->setEnabled(session_->DrawMode());
  }
  for (QWidget* w : std::initializer_list<QWidget*>{
           targetHintLabel_, startHintLabel_, showSlicesBox_, reportBox_, analyzeBox_,
           analyzeNoteLine1_, analyzeNoteLine2_, analyzeNoteLine3_}) {
    w->setEnabled(!session_->DrawMode());
  }
  ShowDocument();
  emit ModeChanged(session_->DrawMode());
}

void MapEditor::AnalyzeClick() {
  session_->SetAnalyzeMode(analyzeBox_->isChecked());
  shownAngle_.reset();
  startHintLabel_->setText(StartHintText());
}

QString MapEditor::StartHintText() const {
  if (shownAngle_) {
    return *shownAngle_ ? tr("Угол: %1/65535").arg(**shownAngle_) : tr("Угол неопределим");
  }
  return session_->AnalyzeMode() ? tr("ЛКМ = анализ места") : tr("ЛКМ = старт");
}

void MapEditor::ShowSlicesClick() {
  session_->SetShowSlices(showSlicesBox_->isChecked());
}

void MapEditor::ReportClick() {
  session_->SetShowReport(reportBox_->isChecked());
}

void MapEditor::UpdateBrush() {
  session_->SetBrush(brushSizeBox_->value(), wallsButton_->isChecked());
}

}  // namespace contournav
