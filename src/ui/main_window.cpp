/*
 * Builds the main window's frame around the map editor and links the two. Menus and actions are
 * first created without text; SetTexts then fills them, and does so again on each language change.
 * Document entries forward to DocumentCommands, while signals from the editor and the commands
 * update the title, the enabled entries and the recent list. The settings carry the language, the
 * geometry and the names of open docks from one run to the next: closeEvent writes the last two,
 * and the constructor restores them once the menus and the player's dock exist.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSettings>

#include "ui/dialogs.h"
#include "ui/document_commands.h"
#include "ui/language.h"
#include "ui/map_editor.h"
#include "ui/recent_files.h"
#include "ui/route_player_panel.h"
#include "ui/settings_keys.h"

namespace contournav {

// Members are initialised in the order they are declared, so editor_ is ready when
// DocumentCommands takes a reference to it, and settings_ before the body reads it. In the body,
// CreateMenus must precede SetTexts and UpdateModeActions, which use the menu and action pointers
// unchecked. The player's dock comes before RestoreGeometry, as docks take part of the room on the
// screen.
MainWindow::MainWindow(MapEditor* client, QWidget* parent)
    : QMainWindow(parent),
      editor_(client ? client : new MapEditor),
      commands_(new DocumentCommands(*editor_, this)),
      settings_(OpenSettings()) {
  setObjectName(QStringLiteral("MainWindow"));
  setWindowIcon(editor_->windowIcon());
  setCentralWidget(CreateClientArea());
  setAcceptDrops(true);
  CreateMenus();
  SetTexts();
  connect(editor_, &MapEditor::ModeChanged, this, &MainWindow::UpdateModeActions);
  connect(editor_, &MapEditor::DocumentChanged, this, &MainWindow::UpdateTitle);
  connect(commands_, &DocumentCommands::RecentChanged, this, &MainWindow::UpdateRecentMenu);
  UpdateModeActions(true);
  CreatePlayerDock();
  RestoreGeometry();
}

// The docks are children, deleted by the base class's destructor after the MainWindow part is
// gone. Without the disconnect, hiding them could call SettleLater on a window already half
// destroyed.
MainWindow::~MainWindow() {
  // Docks hide while the frame is taken apart: their size no longer matters.
  for (QDockWidget* dock : findChildren<QDockWidget*>()) dock->disconnect(this);
}

// The order of creation is the order in the menu bar: File, Edit, View, Help. Undo and Redo are
// the editor's own QAction objects, so their texts and enabled state are the editor's business and
// SetTexts leaves them out.
void MainWindow::CreateMenus() {
  CreateFileMenu();
  editMenu_ = menuBar()->addMenu(QString());
  editMenu_->setObjectName(QStringLiteral("EditMenu"));
  editMenu_->addAction(editor_->UndoAction());
  editMenu_->addAction(editor_->RedoAction());
  CreateViewAndHelpMenus();
}

void MainWindow::CreateFileMenu() {
  fileMenu_ = menuBar()->addMenu(QString());
  fileMenu_->setObjectName(QStringLiteral("FileMenu"));
  // Makes an action without text, which SetTexts supplies. An empty key means no shortcut;
  // `handler` may be a lambda or a member function of the window, as for Quit.
  const auto add = [this](QMenu* menu, const char* name, const QKeySequence& key, auto handler) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) action->setShortcut(key);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  newAction_ = add(fileMenu_, "NewAction", QKeySequence::New, [this] { commands_->NewDocument(); });
  openAction_ =
      add(fileMenu_, "OpenAction", QKeySequence::Open, [this] { commands_->OpenClick(); });
  recentMenu_ = fileMenu_->addMenu(QString());
  recentMenu_->setObjectName(QStringLiteral("RecentMenu"));
  // Owned by the window and not by recentMenu_, so clearing that menu does not delete it.
  clearRecentAction_ = new QAction(this);
  clearRecentAction_->setObjectName(QStringLiteral("ClearRecentAction"));
  connect(clearRecentAction_, &QAction::triggered, commands_, &DocumentCommands::ClearRecent);
  UpdateRecentMenu();
  fileMenu_->addSeparator();
  saveAction_ = add(fileMenu_, "SaveAction", QKeySequence(Qt::CTRL | Qt::Key_S),
                    [this] { commands_->Save(); });
  saveAsAction_ = add(fileMenu_, "SaveAsAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                      [this] { commands_->SaveAsDialog(); });
  fileMenu_->addSeparator();
  importAction_ = add(fileMenu_, "ImportAction", {}, [this] { commands_->ImportClick(); });
  CreateExamplesMenu();
  exportMenu_ = fileMenu_->addMenu(QString());
  exportMenu_->setObjectName(QStringLiteral("ExportMenu"));
  exportMapAction_ =
      add(exportMenu_, "ExportMapAction", {}, [this] { ExportClick(PictureArea::Map); });
  exportClientAction_ =
      add(exportMenu_, "ExportClientAction", {}, [this] { ExportClick(PictureArea::ClientArea); });
  fileMenu_->addSeparator();
  // Quit closes the window like its close button, so it passes through closeEvent and the question
  // about unsaved work.
  quitAction_ = add(fileMenu_, "QuitAction", QKeySequence(Qt::CTRL | Qt::Key_Q), &QWidget::close);
  // The role tells macOS which entry belongs in the application menu; Qt's guess from the text
  // would not work for Russian words.
  quitAction_->setMenuRole(QAction::QuitRole);
}

void MainWindow::CreateViewAndHelpMenus() {
  viewMenu_ = menuBar()->addMenu(QString());
  viewMenu_->setObjectName(QStringLiteral("ViewMenu"));
  // Stands before the language menu, so entries that AddViewAction inserts in front of it stay
  // above Language, in the order they were added.
  viewPanelsEnd_ = viewMenu_->addSeparator();
  languageMenu_ = viewMenu_->addMenu(QString());
  languageMenu_->setObjectName(QStringLiteral("LanguageMenu"));
  // A group is exclusive by default: ticking one language unticks the other.
  auto* languages = new QActionGroup(this);
  for (const auto& [action, language, name] :
       {std::tuple{&russianAction_, kRussian, "RussianAction"},
        std::tuple{&englishAction_, kEnglish, "EnglishAction"}}) {
    *action = languageMenu_->addAction(QString());
    (*action)->setObjectName(QString::fromLatin1(name));
    (*action)->setCheckable(true);
    (*action)->setChecked(CurrentLanguage() == language);
    languages->addAction(*action);
    // `lang` is a copy of the string, because the tuples are gone once the loop ends while the
    // handler lives on.
    connect(*action, &QAction::triggered, this, [this, lang = language] { LanguageClick(lang); });
  }

  helpMenu_ = menuBar()->addMenu(QString());
  helpMenu_->setObjectName(QStringLiteral("HelpMenu"));
  mouseAndKeysAction_ = helpMenu_->addAction(QString());
  mouseAndKeysAction_->setObjectName(QStringLiteral("MouseAndKeysAction"));
  mouseAndKeysAction_->setShortcut(QKeySequence::HelpContents);  // F1
  connect(mouseAndKeysAction_, &QAction::triggered, this, &MainWindow::MouseAndKeysClick);
  firstStepsAction_ = helpMenu_->addAction(QString());
  firstStepsAction_->setObjectName(QStringLiteral("FirstStepsAction"));
  connect(firstStepsAction_, &QAction::triggered, this, &MainWindow::FirstStepsClick);
  aboutAction_ = helpMenu_->addAction(QString());
  aboutAction_->setObjectName(QStringLiteral("AboutAction"));
  aboutAction_->setMenuRole(QAction::AboutRole);
  connect(aboutAction_, &QAction::triggered, this, &MainWindow::AboutClick);
}

// The title is set first because Qt warns when a window is marked modified while its title has no
// "[*]". Both names go into one arg() call, so a "%2" in a document's name is left as it is.
void MainWindow::UpdateTitle() {
  // The name of a document as desktop editors show it; "[*]" is where Qt puts the unsaved mark.
  setWindowTitle(QStringLiteral("%1[*] — %2").arg(editor_->DocumentName(), MapEditor::Title()));
  setWindowModified(editor_->HasUnsavedWork());
}

// Runs from the constructor and on each LanguageChange. An entry added to the frame's menus needs
// its text here, or it stays blank.
void MainWindow::SetTexts() {
  UpdateTitle();
  fileMenu_->setTitle(tr("&Файл"));
  newAction_->setText(tr("&Создать"));
  openAction_->setText(tr("&Открыть…"));
  recentMenu_->setTitle(tr("&Недавние файлы"));
  clearRecentAction_->setText(tr("&Очистить список"));
  saveAction_->setText(tr("Со&хранить"));
  saveAsAction_->setText(tr("Сохранить &как…"));
  importAction_->setText(tr("&Импорт карты бенчмарка…"));
  examplesMenu_->setTitle(tr("&Примеры"));
  // Action i must belong to example i, since the name is looked up by index alone.
  for (int i = 0; i < exampleActions_.size(); ++i) exampleActions_[i]->setText(ExampleName(i));
  exportMenu_->setTitle(tr("&Экспорт картинки"));
  exportMapAction_->setText(tr("&Карта…"));
  exportClientAction_->setText(tr("&Всё окно…"));
  quitAction_->setText(tr("В&ыход"));
  editMenu_->setTitle(tr("&Правка"));
  viewMenu_->setTitle(tr("&Вид"));
  languageMenu_->setTitle(tr("&Язык"));
  russianAction_->setText(QStringLiteral("Русский"));  // each language in its own words
  englishAction_->setText(QStringLiteral("English"));
  helpMenu_->setTitle(tr("&Справка"));
  firstStepsAction_->setText(tr("&Первые шаги"));
  mouseAndKeysAction_->setText(tr("&Мышь и клавиши"));
  aboutAction_->setText(tr("&О программе ContourNav"));
  // Not found during the constructor's first call, as the dock is made later with its title
  // already set.
  if (auto* player = findChild<QDockWidget*>(QStringLiteral("PlayerDock"))) {
    player->setWindowTitle(MapEditor::PlayerTitle());
  }
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) SetTexts();
  QMainWindow::changeEvent(event);
}

// Disabling an action also turns off its shortcut, so Ctrl+N and Ctrl+O do nothing outside draw
// mode. Save, export and quit are left alone and work in both modes. Clearing the recent list also
// needs a list that is not empty.
void MainWindow::UpdateModeActions(bool drawMode) {
  // What replaces or edits the map works in draw mode only, as the panel's Load does.
  for (QAction* action : {newAction_, openAction_, importAction_}) action->setEnabled(drawMode);
  recentMenu_->setEnabled(drawMode);
  examplesMenu_->setEnabled(drawMode);
  clearRecentAction_->setEnabled(drawMode && !commands_->Recent().Paths().isEmpty());
}

void MainWindow::LanguageClick(const QString& language) {
  // InstallLanguage returns the language really installed, and that one is stored and ticked: an
  // unknown "de" ends up as "ru". It delivers the LanguageChange events before it returns, so the
  // menus are already translated at the next line.
  const QString installed = InstallLanguage(language);
  settings_->setValue(kLanguageKey, installed);
  russianAction_->setChecked(installed == kRussian);
  // Both ticks are set here because the method is public: a call that did not come from a menu
  // click must leave the right entry ticked too.
  englishAction_->setChecked(installed == kEnglish);
}

void MainWindow::CreatePlayerDock() {
  auto* dock = new QDockWidget(MapEditor::PlayerTitle(), this);
  // The name must be set before AddDock, which looks it up among the open panels; closeEvent
  // stores the same name.
  dock->setObjectName(QStringLiteral("PlayerDock"));
  RoutePlayerPanel* panel = editor_->PlayerPanel();
  // Makes the panel a plain child widget, without window flags of its own, so that it can sit
  // inside the dock.
  panel->setWindowFlags(Qt::Widget);
  dock->setWidget(panel);
  AddDock(dock);
  editor_->SetPlayerHost(dock);  // hidden: the player starts closed
  AddViewAction(editor_->PlayerAction());
  // Open again when it was open as the last window closed.
  if (settings_->value(kOpenPanelsKey).toStringList().contains(dock->objectName())) {
    // AddDock may have shown the dock already, but SetPlayerHost hides it again, so the player is
    // reopened last and through the editor.
    editor_->SetPlayerOpen(true);
  }
}

void MainWindow::AddViewAction(QAction* action) {
  viewMenu_->insertAction(viewPanelsEnd_, action);
}

void MainWindow::AddDock(QDockWidget* dock, Qt::DockWidgetArea area) {
  addDockWidget(area, dock);
  // The window grows and shrinks with the dock instead of squeezing the client area: once the
  // layout has placed the dock, the client area gets its size back.
  connect(dock, &QDockWidget::visibilityChanged, this, &MainWindow::SettleLater);
  // A dock without a name is neither stored by closeEvent nor reopened here. The signal is
  // connected before show(), so that reopening a dock also settles the layout.
  if (!dock->objectName().isEmpty() &&
      settings_->value(kOpenPanelsKey).toStringList().contains(dock->objectName())) {
    dock->show();
  }
}

// A false answer from SettleUnsavedWork keeps the window open and leaves the settings untouched.
void MainWindow::closeEvent(QCloseEvent* event) {
  if (!commands_->SettleUnsavedWork()) {
    event->ignore();
    return;
  }
  SaveGeometry();
  QStringList openPanels;
  // Read while the window is still on screen: once it has closed, isVisible() is false for its
  // docks and the list would come out empty.
  for (QDockWidget* dock : findChildren<QDockWidget*>()) {
    if (dock->isVisible() && !dock->objectName().isEmpty()) openPanels << dock->objectName();
  }
  // Written even when empty, so a panel closed in this run does not come back in the next.
  settings_->setValue(kOpenPanelsKey, openPanels);
  event->accept();
}

}  // namespace contournav
