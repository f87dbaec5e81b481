/*
 * Draws the legend table as icons and texts. LegendIcon paints simple marks itself and passes the
 * others to PaintMapMark; LegendRichText builds HTML rows with colour swatches instead. LegendView
 * lays icons and labels out once, in two columns inside a scroll area, and keeps the labels in
 * texts_ in the table's order. SetTexts relies on that order to refill them, at construction and
 * on each language change, while the icons stay as first drawn.
 */
#include "ui/legend_view.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/phrase_text.h"

namespace contournav {
namespace {

// Odd, so that there is a middle pixel: 13 / 2 = 6, with six pixels on either side.
constexpr int kIconSize = 13;  // [Units: px]

// fromRgb() ignores alpha, so the colour is opaque.
QColor ColorOf(TColor c) {
  return QColor::fromRgb(TColorToRgb(c));
}

}  // namespace

namespace {

// The cell, cross, outline and trail marks: drawn as the map draws them, at the icon's scale.
void PaintMapMark(QPainter& painter, const LegendEntry& entry, int size, const QColor& color) {
  // The marks keep a one-pixel margin, and `size` must be above 3 for the gradient's division and
  // the inner squares. The worked numbers below are for size 13, where middle is 6.
  const int middle = size / 2;
  switch (entry.Mark) {
    case LegendMark::Cell:
      // A black 11 x 11 square with a 9 x 9 coloured one over it leaves a black border one pixel
      // wide.
      painter.fillRect(1, 1, size - 2, size - 2, Qt::black);
      painter.fillRect(2, 2, size - 4, size - 4, color);
      break;
    case LegendMark::Gradient:
      for (int x = 1; x < size - 1; ++x) {
        // Runs from 0 at the first column to 1 at the last: for size 13, x = 1 gives 0 / 10, x = 6
        // gives 5 / 10 and x = 11 gives 10 / 10.
        const float t = static_cast<float>(x - 1) / static_cast<float>(size - 3);
        const QColor end = ColorOf(entry.EndColor);
        painter.fillRect(x, middle - 1, 1, 3,
                         QColor::fromRgbF(color.redF() + t * (end.redF() - color.redF()),
                                          color.greenF() + t * (end.greenF() - color.greenF()),
                                          color.blueF() + t * (end.blueF() - color.blueF())));
      }
      break;
    case LegendMark::Cross:
      painter.setPen(color);
      painter.drawLine(1, 1, size - 2, size - 2);
      painter.drawLine(1, size - 2, size - 2, 1);
      break;
    case LegendMark::Outline:
      painter.fillRect(2, 2, size - 4, size - 4, ColorOf(clSilver));
      // The two-pixel pen straddles the rectangle's edge, so the frame stays within the silver
      // square: pixels 2-3 and 9-10 for size 13.
      painter.setPen(QPen(color, 2));
      painter.drawRect(3, 3, size - 6, size - 6);
      break;
    default:  // Trail: single pixels along a bent line
      // For size 13, columns 1 to 5 lie on row 8 and columns 6 to 11 on row 3.
      for (int x = 1; x < size - 1; ++x)
        painter.fillRect(x, x < middle ? middle + 2 : 3, 1, 1, color);
      break;
  }
}

}  // namespace

QPixmap LegendIcon(const LegendEntry& entry, int size) {
  QPixmap icon(size, size);
  // The marks on the free cells' colour, as the map shows them.
  icon.fill(ColorOf(clSilver));
  QPainter painter(&icon);
  const QColor color = ColorOf(entry.Color);
  const int middle = size / 2;
  switch (entry.Mark) {
    case LegendMark::Dot:
      // Dot and Ring have fixed sizes around the middle pixel and do not grow with `size`: at 13
      // the dot covers pixels 4 to 8, the ring 2 to 10.
      painter.fillRect(middle - 2, middle - 2, 5, 5, color);
      break;
    case LegendMark::Line:
      painter.fillRect(1, middle, size - 2, 1, color);
      break;
    case LegendMark::Ring:
      painter.setPen(color);
      painter.drawRect(middle - 4, middle - 4, 8, 8);
      break;
    case LegendMark::Stroke:
      painter.fillRect(middle, middle - 1, size / 2 - 1, 2, color);
      break;
    // A mark without a case here goes to PaintMapMark, whose own default draws a trail. A new
    // LegendMark therefore needs a case in one of the two switches, or it shows as a trail.
    default:
      PaintMapMark(painter, entry, size, color);
      break;
  }
  return icon;
}

// Each row starts with its line break, so the result can follow other text directly. Both values
// go into one arg() call, which keeps a "%" sequence in the phrase from being read as a marker. A
// gradient's swatch shows its first colour only.
QString LegendRichText() {
  QString rows;
  for (const LegendEntry& entry : Legend()) {
    rows += QStringLiteral("<br><span style=\"background-color:%1\">&nbsp;&nbsp;&nbsp;</span> %2")
                .arg(ColorOf(entry.Color).name(), PhraseText(entry.Long).toHtmlEscaped());
  }
  return rows;
}

LegendView::LegendView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PlayerLegend"));
  // The rows scroll where the panel is too short for all of them (a small screen).
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  // No sideways scrolling is needed: the rows widget follows the view's width, and the text labels
  // may shrink below their text.
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  outer->addWidget(scroll);
  auto* rowsWidget = new QWidget(scroll);
  scroll->setWidget(rowsWidget);
  auto* grid = new QGridLayout(rowsWidget);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(1);
  const std::vector<LegendEntry>& legend = Legend();
  // Rounded up, so the left column takes the odd entry. With 7 entries rows is 4: entries 0 to 3
  // go left, and entry 5 lands in row 5 % 4 = 1, grid column 2 * (5 / 4) = 2. An empty legend
  // gives 0 rows, but then the loop never divides by it.
  const int rows = static_cast<int>(legend.size() + 1) / 2;
  for (int i = 0; i < static_cast<int>(legend.size()); ++i) {
    auto* icon = new QLabel(rowsWidget);
    icon->setPixmap(LegendIcon(legend[static_cast<std::size_t>(i)], kIconSize));
    auto* text = new QLabel(rowsWidget);
    // The two columns share the panel's width, however long a text is in a language.
    text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    const int column = 2 * (i / rows);
    grid->addWidget(icon, i % rows, column);
    grid->addWidget(text, i % rows, column + 1);
    // Must stay in the legend's order: SetTexts pairs label i with entry i.
    texts_.push_back(text);
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  // As tall as all its rows where there is room, three rows at least.
  scroll->setMinimumHeight(3 * (kIconSize + 1));
  scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  SetTexts();
}

// Asks the rows widget rather than the scroll area, whose own hint is capped and could hide rows
// even where there is room. Relies on the scroll area made by the constructor.
QSize LegendView::sizeHint() const {
  const QWidget* rows = findChild<QScrollArea*>()->widget();
  return rows->sizeHint();
}

QStringList LegendView::Texts() const {
  QStringList texts;
  for (const QLabel* label : texts_) texts << label->text();
  return texts;
}

void LegendView::SetTexts() {
  const std::vector<LegendEntry>& legend = Legend();
  for (std::size_t i = 0; i < texts_.size(); ++i) texts_[i]->setText(PhraseText(legend[i].Short));
}

void LegendView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) SetTexts();
  QWidget::changeEvent(event);
}

}  // namespace contournav
