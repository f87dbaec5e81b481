// Small helpers of the tests that check where windows lie on the screen.
#pragma once

#include <QCoreApplication>
#include <QRect>
#include <QTest>
#include <string>

namespace contournav::testing {

// "x,y WxH", for failure messages.
inline std::string Describe(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

// Lets the window take its size and place after a dock was shown or hidden or the window shown
// (the window places itself once the layout has run).
inline void Settle() {
  QTest::qWait(50);
  QCoreApplication::processEvents();
}

}  // namespace contournav::testing
