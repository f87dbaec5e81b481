// The program's main window: a standard frame (menu bar, docks) around the exact client area.
//
// The client area is TForm1, the map and the tool panel, 800 x 590 as the central widget; the
// frame never draws into it and never moves its controls. The frame owns the menus (File, Edit,
// View, Help) and hands their actions to the client area; panels that live beside the client area
// (docks) and their View menu entries are added through AddDock and AddViewAction.
#pragma once

#include <QMainWindow>

class QAction;
class QDockWidget;
class QMenu;

namespace contournav {

class TForm1;

class MainFrame : public QMainWindow {
  Q_OBJECT

 public:
  // Wraps `client` (owned from here on), or a new TForm1 when it is null.
  explicit MainFrame(TForm1* client = nullptr, QWidget* parent = nullptr);
  ~MainFrame() override;

  TForm1& Client() const { return *client_; }

  QMenu* FileMenu() const { return fileMenu_; }
  QMenu* EditMenu() const { return editMenu_; }
  QMenu* ViewMenu() const { return viewMenu_; }
  QMenu* HelpMenu() const { return helpMenu_; }

  // Adds `action` to the View menu, above the language entries.
  void AddViewAction(QAction* action);
  // Puts `dock` beside the client area. While it is shown the window grows by its width, so the
  // client area keeps its size.
  void AddDock(QDockWidget* dock, Qt::DockWidgetArea area = Qt::RightDockWidgetArea);

  // Resizes the window so that the client area is `width` x `height` [Units: px].
  void ResizeClient(int width, int height);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateMenus();
  // The route player's panel in a dock on the right, its entry in the View menu.
  void CreatePlayerDock();

  TForm1* client_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QMenu* viewMenu_ = nullptr;
  QMenu* helpMenu_ = nullptr;
  QAction* viewPanelsEnd_ = nullptr;  // separator after the panels' entries
  QAction* quitAction_ = nullptr;
  // The client area's size as the window's size last set it; a dock shown or hidden gives it back.
  QSize clientSize_;
};

}  // namespace contournav
