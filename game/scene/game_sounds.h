#pragma once

namespace cv {
class AudioManager;
}

namespace cv::scene {

// Gives the sound manager its sources and clips. The sounds are made here
// from a few sine partials with a soft attack and a decay: short, distinct
// in pitch and shape, and nothing to ship but code.
void FillGameSounds(AudioManager* audio);

}  // namespace cv::scene
