// The explanation of one step decision: everything NavigateStep saw and did at a position, as
// data for the route player to draw and put into words.
//
// ExplainStep runs the very rules of NavigateStep (one implementation, step_rules.h) and keeps
// what they tell on the way, so its Decision is NavigateStep's decision by construction. It is a
// pure function of the map and the position (with the target's probe); it costs about one step
// decision and allocates nothing.
#pragma once

#include <cstdint>

#include "map/grid_map.h"
#include "nav/probe.h"
#include "nav/step.h"

namespace contournav {

// How a boundary point the position sees fared in the candidate scan.
enum class SeenVerdict : uint8_t {
  Nearest,    // the position's nearest point: it gives `here` and the contour step
  NotCloser,  // its gap to the goal was not strictly smaller than the best before it
  WallInWay,  // closer, but straight along an axis and the first cell toward it is a wall
  Overtaken,  // closer and eligible, but a later point was closer still
  Won,        // the point the step heads for (skCandidate)
};

// One boundary point the position sees. (No default values: an explanation holds eight of them
// and is made afresh for every step, so only the entries below Count are ever filled or read.)
struct SeenPoint {
  int32_t X;  // [Units: map px] the boundary point
  int32_t Y;
  int32_t TowardX;  // unit direction from the position toward it
  int32_t TowardY;
  int32_t Angle;     // 0..65535
  int32_t Distance;  // [Units: px] Chebyshev distance from the position
  int32_t GoalGap;   // AngleGap(Angle, goal); -1 when the scan did not run
  SeenVerdict Verdict;
};

// Which step a wall test was made for.
enum class TryKind : uint8_t {
  AxisStep,        // skCandidate: the axis step toward the aim; a wall makes the step diagonal
  Intended,        // the step first intended, before the wall avoidance
  VerticalPart,    // skCandidate: the vertical part of a blocked diagonal
  HorizontalPart,  // skCandidate: its horizontal part
  Turn,            // a further 45 degree turn
};

// One wall test: the step tried and the cell it reaches. (No default values, as SeenPoint: only
// the entries below TryCount are filled or read.)
struct TriedStep {
  TryKind What;
  int32_t StepX;
  int32_t StepY;
  int32_t CellX;  // the cell reached, ((px + StepX) / 8, (py + StepY) / 8)
  int32_t CellY;
  bool Free;
};

// What happened at a position, in the order the decision found it.
struct StepExplanation {
  int32_t X = 0;  // [Units: map px] the position
  int32_t Y = 0;
  int32_t TargetX = -1;  // [Units: map px] -1: no target
  int32_t TargetY = -1;

  // The goal: the target's nearest boundary point and its angle; GoalAngle -1 when the target sees
  // no boundary (or there is no target).
  int32_t GoalAngle = -1;
  int32_t GoalX = -1;
  int32_t GoalY = -1;

  // Here: the position's probe, when it was made (not for skNone). HereAngle -1: nothing seen.
  bool Probed = false;
  int32_t HereAngle = -1;
  int32_t Nearest = -1;  // index into Seen
  int32_t Count = 0;     // 0..8
  SeenPoint Seen[8];     // entries from Count on hold nothing
  int32_t Best = -1;     // the point the step heads for (skCandidate), else -1

  // skContour: the direction on the ring and (GoalAngle - HereAngle) mod 65536, which decided it:
  // forward (angle increasing) when below 32767.
  bool Forward = false;
  int32_t AheadDistance = 0;

  // Wall avoidance: every wall test in order; TurnSense +1 clockwise, -1 counter-clockwise, 0
  // when no turn was needed.
  int32_t TryCount = 0;
  TriedStep Tries[10];  // entries from TryCount on hold nothing
  int32_t TurnSense = 0;
  StepDecision Decision;

  // The step first intended (before the wall avoidance); (0, 0) when there was none.
  int32_t IntendedX() const;
  int32_t IntendedY() const;
  // 45 degree turns taken: the turn tests made, 0 when the last one failed too (no free turn).
  int32_t TurnsTaken() const;
  bool NoFreeTurn() const;
};

// Explains the decision at map pixel (px, py) toward the map's target.
StepExplanation ExplainStep(const GridMap& map, int32_t px, int32_t py);
// The same with the target's probe, ProbePlace(map, TargetX, TargetY), made by the caller.
StepExplanation ExplainStep(const GridMap& map, const TProbeResult& targetProbe, int32_t px,
                            int32_t py);

}  // namespace contournav
