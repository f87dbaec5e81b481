// The real client area with its boxes recorded instead of shown, and small helpers to
// reach its controls and pixels.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <memory>
#include <ostream>
#include <vector>

#include "canvas/raster_canvas.h"
#include "map/grid_map.h"
#include "scripted_dialogs.h"
#include "session/client_area.h"
#include "ui/document_commands.h"
#include "ui/map_editor.h"

// Readable QStrings in GoogleTest messages.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace contournav::testing {

// The real client area with its boxes and questions going to `dialogs`, which records each with
// the retained image of the moment (unsaved work is discarded unless told otherwise). Alone, it
// has document commands of its own for its Save and Load buttons; a client given to a frame
// (`inFrame`) uses the frame's.
class RecordingEditor : public MapEditor {
 public:
  explicit RecordingEditor(bool inFrame = false) {
    Script.PictureNow = [this] { return Raster().Pixels(); };
    SetDialogs(Script);
    if (!inFrame) commands_ = std::make_unique<DocumentCommands>(*this);
  }

  DocumentCommands& Commands() { return *commands_; }

  ScriptedDialogs Script;

 private:
  std::unique_ptr<DocumentCommands> commands_;
};

// The control called `name`, or a failed expectation and nullptr.
template <typename Control>
Control* Find(const QWidget& form, const char* name) {
  auto* control = form.findChild<Control*>(QString::fromLatin1(name));
  EXPECT_NE(control, nullptr) << "no control " << name;
  return control;
}

// Client pixel (left, top) + 4 of the cell: the middle of its 7 x 7 coloured square.
inline int CellCentre(int cell) {
  return MapOrigin + CellPx * cell + 4;
}

inline TColor CellColourIn(const std::vector<TColor>& pixels, int width, int x, int y) {
  return pixels[static_cast<size_t>(CellCentre(y) * width + CellCentre(x))];
}

}  // namespace contournav::testing
