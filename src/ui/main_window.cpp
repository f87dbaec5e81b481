#include "ui/main_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "ui/dialogs.h"
#include "ui/file_messages.h"
#include "ui/map_view.h"

namespace contournav {

namespace {

// Room a push button keeps around its text [Units: px].
constexpr int kButtonTextMargin = 8;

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

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      session_(std::make_unique<EditingSession>(ToTColor(palette().color(QPalette::Window)))),
      dialogs_(&StandardDialogs::Instance()),
      saved_(std::make_unique<SavedMap>()) {
  setObjectName(QStringLiteral("Form1"));
  // Small (11 px high) and condensed, so every text fits its control's fixed size.
  QFont panelFont = font();
  panelFont.setPixelSize(11);
  panelFont.setStretch(QFont::Condensed);
  setFont(panelFont);

  view_ = new MapView(session_->Image(), this);
  view_->setObjectName(QStringLiteral("MapView"));
  // A click on the map takes the keyboard focus from the brush size edit, so that the undo keys
  // that follow a stroke reach the window instead of the edit's own undo.
  view_->setFocusPolicy(Qt::ClickFocus);
  view_->SetMouseHandlers(
      [this](Qt::MouseButton button, int x, int y) { FormMouseDown(button, x, y); },
      [this](Qt::MouseButtons buttons, int x, int y) { FormMouseMove(buttons, x, y); },
      [this](Qt::MouseButton button, int x, int y) { FormMouseUp(button, x, y); });
  CreateControls();
  MarkSaved();
  CreatePlayer();
  setWindowIcon(QIcon(QStringLiteral(":/icons/contournav.svg")));
  // The whole panel and a strip of the map stay in view however small the window is made.
  setMinimumSize(kMinClientWidth, kClientHeight);

  move(192, 107);
  resize(kClientWidth, kClientHeight);
}

TForm1::~TForm1() = default;

void TForm1::CreateControls() {
  CreateDrawControls();
  CreateMoveControls();
  SetTabOrder();
  ConnectHandlers();
  SetModeControls();  // draw mode: the move-mode controls start disabled
  UpdateBrush();
  SetTexts();
}

void TForm1::CreateDrawControls() {
  GB_Tools = Place(new QGroupBox(this), "GB_Tools", kClientWidth - kPanelWidth, 0, kPanelWidth,
                   kClientHeight);
  QWidget* panel = GB_Tools;
  // The panel paints its own background, so that in a window narrower than 800 px the map does not
  // show through its texts; disabled texts stay grey but readable (about 4.5 : 1 on the panel).
  GB_Tools->setAutoFillBackground(true);
  QPalette colours = GB_Tools->palette();
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    colours.setColor(QPalette::Disabled, role, kDisabledText);
  }
  GB_Tools->setPalette(colours);

  RB_ModeDraw = Place(new QRadioButton(panel), "RB_ModeDraw", 8, 24, 97, 17);
  RB_ModeDraw->setChecked(true);

  RG_WallOrSpace = Place(new QGroupBox(panel), "RG_WallOrSpace", 8, 48, 105, 49);
  RG_Walls = Place(new QRadioButton(RG_WallOrSpace), "RG_Walls", 6, 16, 97, 15);
  RG_Space = Place(new QRadioButton(RG_WallOrSpace), "RG_Space", 6, 31, 97, 15);
  RG_Space->setChecked(true);
  auto* brushGroup = new QButtonGroup(this);
  brushGroup->addButton(RG_Walls);
  brushGroup->addButton(RG_Space);

  L_BrushSize = Place(new QLabel(panel), "L_BrushSize", 8, 104, 105, 17);
  E_BrushSize = Place(new QSpinBox(panel), "E_BrushSize", 8, 120, 41 + 15, 21);
  E_BrushSize->setRange(1, 11);
  E_BrushSize->setSingleStep(1);
  E_BrushSize->setValue(1);
  E_BrushSize->setWrapping(false);
  E_BrushSize->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);

