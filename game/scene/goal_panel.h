#pragma once

namespace cv {
class GoalManager;
}

namespace cv::scene {

// The goal panel in the world, at the top of the view once it has settled:
// the rainbow counter (entry 0 of the goal counters), the per-colour
// counters the layouts allow for (hidden: every level plays with the
// rainbow counter), the goal bar with its fill, numbers and level label.
// It starts folded (no height) at the centre of the view; the level start
// unfolds it there and then moves it up.
GoalManager* BuildGoalPanel();

}  // namespace cv::scene
