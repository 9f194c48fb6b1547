#pragma once

namespace cv {

// The goal bar and the congratulation bar fill alike: from kBarEmptyFill to
// kBarFullFill over their target, a step per kNutsPerBarStep nuts collected.
inline constexpr float kBarEmptyFill = 0.2f;
inline constexpr float kBarFullFill = 1.0f;
// A bar counts as full from here.
inline constexpr float kBarFullThreshold = 0.98f;
inline constexpr float kNutsPerBarStep = 5.0f;

// The fill one step adds on a bar whose target is `target` nuts (above 0).
constexpr float BarFillPerStep(int target) { return 0.8f / (static_cast<float>(target) / kNutsPerBarStep); }

// The fill `nuts` collected nuts add, at `perStep` a step.
constexpr float BarFillFor(float perStep, int nuts) { return perStep * (static_cast<float>(nuts) / kNutsPerBarStep); }

}  // namespace cv
