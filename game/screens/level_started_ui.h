#pragma once
#include "engine/app/engine.h"
#include "engine/core/singleton.h"
#include "game/core/ui_types.h"

namespace cv {

class LoadingManager;

// Whether the loading overlay has run in this run of the application.
struct LevelStartedUiStatics {
  bool SessionStarted = false;
};

// The top bar around a level and the full-screen transition between scenes.
class LevelStartedUi : public eng::Singleton<LevelStartedUi> {
 public:
  static LevelStartedUiStatics& Statics() { return eng::Engine::Current().GetProcess().Get<LevelStartedUiStatics>(); }

  eng::RectTransform* levelTxtParent = nullptr;
  eng::RectTransform* settingsParent = nullptr;
  eng::RectTransform* coinParent = nullptr;
  eng::RectTransform* lifeParent = nullptr;
  eng::RectTransform* congratBar = nullptr;
  eng::RectTransform* noAdsParent = nullptr;
  eng::Image* transition = nullptr;
  eng::Text* lvlText = nullptr;
  eng::Text* jsonLevel = nullptr;
  LoadingManager* loadingManager = nullptr;

  void Move();
  void CloseMove();
  void MoveTransitionAndSetGoal();
  void OpenGoalUi();
  void MoveCenterTransition(bool isCompleted);
  void MoveCenterTransitionAndShowLevel();
  void MoveCenterTransitionAreYouSure();
  void CloseOrOpenLifeBar(bool b);
  void CloseOrOpenCongratBar(bool b, bool isReset);
  void CloseOrOpenForInGame(bool b);
  void NoAdsPressed();
  // A wipe to the next scene has begun: the level of this scene is over,
  // whatever it was left for (next level, retry, going home).
  bool IsLeavingLevel() const { return leaving_; }

 protected:
  void OnStartEvent() override;

 private:
  eng::Co StartRoutine();

  bool leaving_ = false;
};

}  // namespace cv
