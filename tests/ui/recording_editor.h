// The real main window with its message boxes recorded instead of shown, and small helpers to
// reach its controls and pixels.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <ostream>
#include <vector>

#include "canvas/raster_canvas.h"
#include "map/grid_map.h"
#include "scripted_dialogs.h"
#include "ui/map_editor.h"

// Readable QStrings in GoogleTest messages.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace contournav::testing {

// Its other boxes and dialogs go to `dialogs` (unsaved work is discarded unless told otherwise).
class RecordingEditor : public MapEditor {
 public:
  RecordingEditor() { SetDialogs(dialogs); }

  struct Message {
    QString text;
    QString caption;
    std::vector<TColor> raster;  // the retained image when the box would have opened
  };

  std::vector<Message> messages;
  ScriptedDialogs dialogs;
  // The questions asked, each with its answers in `text` after a line break, and the answer
  // every question gets.
  std::vector<Message> questions;
  bool answerYes = false;

 protected:
  void ShowMessage(const QString& text, const QString& caption) override {
    messages.push_back({text, caption, Raster().Pixels()});
  }
  bool AskQuestion(const QString& text, const QString& caption, const QString& yes,
                   const QString& no) override {
    questions.push_back(
        {text + QLatin1Char('\n') + yes + QLatin1Char('/') + no, caption, Raster().Pixels()});
    return answerYes;
  }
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
