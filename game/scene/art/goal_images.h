#pragma once
#include <string_view>

#include "engine/render/bitmap.h"

namespace cv::art {

// The goal panel that hangs over the board: its backdrop, the nut counters'
// icons, the tick of a counted goal and the progress bar.

// The backdrop and the bar are drawn at this many image pixels per world
// unit; the panel sizes their sprites from the same figures, so the bar's
// pieces meet edge to edge and the fill sits inside the frame.
inline constexpr float kGoalArtPixelsPerUnit = 200;
inline constexpr int kBackdropImageWidth = 620;
inline constexpr int kBackdropImageHeight = 280;
// The bar is kBarThicknessPixels thick; every frame piece is taller by room
// for the bar's shadow above and below it.
inline constexpr int kBarThicknessPixels = 88;
inline constexpr int kBarShadowRoomPixels = 10;
inline constexpr int kBarFrameImageHeight = kBarThicknessPixels + 2 * kBarShadowRoomPixels;
// The dark edge round the frame, and the gap between it and the fill.
inline constexpr int kBarRimPixels = 5;
inline constexpr int kBarFillGapPixels = 6;
// An end cap: the shadow's room, the round end (half the bar's thickness)
// and a short straight run that the middle piece carries on.
inline constexpr int kBarCapStraightPixels = 8;
inline constexpr int kBarCapImageWidth = kBarShadowRoomPixels + kBarThicknessPixels / 2 + kBarCapStraightPixels;
// The middle piece is a slice of the straight run, stretched to any length.
inline constexpr int kBarMiddleImageWidth = 8;
inline constexpr int kBarFillImageWidth = 480;
inline constexpr int kBarFillImageHeight = kBarThicknessPixels - 2 * (kBarRimPixels + kBarFillGapPixels);

eng::Bitmap GoalPanelBackdrop();
// A nut seen from above in the colour table's colour `colourId`, with that
// colour's mark when `marked`; a colour the table lacks is grey.
eng::Bitmap GoalNutIcon(int colourId, bool marked, int size);
// A nut of every colour: the goal that any nut counts towards.
eng::Bitmap RainbowNutIcon(int size);
eng::Bitmap GoalTick(int size);
// The bar's frame in three pieces: its round left end, a slice of its
// straight middle (stretched between the ends) and its round right end.
enum class BarPiece { Left, Middle, Right };
eng::Bitmap GoalBarFrame(BarPiece piece);
// The fill, as long as the frame's inside; the game squeezes it from the
// left to show the progress.
eng::Bitmap GoalBarFill();

}  // namespace cv::art
