#pragma once

namespace eng {
class ImageLibrary;
}

namespace cv::art {

// Registers every procedural image of the game under its sprite image id:
//   icons       icon_heart, icon_coin, icon_lock, icon_gift, icon_settings,
//               icon_shop, icon_home, icon_star, icon_play, icon_close,
//               icon_plus, icon_booster_shuffle, icon_booster_swap,
//               icon_booster_remove
//   panels      panel_rounded, panel_button, panel_frame, panel_bar
//               (nine-sliced, white: tint them with the Image's colour)
//   sprites     hand; combo_great, combo_awesome, combo_super, combo_amazing
//   particles   particle_dot, particle_sparkle, particle_confetti,
//               particle_coin (a ParticleSystem's effect E draws particle_E)
//   marks       symbol_0 ... symbol_15 (eng::SymbolImageId)
//   textures    nut_rainbow, nut_joker_rainbow, cell_refused_stripes
//   the scene's screens: transition_wipe, loading_backdrop, popup_dimmer,
//               loading_frame_0..3, settings_button, map_play_button,
//               map_path_line, map_hard_marker, map_tile_current,
//               map_tile_locked, map_tile_current_hard, map_tile_locked_hard,
//               congrat_bar_frame, congrat_bar_fill
//   the goal panel: goal_panel_backdrop, goal_nut_<colour id> (and
//               goal_nut_<colour id>_marked), goal_nut_rainbow, goal_tick,
//               goal_bar_frame_left|middle|right, goal_bar_fill
void RegisterArtImages(eng::ImageLibrary& library);

}  // namespace cv::art
