/*
 * Checks the Russian sentences that explain the decisions, step bound and loops of three
 * wall-following walkers. Single decisions are built by hand and compared with whole sentences, so
 * a change of wording, rounding or argument order shows up. Recorded walks then go through the
 * same path, from decision to explanation to phrase to source text, where only the match between
 * places and fillers is checked. The last test covers the sentences about a whole walk, which are
 * made from a result or a loop report.
 */
#include "phrases/bug_phrases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nav/fixtures/bug_maps.h"
#include "support/ascii_map.h"

namespace contournav {
namespace {

// Narrows plain ints to the field types, so the cases need no casts of their own. Hit, leave and
// lap fields are left for the caller to set.
BugDecision Decision(int x, int y, BugStepKind kind, int sx, int sy) {
  BugDecision d;
  d.X = static_cast<int16_t>(x);
  d.Y = static_cast<int16_t>(y);
  d.Kind = kind;
  d.StepX = static_cast<int8_t>(sx);
  d.StepY = static_cast<int8_t>(sy);
  return d;
}

// The sentences of single decisions, with the numbers the explanation works out (distances to
// the target rounded to whole pixels) in their places.
TEST(BugPhrasesTest, DecisionsSayWhatTheWalkerKept) {
  GridMap map = testing::OpenInterior();
  map.TargetX = 300;
  map.TargetY = 100;
  // The target is (300, 100). From (260, 70) it is 50 px away, from the hit point (200, 40) about
  // 116.6 px, so the sentence says 67 px nearer.
  BugDecision leave2 = Decision(260, 70, BugStepKind::Leaving, 1, 1);
  leave2.HitX = 200;
  leave2.HitY = 40;
  // L = (280, 90) is 20 and 10 px short of the target, so its distance of 22.36 is shown as 22.
  // Backward selects the wording for the shorter way back, with the right hand on the wall.
  BugDecision back1 = Decision(200, 40, BugStepKind::BackAtHit, 0, 1);
  back1.HitX = 200, back1.HitY = 40, back1.LeaveX = 280, back1.LeaveY = 90;
  back1.LapSteps = 400, back1.StepsToLeave = 120, back1.Backward = true;
  struct Case {
    Walker Who;
    BugDecision D;
    std::string Expected;
  };
  const Case cases[] = {
      {Walker::Bug2, leave2,
       "Bug2: снова на m-линии в (260, 70), на 67 px ближе к цели, чем точка встречи (200, "
       "40): уходит от стены."},
      {Walker::Bug1, back1,
       "Bug1: снова у точки встречи (200, 40) после круга в 400 шагов. Ближе всех к цели на "
       "круге L = (280, 90), 22 px; к ней короче назад, правой рукой по стене: шагов 120."},
      {Walker::Bug0, Decision(10, 20, BugStepKind::Heading, 1, 0),
       "Bug0: следующая точка прямой к цели свободна: шаг на В, до цели 301 px."},
      {Walker::Bug1, Decision(295, 95, BugStepKind::Arrived, 0, 0),
       "Bug1: цель (300, 100) не дальше 7 px по обеим осям: пришёл."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SourceText(BugDecisionPhrase(ExplainBugDecision(map, c.Who, c.D))), c.Expected);
  }
}

// Every decision of real walks, of every kind each walker makes, fills every place of its
// sentence and leaves no filler over.
TEST(BugPhrasesTest, EveryDecisionOfAWalkFillsItsSentence) {
  GridMap map = testing::CupMap();
  map.TargetX = 124;
  map.TargetY = 44;
  std::vector<bool> seen(9, false);
  for (Walker w : {Walker::Bug0, Walker::Bug1, Walker::Bug2}) {
    const BugWalk walk = RecordBugWalk(map, w, {68, 44});
    for (const BugDecision& d : walk.Decisions) {
      seen[static_cast<std::size_t>(d.Kind)] = true;
      const Phrase phrase = BugDecisionPhrase(ExplainBugDecision(map, w, d));
      const std::string text = SourceText(phrase);
      // A place without a filler stays in the text as it is, so a leftover percent sign means an
      // argument is missing.
      ASSERT_EQ(text.find('%'), std::string::npos) << text;
      // A surplus filler leaves no trace in the text, so it is looked for in the source. Places
      // count from 1.
      for (std::size_t k = 1; k <= phrase.Args.size(); ++k) {
        ASSERT_NE(std::string(phrase.Source).find("%" + std::to_string(k)), std::string::npos)
            << phrase.Source << " has no place for filler " << k;
      }
    }
  }
  for (BugStepKind kind :
       {BugStepKind::Heading, BugStepKind::Hit, BugStepKind::Following, BugStepKind::BackAtHit,
        BugStepKind::Leaving, BugStepKind::Arrived, BugStepKind::GaveUp}) {
    EXPECT_TRUE(seen[static_cast<std::size_t>(kind)]) << static_cast<int>(kind);
  }
}

TEST(BugPhrasesTest, BoundAndLoop) {
  BugResult r;
  r.Steps = 500;
  r.HasBound = true;
  // 212.4 + 1.5 * 400 = 812.4, printed as 812; 500 steps are within it.
  r.Bound = 812.4;
  r.StartDistance = 212.4;
  r.BoundaryLength = 400;
  EXPECT_EQ(SourceText(BugBoundPhrase(Walker::Bug1, r)),
            "Bug1: шагов 500, граница D + 1,5P = 812 (D = 212 px, P = 400): в её пределах.");
  r.Crossings = 2;
  // With two crossings the bound is 212.4 + 2 * 400 / 2 = 612.4, which 700 steps exceed.
  r.Bound = 612.4;
  r.Steps = 700;
  r.OverBound = true;
  EXPECT_EQ(SourceText(BugBoundPhrase(Walker::Bug2, r)),
            "Bug2: шагов 700 — больше границы D + nP/2 = 612 (D = 212 px, P = 400, n = 2).");
  EXPECT_EQ(SourceText(BugLoopPhrase(Walker::Bug0, LoopReport{40, 2, 32747})),
            "Bug0: с шага 40 идёт по петле (шагов в петле: 2). Он ничего не помнит, кроме "
            "места, стены и направления, поэтому пойдёт по ней снова и снова: кругов до "
            "предела: 32747.");
}

}  // namespace
}  // namespace contournav
