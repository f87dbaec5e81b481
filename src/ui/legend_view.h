// The legend on screen: every entry of the legend table (phrases/legend.h) as a small picture of
// its mark in its colour and its text in the current language, compact in two columns for the
// route player's panel, and as rich text rows for the help.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <vector>

#include "phrases/legend.h"

class QLabel;

namespace contournav {

// The entry's mark, drawn as the picture draws it, in a `size` x `size` px square on white.
QPixmap LegendIcon(const LegendEntry& entry, int size);

// The legend as rich text for a box: one line per entry, a swatch of its colour and its long text.
QString LegendRichText();

class LegendView : public QWidget {
  Q_OBJECT

 public:
  explicit LegendView(QWidget* parent = nullptr);

  // The short texts shown, in the legend's order (tests).
  QStringList Texts() const;
  // All rows' size; the view shrinks below it, its rows then scrolling.
  QSize sizeHint() const override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void SetTexts();

  std::vector<QLabel*> texts_;
};

}  // namespace contournav
