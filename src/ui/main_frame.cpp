#include "ui/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "ui/main_window.h"
#include "ui/route_player_panel.h"

namespace contournav {

MainFrame::MainFrame(TForm1* client, QWidget* parent)
    : QMainWindow(parent), client_(client ? client : new TForm1) {
  setObjectName(QStringLiteral("MainFrame"));
  setWindowTitle(client_->windowTitle());
  setWindowIcon(client_->windowIcon());
  setCentralWidget(client_);
  CreateMenus();
  CreatePlayerDock();
  move(192, 107);
  resize(TForm1::kClientWidth, TForm1::kClientHeight + menuBar()->sizeHint().height());
}

MainFrame::~MainFrame() {
  // Docks hide while the frame is taken apart: their size no longer matters.
  for (QDockWidget* dock : findChildren<QDockWidget*>()) dock->disconnect(this);
}

void MainFrame::CreateMenus() {
  fileMenu_ = menuBar()->addMenu(tr("&Файл"));
  fileMenu_->setObjectName(QStringLiteral("FileMenu"));
  quitAction_ = fileMenu_->addAction(tr("Выход"));
  quitAction_->setObjectName(QStringLiteral("QuitAction"));
  quitAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  quitAction_->setMenuRole(QAction::QuitRole);
  connect(quitAction_, &QAction::triggered, this, &QWidget::close);

  editMenu_ = menuBar()->addMenu(tr("&Правка"));
  editMenu_->setObjectName(QStringLiteral("EditMenu"));

  viewMenu_ = menuBar()->addMenu(tr("&Вид"));
  viewMenu_->setObjectName(QStringLiteral("ViewMenu"));
  viewPanelsEnd_ = viewMenu_->addSeparator();

  helpMenu_ = menuBar()->addMenu(tr("&Справка"));
  helpMenu_->setObjectName(QStringLiteral("HelpMenu"));
}

void MainFrame::CreatePlayerDock() {
  auto* dock = new QDockWidget(TForm1::PlayerTitle(), this);
  dock->setObjectName(QStringLiteral("PlayerDock"));
  RoutePlayerPanel* panel = client_->PlayerPanel();
  panel->setWindowFlags(Qt::Widget);
  dock->setWidget(panel);
  dock->setMinimumWidth(TForm1::kPlayerWidth);
  AddDock(dock);
  client_->SetPlayerHost(dock);  // hidden: the player starts closed
  AddViewAction(client_->PlayerAction());
}

void MainFrame::AddViewAction(QAction* action) {
  viewMenu_->insertAction(viewPanelsEnd_, action);
}

void MainFrame::AddDock(QDockWidget* dock, Qt::DockWidgetArea area) {
  addDockWidget(area, dock);
  // The window grows and shrinks with the dock instead of squeezing the client area: once the
  // layout has placed the dock, the client area gets its size back.
  connect(dock, &QDockWidget::visibilityChanged, this, [this] {
    QTimer::singleShot(0, this, [this] {
      layout()->activate();
      ResizeClient(clientSize_.width(), clientSize_.height());
    });
  });
}

void MainFrame::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The layout has placed the client area already: this is the size the user gave it.
  clientSize_ = client_->size();
}

void MainFrame::ResizeClient(int width, int height) {
  resize(this->width() + width - client_->width(), this->height() + height - client_->height());
}

}  // namespace contournav
