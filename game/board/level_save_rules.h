#pragma once

namespace cv {

// The conditions under which the parts of the level-in-progress save act.
class LevelSaveRules {
 public:
  // The remote switch "life_system_like_hexa": a level left unfinished is
  // saved on focus loss and resumed; off (or without remote values), it is
  // cleared instead.
  static bool IsSavingOn();
  // The level has been judged lost (FailureManager.isItFailureLevel):
  // nothing of it is saved.
  static bool IsLevelFailed();
  // A level has been built in this scene (the revive manager holds its
  // controller).
  static bool IsLevelBuilt();
};

}  // namespace cv
