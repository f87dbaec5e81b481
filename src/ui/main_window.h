// The program's main window: a standard frame (menu bar, docks) around the exact client area.
//
// The client area is MapEditor, the map and the tool panel, at least 800 x 590, in a scroll area
// as the central widget; the frame never draws into it and never moves its controls. The window
// never squeezes the client area: on a screen with room for it and the open docks the window
// cannot be made smaller than that, and on a smaller screen (a laptop at scale factor 1.5 or 2)
// the window fits the screen and the client area scrolls inside it. The frame owns the menus:
//   File: New (a new untitled document), Open..., Open Recent (the last ten, Clear), Save,
//         Save As..., Import benchmark map..., Examples (the example maps), Export picture (the
//         map, or the whole client area), Quit;
//   Edit: Undo, Redo (the client area's own actions and keys);
//   View: the panels beside the client area (AddViewAction), Language;
//   Help: Mouse and keys, About ContourNav.
// Entries that would do nothing in the current mode are disabled as the panel's controls are.
// The document's entries, a dropped file and the question before closing are DocumentCommands';
// whatever would replace the map first asks about unsaved work. The frame remembers in the
// settings its place and client area size (main_window_geometry.cpp), the language and which
// panels were open; every box and dialog goes through the client area's Dialogs.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QMargins>
#include <QSize>
#include <memory>

class QAction;
class QActionGroup;
class QDockWidget;
class QMenu;
class QScrollArea;
class QSettings;

namespace contournav {

class DocumentCommands;
class MapEditor;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // On the first start of the program (nothing kept in the settings says they were shown), the
  // first steps; remembered at once, so closing the box skips them for good.
  void ShowFirstStepsOnFirstStart();
  // What Export picture writes.
  enum class PictureArea { Map, ClientArea };

  // Wraps `client` (owned from here on), or a new MapEditor when it is null.
  explicit MainWindow(MapEditor* client = nullptr, QWidget* parent = nullptr);
  ~MainWindow() override;

  MapEditor& Editor() const { return *editor_; }

  QMenu* FileMenu() const { return fileMenu_; }
  QMenu* EditMenu() const { return editMenu_; }
  QMenu* ViewMenu() const { return viewMenu_; }
  QMenu* HelpMenu() const { return helpMenu_; }

  // Adds `action` to the View menu, above the language entries.
  void AddViewAction(QAction* action);
  // Puts `dock` beside the client area. While it is shown the window grows by its width, so the
  // client area keeps its size. A dock with an object name that was open when the program last
  // closed is shown again.
  void AddDock(QDockWidget* dock, Qt::DockWidgetArea area = Qt::RightDockWidgetArea);

  // Resizes the window so that the client area's scroll area is `size` [Units: px].
  void ResizeClient(QSize size);

  // New, Open, Open Recent, Save, Save As, Load, Import, the examples, a dropped file and the
  // question before closing with unsaved work.
  DocumentCommands& Commands() const { return *commands_; }
  // Writes the picture as PNG at the screen's scale. False (and told) when it cannot be written.
  bool ExportPicture(PictureArea area, const QString& path);

  // The menu entries that are the frame's own.
  void ExportClick(PictureArea area);
  void MouseAndKeysClick();
  // Help > First steps: what to do first, in four steps, in a box (the Dialogs seam).
  void FirstStepsClick();
  // The map's keys (phrases/map_keys.h) as a paragraph of the Help.
  static QString MapKeysRichText();
  void AboutClick();
  // "ru" or "en": installs the language now and keeps it in the settings.
  void LanguageClick(const QString& language);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateMenus();
  void CreateFileMenu();
  void CreateExamplesMenu();
  // The name of example `index` in the current language.
  static QString ExampleName(int index);
  void CreateViewAndHelpMenus();
  // Sets every menu text in the current language.
  void SetTexts();
  void UpdateRecentMenu();
  void UpdateModeActions(bool drawMode);
  // The title: the document's name with the unsaved mark, then the caption.
  void UpdateTitle();
  // The scroll area around editor_ that is the central widget.
  QScrollArea* CreateClientArea();
  // The kept place and client area size, when plausible; else the first place. Then on the
  // screen.
  void RestoreGeometry();
  void SaveGeometry();
  // Gives the client area's scroll area what the window's screen leaves beside the frame, the
  // menu bar and the docks, up to the whole client area. Returns the screen's available part.
  QRect FitClientAreaToScreen();
  // Keeps the window, frame included, inside the available part of its screen: the client area
  // fitted, then the window moved (and shrunk) into the screen.
  void KeepOnScreen();
  // After the layout changed (a dock shown or hidden, the window shown): once the layout has
  // placed everything, the client area gets its size back and the window stays on the screen.
  void SettleLater();
  // The frame's decorations around the window's geometry; before the window system tells them,
  // the ones the window last had.
  QMargins FrameMargins() const;
  // The route player's panel in a dock on the right, its entry in the View menu.
  void CreatePlayerDock();

  MapEditor* editor_ = nullptr;
  DocumentCommands* commands_ = nullptr;
  std::unique_ptr<QSettings> settings_;
  QMenu* fileMenu_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QMenu* exportMenu_ = nullptr;
  QMenu* examplesMenu_ = nullptr;
  QList<QAction*> exampleActions_;  // in the order of maps::kMenuExamples
  QMenu* editMenu_ = nullptr;
  QMenu* viewMenu_ = nullptr;
  QMenu* languageMenu_ = nullptr;
  QMenu* helpMenu_ = nullptr;
  QAction* newAction_ = nullptr;
  QAction* openAction_ = nullptr;
  QAction* saveAction_ = nullptr;
  QAction* saveAsAction_ = nullptr;
  QAction* importAction_ = nullptr;
  QAction* exportMapAction_ = nullptr;
  QAction* exportClientAction_ = nullptr;
  QAction* clearRecentAction_ = nullptr;
  QAction* quitAction_ = nullptr;
  QAction* russianAction_ = nullptr;
  QAction* englishAction_ = nullptr;
  QAction* mouseAndKeysAction_ = nullptr;
  QAction* aboutAction_ = nullptr;
  QAction* firstStepsAction_ = nullptr;
  QAction* viewPanelsEnd_ = nullptr;  // separator after the panels' entries
  QScrollArea* clientArea_ = nullptr;
  // The client area's size as the user last gave it (at least 800 x 590): a dock shown or hidden
  // and the next run give it back; the screen may show less of it.
  QSize clientSize_;
  // While the window or a dock is being placed: the sizes the layout passes through are not the
  // user's.
  bool settling_ = true;
};

}  // namespace contournav
