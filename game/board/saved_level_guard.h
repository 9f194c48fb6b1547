#pragma once

namespace cv {

// Ties a level number's saved state to the level id it was played on. The
// remote funnel lists can give a level number another level text between two
// runs; a saved board restored onto another layout would put nuts on the
// wrong bolts, so such a state is discarded and the level starts afresh.
class SavedLevelGuard {
 public:
  // Called before the saved state of the level being built is read (the
  // first bolt restore does it): when the state was saved on another level
  // id it is discarded, with a logged warning; `levelId` then owns the
  // level number's state. Calling it again for the same id does nothing.
  static void Claim(int levelId);
  // Claim for the level built in this scene; nothing when none is built.
  static void ClaimForBuiltLevel();

 private:
  static void DiscardSavedLevel();
};

}  // namespace cv
