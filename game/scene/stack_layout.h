#pragma once
#include "engine/core/math.h"

// Where the offered stacks rest, wait and lift, and how many are made up
// front. docs/stacks-scene.md gives the reasons for each value.
namespace cv::scene::stacks {

// The slots' height: the board's play height, where the pointer's ray
// through a slot still runs about 3.5 further in z before it meets the
// ground plane y = 0, so the pick-up's lift keeps the nuts under the finger.
inline constexpr float kSlotY = 2.4f;
inline constexpr float kSlotZ = 2.028f;  // the revive slides the slots back here
inline constexpr float kSlotSpacing = 0.58f;
inline constexpr eng::Vec3 kLeftSlot{-kSlotSpacing, kSlotY, kSlotZ};
inline constexpr eng::Vec3 kCenterSlot{0, kSlotY, kSlotZ};
inline constexpr eng::Vec3 kRightSlot{kSlotSpacing, kSlotY, kSlotZ};
// Save ids of the slots, distinct per slot.
inline constexpr int kLeftSlotId = 0;
inline constexpr int kCenterSlotId = 1;
inline constexpr int kRightSlotId = 2;

// The slots' pick-up colliders sit alone on this layer: the touch ray sees
// nothing else.
inline constexpr int kSlotLayer = 9;
inline constexpr eng::Vec3 kSlotColliderSize{0.5f, 0.9f, 0.6f};

// Parking places below the bottom edge of the view, under each slot: stacks
// slide up into their slot and back down when sent away.
inline constexpr float kParkingZ = -0.9f;
inline constexpr eng::Vec3 ParkingUnder(eng::Vec3 slot) { return {slot.x, slot.y, kParkingZ}; }

// The height of a lifted stack's nuts: clear of the tallest bolt (top of
// shaft 0.47 above the board) with room for the highlight to show beneath.
inline constexpr float kLiftY = kSlotY + 0.75f;

// A stack's nuts, bottom first, and the trigger that meets the cells. The
// trigger is a thin column under the nuts' centre, long enough to reach the
// cells from the lifted height, so the cell under the stack's middle is the
// one it answers to.
inline constexpr int kNutsPerStack = 5;
inline constexpr float kNutSpacing = 0.15f;
inline constexpr float kTriggerRadius = 0.12f;
inline constexpr float kTriggerHeight = 1.4f;
inline constexpr float kTriggerCenterY = -0.55f;

// Made with the scene; copies of the templates follow when they run out.
inline constexpr int kStacksPerSlotPool = 4;
inline constexpr int kSpareNutsForLevelStart = 40;
inline constexpr int kSpareNutsForRestore = 40;

}  // namespace cv::scene::stacks
