// The client area, 800 x 590: the map view at the top left and the tool panel along the right edge.
//
// MapEditor owns one EditingSession, which holds the map, the retained image (the client area,
// 800 x 590) and the window-state flags and decides every redraw. The editor keeps what needs Qt:
// the controls with their geometry, fonts, tab order and enabled states; it turns Qt events into
// session calls (each handler a method named after its control and event) and the session's
// outcomes into the exact texts and message boxes, and shows the image. Every box and question
// goes through its Dialogs, which tests script. It also owns the route player's panel (in a dock
// when the main window gives it one, else in a window of its own; map_editor_player.cpp). The
// document (its file, its unsaved work) is the session's and its commands DocumentCommands'
// (the Save and Load buttons ask for them); the editor shows the document's name on those buttons
// (map_editor_document.cpp).
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "canvas/raster_canvas.h"
#include "session/client_area.h"
#include "session/editing_session.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace contournav {

class Dialogs;
class MapCursor;
class MapView;
class RoutePlayerPanel;

class MapEditor : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = EditingSession::kClientWidth;    // [Units: px]
  static constexpr int kClientHeight = EditingSession::kClientHeight;  // [Units: px]
  static constexpr int kPanelWidth = 128;  // [Units: px] toolPanel_, along the right edge
  // [Units: px] The narrowest client area: the panel, the map's margin and ten columns of cells.
  static constexpr int kMinClientWidth = kPanelWidth + MapOrigin + 10 * CellPx;

  explicit MapEditor(QWidget* parent = nullptr);
  ~MapEditor() override;

  EditingSession& Session() { return *session_; }
  const EditingSession& Session() const { return *session_; }
  const GridMap& Map() const { return session_->Map(); }
  const RasterCanvas& Raster() const { return session_->Image(); }
  MapView* View() const { return view_; }
  RoutePlayerPanel* PlayerPanel() const { return playerPanel_; }
  // Checkable; its key opens and closes the route player.
  QAction* PlayerAction() const { return playerAction_; }

  // The window's title in the current language.
  static QString Title();

  // Redraws the map into the retained image and shows it.
  void RepaintMap();
  // Mouse handlers, in client pixels [Units: logical px].
  void ClientMouseDown(Qt::MouseButton button, int x, int y);
  void ClientMouseMove(Qt::MouseButtons buttons, int x, int y);
  void ClientMouseUp(Qt::MouseButton button, int x, int y);

  void NewMapClick();
  void MoveModeClick();
  void AnalyzeClick();
  void ShowSlicesClick();
  void ReportClick();
  void UndoClick();
  void RedoClick();
  // Opens or closes the route player: its panel in a window of its own beside this one. While it
  // is open, every walk loads into it and the map shows the player's picture; closed, the map
  // shows the retained image as it always does.
  void SetPlayerOpen(bool open);
  // The widget that holds the player's panel and is shown and hidden with it: the panel itself
  // as a window of its own (the default), or a dock of the frame. Closing it closes the player.
  void SetPlayerHost(QWidget* host);
  // The player's title, for its window, dock and menu entry.
  static QString PlayerTitle();

  // The boxes this window shows go through `dialogs` (StandardDialogs unless set), which must
  // outlive the window.
  void SetDialogs(Dialogs& dialogs) { dialogs_ = &dialogs; }
  Dialogs& UserDialogs() const { return *dialogs_; }

  // True when the map is not what was last saved, loaded or opened (the session's document).
  bool HasUnsavedWork() const { return session_->HasUnsavedWork(); }
  // The document's name as the title shows it: the file's name, the suggested name of an
  // untitled document, or "untitled" in the current language.
  QString DocumentName() const;
  // Has the view show what the last session calls drew into the image: the rectangle that
  // changed, which the session reports; then ShowDocument.
  void ShowChanges();
  // Shows the document's state: the name on Save and Load, Load, Undo and Redo enabled when they
  // can act, and DocumentChanged for the frame.
  void ShowDocument();
  // Tells on the panel's status line, under Load, that the map was saved; the line is cleared
  // by the next ShowDocument (an edit, a new document, an open).
  void TellSaved();

  // Undo and redo, with the platform's keys; the frame's Edit menu shows them.
  QAction* UndoAction() const { return undoAction_; }
  QAction* RedoAction() const { return redoAction_; }

 signals:
  // The mode changed: the frame enables its menu entries as the panel's controls are.
  void ModeChanged(bool drawMode);
  // The document's name or its unsaved state may have changed: the frame shows them in its title.
  void DocumentChanged();
  // The panel's Save and Load buttons were clicked: DocumentCommands saves or loads.
  void SaveRequested();
  void LoadRequested();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Keys pressed on the map go to the route player while it holds a walk; closing its host
  // closes it. True when the event was the player's and is done with.
  bool FilterPlayerEvent(QObject* watched, QEvent* event);
  // The map's keys (map_editor_keys.cpp): the arrows move the cursor, Space paints at it in draw
  // mode while held, Enter walks (or analyses) from it and Shift+Enter sets the target there in
  // move mode. True when the event was the cursor's.
  bool FilterMapKeys(QObject* watched, QEvent* event);

 private:
  void CreateControls();
  void CreateDrawControls();
  void CreateMoveControls();
  // Sets every text of the panel in the current language.
  void SetTexts();
  void SetTabOrder();
  void ConnectHandlers();
  void SetModeControls();
  void UpdateBrush();
  // Has the view show the picture of the moment: the player's while it holds a walk, else the
  // retained image; only the part that changed, or all when the picture shown changes.
  void ShowPicture();
  void CreatePlayer();
  void ReportRoute(const RouteResult& route);
  // Shows and tells what a press did, by the mouse or by the cursor's keys.
  void TellPress(const PressResult& result);
  bool CursorKeyPress(const QKeyEvent& key);
  void ShowCursor();
  // The text of startHintLabel_: the hint of the mode, or the last analysis' angle.
  QString StartHintText() const;

  std::unique_ptr<EditingSession> session_;
  std::unique_ptr<MapCursor> cursor_;  // the map's keyboard cursor, on session_
  MapView* view_ = nullptr;
  Dialogs* dialogs_ = nullptr;
  RoutePlayerPanel* playerPanel_ = nullptr;
  QWidget* playerHost_ = nullptr;
  QAction* playerAction_ = nullptr;
  QAction* undoAction_ = nullptr;
  QAction* redoAction_ = nullptr;
  // The last analysis told on startHintLabel_ until the analysis box is clicked again: the angle,
  // or empty when the place saw no boundary.
  std::optional<std::optional<int32_t>> shownAngle_;

  QGroupBox* toolPanel_ = nullptr;
  QRadioButton* drawModeButton_ = nullptr;
  QGroupBox* brushKindBox_ = nullptr;
  QRadioButton* wallsButton_ = nullptr;
  QRadioButton* spaceButton_ = nullptr;
  QLabel* brushSizeLabel_ = nullptr;
  QSpinBox* brushSizeBox_ = nullptr;  // the edit and its up-down in one control
  QPushButton* newMapButton_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  QPushButton* loadButton_ = nullptr;
  QLabel* saveStatusLabel_ = nullptr;  // empty, or the saved message since the last save
  bool savedTold_ = false;
  // The name on the Save and Load buttons as last fitted to each one's width and font.
  struct FittedName {
    QString Name;
    int Width = -1;
    QFont Font;
  };
  FittedName fittedNames_[2];
  QRadioButton* moveModeButton_ = nullptr;
  QLabel* targetHintLabel_ = nullptr;
  QLabel* startHintLabel_ = nullptr;
  QCheckBox* showSlicesBox_ = nullptr;
  QCheckBox* reportBox_ = nullptr;
  QCheckBox* analyzeBox_ = nullptr;
  QLabel* analyzeNoteLine1_ = nullptr;
  QLabel* analyzeNoteLine2_ = nullptr;
  QLabel* analyzeNoteLine3_ = nullptr;
  QLabel* copyLeftLabel_ = nullptr;
};

}  // namespace contournav