  B_ClearMap = Place(new QPushButton(panel), "B_ClearMap", 8, 152, 97, 17);
  B_Save =
      Place(new QPushButton(QStringLiteral("Save (wendmap.dat)"), panel), "B_Save", 8, 184, 97, 17);
  B_Load =
      Place(new QPushButton(QStringLiteral("Load (wendmap.dat)"), panel), "B_Load", 8, 208, 97, 17);
}

void TForm1::CreateMoveControls() {
  QWidget* panel = GB_Tools;
  RB_ModeMove = Place(new QRadioButton(panel), "RB_ModeMove", 8, 336, 97, 17);
  // Explicit groups: auto-exclusive radio buttons would search the whole panel, the brush's radio
  // buttons included, for the one to uncheck, and could pick the wrong one.
  auto* modeGroup = new QButtonGroup(this);
  modeGroup->addButton(RB_ModeDraw);
  modeGroup->addButton(RB_ModeMove);
  Label1 = Place(new QLabel(panel), "Label1", 8, 360, 113, 17);
  L_LKM = Place(new QLabel(panel), "L_LKM", 8, 384, 113, 17);
  CB_DrawSrez = Place(new QCheckBox(panel), "CB_DrawSrez", 8, 408, 113, 17);
  CB_Report = Place(new QCheckBox(panel), "CB_Report", 8, 424, 113, 17);
  CB_Report->setChecked(true);
  CB_Analyze = Place(new QCheckBox(panel), "CB_Analyze", 8, 464, 105, 17);
  Label2 = Place(new QLabel(panel), "Label2", 8, 480, 113, 17);
  Label3 = Place(new QLabel(panel), "Label3", 8, 496, 113, 17);
  Label4 = Place(new QLabel(panel), "Label4", 8, 512, 105, 17);
  L_CopyLeft =
      Place(new QLabel(QStringLiteral("(ɔ) ContourNav"), panel), "L_CopyLeft", 8, 568, 113, 17);
  L_CopyLeft->setAlignment(Qt::AlignCenter);
  QFont bold = L_CopyLeft->font();
  bold.setBold(true);
  L_CopyLeft->setFont(bold);
}

void TForm1::SetTexts() {
  setWindowTitle(Title());
  GB_Tools->setTitle(tr("Что делаем:"));
  RB_ModeDraw->setText(tr("Рисуем"));
  RG_WallOrSpace->setTitle(tr("А что рисуем-то?"));
  RG_Walls->setText(tr("Стены"));
  RG_Space->setText(tr("Пространство"));
  L_BrushSize->setText(tr("Размер кисти:"));
  B_ClearMap->setText(tr("Новая карта"));
  RB_ModeMove->setText(tr("Ходим"));
  Label1->setText(tr("ПКМ = цель"));
  CB_DrawSrez->setText(tr("Показ. срезы"));
  CB_Report->setText(tr("Комментарий"));
  CB_Analyze->setText(tr("Анализ?"));
  Label2->setText(tr("(т. е. никуда не ходим,"));
  Label3->setText(tr("просто анализируем"));
  Label4->setText(tr("кликнутое место)"));
  L_LKM->setText(session_->AnalyzeMode() ? tr("ЛКМ = анализ места") : tr("ЛКМ = старт"));
  undoAction_->setText(tr("Отменить"));
  redoAction_->setText(tr("Повторить"));
  if (playerAction_ != nullptr) playerAction_->setText(PlayerTitle());
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) SetTexts();
  QWidget::changeEvent(event);
}

QString TForm1::Title() {
  return tr(
      "Демонстрация нового прогрессивного алгоритма нафигации, фаза I "
      "(односвязность области перемещения)");
}

void TForm1::SetTabOrder() {
  QWidget::setTabOrder(RB_ModeDraw, RB_ModeMove);
  QWidget::setTabOrder(RB_ModeMove, RG_Walls);
  QWidget::setTabOrder(RG_Walls, RG_Space);
  QWidget::setTabOrder(RG_Space, E_BrushSize);
  QWidget::setTabOrder(E_BrushSize, B_ClearMap);
  QWidget::setTabOrder(B_ClearMap, B_Save);
  QWidget::setTabOrder(B_Save, B_Load);
  QWidget::setTabOrder(B_Load, CB_Analyze);
  QWidget::setTabOrder(CB_Analyze, CB_DrawSrez);
  QWidget::setTabOrder(CB_DrawSrez, CB_Report);
}

