#pragma once

namespace cv {
class AudioManager;
}

namespace cv::scene {

// Gives the sound manager its sources and the game's shared clips.
void FillGameSounds(AudioManager* audio);

}  // namespace cv::scene
