#pragma once
#include "engine/audio/audio_clip.h"

namespace cv::sounds {

// Every sound the game plays, one per AudioManager field of the same name.
// They are made once per program run from code (a few milliseconds of
// synthesis) and shared by every scene build, so a reload makes no new clips
// and an output that caches per clip uploads each only once.
struct GameClips {
  eng::AudioClipPtr completed;      // the level is won: a rising bell arpeggio
  eng::AudioClipPtr boltHit;        // a full bolt sends its nuts off: a bright clang
  eng::AudioClipPtr combo;          // combo praise: two quick sparkling notes
  eng::AudioClipPtr bottomMenuTap;  // a tab of the bottom menu: a soft tick
  eng::AudioClipPtr nutClick;       // a nut lands on a bolt: a short metallic click
  eng::AudioClipPtr collectCoin;    // coins paid or gained: a two-note coin ring
  eng::AudioClipPtr popUpOpen;      // a popup opens: a rising pop
  eng::AudioClipPtr increaseText;   // a counter steps up: a tiny tick
  eng::AudioClipPtr flip;           // a special cell opens or a lock closes: a flick
  eng::AudioClipPtr shuffle;        // the shuffle booster: a whoosh there and back
  eng::AudioClipPtr failure;        // the level is lost: a falling sting
  eng::AudioClipPtr wheelGun;       // the booster machine: a ratchet spinning up
  eng::AudioClipPtr openGift;       // the gift box opens: a sparkle run

  static const GameClips& Shared();
  // Builds a fresh set (Shared() builds one and keeps it).
  static GameClips Make();
};

}  // namespace cv::sounds