void TForm1::ConnectHandlers() {
  // Both radio buttons share one handler, run when either of them becomes checked.
  connect(RB_ModeDraw, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RB_ModeMoveClick();
  });
  connect(RB_ModeMove, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RB_ModeMoveClick();
  });
  connect(RG_Walls, &QRadioButton::toggled, this, &TForm1::UpdateBrush);
  connect(E_BrushSize, &QSpinBox::valueChanged, this, &TForm1::UpdateBrush);
  connect(B_ClearMap, &QPushButton::clicked, this, &TForm1::B_ClearMapClick);
  connect(B_Save, &QPushButton::clicked, this, &TForm1::B_SaveClick);
  connect(B_Load, &QPushButton::clicked, this, &TForm1::B_LoadClick);
  connect(CB_Analyze, &QCheckBox::toggled, this, &TForm1::CB_AnalyzeClick);
  connect(CB_DrawSrez, &QCheckBox::toggled, this, &TForm1::CB_DrawSrezClick);
  connect(CB_Report, &QCheckBox::toggled, this, &TForm1::CB_ReportClick);

  // The platform's undo and redo keys, and Ctrl+Y for redo everywhere.
  undoAction_ = new QAction(this);
  undoAction_->setObjectName(QStringLiteral("UndoAction"));
  undoAction_->setShortcuts(QKeySequence::Undo);
  connect(undoAction_, &QAction::triggered, this, &TForm1::UndoClick);
  redoAction_ = new QAction(this);
  redoAction_->setObjectName(QStringLiteral("RedoAction"));
  QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
  for (const QKeySequence& key :
       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
    if (!redoKeys.contains(key)) redoKeys.append(key);
  }
  redoAction_->setShortcuts(redoKeys);
  connect(redoAction_, &QAction::triggered, this, &TForm1::RedoClick);
  addActions({undoAction_, redoAction_});
  // The brush size edit would take these keys for its own text undo: they stay the map's.
  E_BrushSize->installEventFilter(this);
  E_BrushSize->findChild<QLineEdit*>()->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (FilterPlayerEvent(watched, event)) return true;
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

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  view_->setGeometry(rect());
  GB_Tools->setGeometry(width() - kPanelWidth, 0, kPanelWidth, height());
}

void TForm1::ShowMessage(const QString& text, const QString& caption) {
  dialogs_->Tell(this, text, caption);
}

bool TForm1::AskQuestion(const QString& text, const QString& caption, const QString& yes,
                         const QString& no) {
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, this);
  QPushButton* yesButton = box.addButton(yes, QMessageBox::AcceptRole);
  box.setDefaultButton(box.addButton(no, QMessageBox::RejectRole));
  box.exec();
  return box.clickedButton() == yesButton;
}

void TForm1::FormPaint() {
  session_->Repaint();
  ShowChanges();
}

void TForm1::FormMouseDown(Qt::MouseButton button, int x, int y) {
  const PressResult result = session_->Press(ToMouseButton(button), x, y);
  if (result.What == PressResult::Kind::Nothing) return;
  ShowChanges();
  if (result.What == PressResult::Kind::Analysed) {
    L_LKM->setText(result.Angle ? tr("Угол: %1/65535").arg(*result.Angle) : tr("Угол неопределим"));
  } else if (result.What == PressResult::Kind::Walked) {
    ReportRoute(result.Route);
  }
}

void TForm1::FormMouseMove(Qt::MouseButtons buttons, int x, int y) {
  if (!session_->Painting()) return;
  session_->Move(buttons.testFlag(Qt::LeftButton), x, y);
  ShowChanges();
}

void TForm1::FormMouseUp(Qt::MouseButton /*button*/, int /*x*/, int /*y*/) {
  session_->Release();
}

void TForm1::ReportRoute(const RouteResult& route) {
  if (!session_->ShowReport()) return;
  QString report;
  switch (ReportOf(route)) {
    case RouteReport::Found:
      report = tr("Нашёл дорогу! Длина = %1 пикселей").arg(route.Steps);
      break;
    case RouteReport::NoRoad:
      report = tr("Не вижу дороги, товарисч...");
      break;
    case RouteReport::GaveUp:
      report = tr("Дорога есть, но не нашёл. Сдаюсь! :(");
      break;
  }
  ShowMessage(report, tr("Комментарий (уберите галочку, шоб не выскакивал)"));
}

void TForm1::B_ClearMapClick() {
  if (session_->NewMap()) ShowChanges();
}

void TForm1::B_SaveClick() {
  SaveMap(/*tellSaved=*/true);
}

bool TForm1::SaveMap(bool tellSaved) {
  // A file that is there but is no map may hold the user's work: replaced only when they say so.
  const LoadOutcome there = InspectMapFile(session_->MapFile());
  if (IsForeignFile(there) &&
      !AskQuestion(ReplaceQuestionText(there, MapFilePath()), ReplaceQuestionCaption(),
                   ReplaceAnswer(), KeepAnswer())) {
    return false;
  }
  return TellSave(session_->Save(), MapFilePath(), tellSaved);
}

bool TForm1::TellSave(const SaveOutcome& saved, const QString& path, bool tellSaved) {
  if (saved == SaveResult::Saved) {
    MarkSaved();
    if (tellSaved) ShowMessage(SavedText(), SavedCaption());
    return true;
  }
  ShowMessage(SaveFailureText(saved, path), FileErrorCaption());
  return false;
}

void TForm1::B_LoadClick() {
  if (!session_->DrawMode() || !SettleUnsavedWork()) return;
  TellLoad(session_->Load(), MapFilePath());
}

bool TForm1::ReplaceMap(const GridMap& map) {
  if (!session_->LoadImage(EncodeMapImage(map))) return false;
  ShowChanges();
  return true;
}

bool TForm1::HasUnsavedWork() const {
  const GridMap& map = session_->Map();
  return std::memcmp(saved_->cells, map.Map, sizeof saved_->cells) != 0 ||
         saved_->targetX != map.TargetX || saved_->targetY != map.TargetY;
}

void TForm1::MarkSaved() {
  const GridMap& map = session_->Map();
  std::memcpy(saved_->cells, map.Map, sizeof saved_->cells);
  saved_->targetX = map.TargetX;
  saved_->targetY = map.TargetY;
}

bool TForm1::SettleUnsavedWork() {
  if (!HasUnsavedWork()) return true;
  switch (dialogs_->AskUnsaved(
      this, tr("На карте есть несохранённые изменения. Сохранить их в %1?").arg(MapFilePath()),
      tr("Несохранённые изменения"))) {
    case UnsavedAnswer::Save:
      return SaveMap(/*tellSaved=*/false);
    case UnsavedAnswer::Discard:
      return true;
    case UnsavedAnswer::Cancel:
      break;
  }
  return false;
}

void TForm1::TellLoad(std::optional<LoadOutcome> result, const QString& path) {
  if (!result) return;
  if (*result == LoadResult::Loaded) {
    MarkSaved();
    ShowChanges();
  } else {
    ShowMessage(LoadFailureText(*result, path), FileErrorCaption());
  }
}

QString TForm1::MapFileName() const {
  return QFile::decodeName(session_->MapFile().filename().native().c_str());
}

QString TForm1::MapFilePath() const {
  return QFile::decodeName(session_->MapFile().native().c_str());
}

bool TForm1::OpenMapFile(const QString& path) {
  const std::filesystem::path file(QFile::encodeName(path).toStdString());
  // A folder is never the map file: Save and Load keep the file they had.
  if (const LoadOutcome there = InspectMapFile(file); there.Problem == FileProblem::IsFolder) {
    TellLoad(there, path);
    return false;
  }
  const std::optional<LoadOutcome> result = session_->Open(file);
  ShowMapFileName();
  // A file not there yet starts from the map as it is: nothing of it is in that file.
  if (!result) MarkSaved();
  TellLoad(result, path);
  return !result || *result == LoadResult::Loaded;
}

bool TForm1::SaveMapAs(const QString& path) {
  const std::filesystem::path file(QFile::encodeName(path).toStdString());
  const SaveOutcome saved = session_->SaveAs(file);
  // A failure names the file that could not be written; the map file stays the one it was.
  if (!TellSave(saved, path, /*tellSaved=*/true)) return false;
  ShowMapFileName();
  return true;
}

void TForm1::ShowMapFileName() {
  // "Save (name)" and "Load (name)", the name shortened in the middle to fit its button.
  const QString name = MapFileName();
  for (const auto& [button, verb] :
       {std::pair{B_Save, QStringLiteral("Save")}, std::pair{B_Load, QStringLiteral("Load")}}) {
    const QFontMetrics metrics(button->font());
    const int room = button->width() - kButtonTextMargin -
                     metrics.horizontalAdvance(QStringLiteral("%1 ()").arg(verb));
    button->setText(
        QStringLiteral("%1 (%2)").arg(verb, metrics.elidedText(name, Qt::ElideMiddle, room)));
  }
}

void TForm1::UndoClick() {
  if (session_->Undo()) ShowChanges();
}

void TForm1::RedoClick() {
  if (session_->Redo()) ShowChanges();
}

void TForm1::RB_ModeMoveClick() {
  if (session_->DrawMode() && RB_ModeMove->isChecked()) {
    const MoveModeResult result = session_->EnterMoveMode();
    if (result.Check == Connectivity::Passes) {
      // The picture on screen stays as it was while the box is open; the boundary shows after it.
      ShowMessage(tr("Длина контура: %1").arg(result.ContourLength), tr("Предрасчёты сделаны!"));
    } else {
      // A map that is not simply connected shows its flood marks while the box is open.
      ShowChanges();
      ShowMessage(result.Check == Connectivity::AllWalls
                      ? tr("Сплошные стены, нет пустого пространства!")
                      : tr("Пустое пространство не односвязно!"),
                  QStringLiteral("Error"));
      // Back to draw mode without raising this handler again; the steps below finish the run.
      const QSignalBlocker blockDraw(RB_ModeDraw);
      const QSignalBlocker blockMove(RB_ModeMove);
      RB_ModeDraw->setChecked(true);
    }
  }
  // Leaving move mode, or the end of a refusal: the redraw removes the flood marks.
  if (RB_ModeDraw->isChecked()) session_->EnterDrawMode();
  SetModeControls();
  ShowChanges();
}

void TForm1::SetModeControls() {
  for (QWidget* w : std::initializer_list<QWidget*>{RG_WallOrSpace, L_BrushSize, E_BrushSize,
                                                    B_ClearMap, B_Load}) {
    w->setEnabled(session_->DrawMode());
  }
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, L_LKM, CB_DrawSrez, CB_Report,
                                                    CB_Analyze, Label2, Label3, Label4}) {
    w->setEnabled(!session_->DrawMode());
  }
  undoAction_->setEnabled(session_->DrawMode());
  redoAction_->setEnabled(session_->DrawMode());
  emit ModeChanged(session_->DrawMode());
}

void TForm1::CB_AnalyzeClick() {
  session_->SetAnalyzeMode(CB_Analyze->isChecked());
  L_LKM->setText(session_->AnalyzeMode() ? tr("ЛКМ = анализ места") : tr("ЛКМ = старт"));
}

void TForm1::CB_DrawSrezClick() {
  session_->SetShowSlices(CB_DrawSrez->isChecked());
}

void TForm1::CB_ReportClick() {
  session_->SetShowReport(CB_Report->isChecked());
}

void TForm1::UpdateBrush() {
  session_->SetBrush(E_BrushSize->value(), RG_Walls->isChecked());
}

}  // namespace contournav
