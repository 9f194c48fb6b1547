// Every game header, so a header that stops compiling fails this build.
#include <gtest/gtest.h>

#include <type_traits>

#include "game/board/bolt.h"
#include "game/board/bolt_manager.h"
#include "game/board/bolt_prefs.h"
#include "game/board/color_manager.h"
#include "game/board/duration_and_rotation_handler.h"
#include "game/board/failure_manager.h"
#include "game/board/find_neighbor_bolt.h"
#include "game/board/hexa.h"
#include "game/board/hexa_grid.h"
#include "game/board/joker_bolt.h"
#include "game/board/level_design.h"
#include "game/board/look_at.h"
#include "game/board/nut.h"
#include "game/board/nut_control.h"
#include "game/board/nut_control_manager.h"
#include "game/board/nut_point.h"
#include "game/board/nut_pool_manager.h"
#include "game/board/nuts.h"
#include "game/board/object_rotator.h"
#include "game/board/screw_part.h"
#include "game/board/touch_handler.h"
#include "game/board/unknown_prefs_control.h"
#include "game/boosters/booster_handler.h"
#include "game/boosters/booster_manager_ui.h"
#include "game/boosters/cleaning_machine.h"
#include "game/core/extensions.h"
#include "game/core/int64_pref.h"
#include "game/core/int_array_pref.h"
#include "game/core/level_pref_key.h"
#include "game/core/ui_types.h"
#include "game/economy/coin_manager.h"
#include "game/economy/congrats_pop_up.h"
#include "game/economy/life_manager.h"
#include "game/economy/life_refill.h"
#include "game/economy/life_timer.h"
#include "game/economy/life_timer_example_controller.h"
#include "game/economy/no_ads_manager.h"
#include "game/economy/out_of_lives.h"
#include "game/economy/shop_manager.h"
#include "game/goals/combo.h"
#include "game/goals/combo_manager.h"
#include "game/goals/congrat_bar_manager.h"
#include "game/goals/goal_manager.h"
#include "game/goals/goal_nut.h"
#include "game/goals/revive_bolt.h"
#include "game/goals/revive_manager.h"
#include "game/level/bolt_data.h"
#include "game/level/game_manager.h"
#include "game/level/level_controller.h"
#include "game/level/level_design_data.h"
#include "game/level/level_editor.h"
#include "game/level/level_json.h"
#include "game/level/level_json_data.h"
#include "game/level/level_manager.h"
#include "game/level/level_object_data.h"
#include "game/level/placed_bolt.h"
#include "game/level/placed_level_design.h"
#include "game/level/placed_object.h"
#include "game/obstacles/bolt_coin_system.h"
#include "game/obstacles/bolt_rewarded_system.h"
#include "game/obstacles/bolt_target_system.h"
#include "game/obstacles/collect_coin.h"
#include "game/obstacles/key_model.h"
#include "game/obstacles/lock_system_for_bolt.h"
#include "game/obstacles/rw_touch_handler.h"
#include "game/screens/are_you_sure.h"
#include "game/screens/bottom_menu_handler.h"
#include "game/screens/home_bottom.h"
#include "game/screens/level_completed.h"
#include "game/screens/level_failed.h"
#include "game/screens/level_hexa_content.h"
#include "game/screens/level_started_ui.h"
#include "game/screens/loading_manager.h"
#include "game/screens/locked_bottom.h"
#include "game/screens/open_screens.h"
#include "game/screens/particle_manager.h"
#include "game/screens/pop_up_manager.h"
#include "game/screens/popup_animation.h"
#include "game/screens/shop_bottom.h"
#include "game/screens/tab_tweens.h"
#include "game/screens/ui_level_handler.h"
#include "game/screens/user_interface.h"
#include "game/screens/wait_manager.h"
#include "game/services/ads_client.h"
#include "game/services/ads_manager.h"
#include "game/services/ads_system.h"
#include "game/services/analytics_client.h"
#include "game/services/analytics_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/banner.h"
#include "game/services/event_parameters.h"
#include "game/services/haptic_manager.h"
#include "game/services/publisher/ad_overlay.h"
#include "game/services/publisher/jsonl_analytics_client.h"
#include "game/services/publisher/local_ads_client.h"
#include "game/services/publisher_services.h"
#include "game/services/remote_manager.h"
#include "game/services/settings_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace {

// True when T derives from eng::Component, directly or through other bases. The trait needs the
// full definition of T, so a header that only forward-declares its class fails the build here
// instead of giving false.
template <class T>
constexpr bool kIsComponent = std::is_base_of_v<eng::Component, T>;
// The base looked for is eng::Singleton of T itself, so a class that derives from the Singleton of
// some other class gives false. A wrong template argument copied from a neighbouring manager is
// caught this way.
template <class T>
constexpr bool kIsManager = std::is_base_of_v<eng::Singleton<T>, T>;

// Templates hold their scene objects by these types, so they must be
// complete, concrete components (a missing override or an abstract class
// shows up here rather than in the first factory written).
template <class... T>
constexpr bool kConcreteComponents = ((kIsComponent<T> && !std::is_abstract_v<T>)&&...);
// One bool for the whole list: a single class that fails turns it false, and an empty list gives
// true. Abstractness is not tested here, unlike in kConcreteComponents.
template <class... T>
constexpr bool kManagers = (kIsManager<T> && ...);

}  // namespace

// The checks in this test are static_asserts, so they are decided while the file compiles, and a
// broken rule stops the build before a test can run. Running the test only reports that the build
// got this far.
TEST(GameHeaders, PlayClassesAreConcreteComponents) {
  // The fold gives one result for the whole list, so a failure need not say which class broke it.
  // Cutting the list into halves finds the class quickly. A class fails either by not deriving
  // from eng::Component or by still having a pure virtual function.
  static_assert(
      kConcreteComponents<cv::Bolt, cv::Nut, cv::Hexa, cv::HexaGrid, cv::ScrewPart, cv::LookAt, cv::JokerBolt,
                          cv::ObjectRotator, cv::UnknownPrefsControl, cv::BoltPrefs, cv::FindNeighborBolt, cv::NutPoint,
                          cv::Nuts, cv::NutControl, cv::GoalNut, cv::Combo, cv::LevelHexaContent, cv::LoadingManager,
                          cv::KeyModel, cv::LockSystemForBolt, cv::BoltRewardedSystem, cv::BoltCoinSystem,
                          cv::BoltTargetSystem, cv::RWTouchHandler, cv::CleaningMachine, cv::PlacedObject,
                          cv::PlacedBolt, cv::PlacedLevelDesign, cv::LevelEditor, cv::LevelController, cv::GameManager,
                          cv::AnalyticsManager>);
  // These classes are held to the Singleton rule only. If one of them stops deriving from the
  // Singleton of itself, this assertion fails even when its header still compiles alone.
  static_assert(
      kManagers<cv::ColorManager, cv::BoltManager, cv::NutControlManager, cv::NutPoolManager, cv::LevelDesign,
                cv::TouchHandler, cv::FailureManager, cv::DurationAndRotationHandler, cv::GoalManager, cv::ComboManager,
                cv::CongratBarManager, cv::ReviveManager, cv::LevelManager, cv::UILevelHandler, cv::LevelStartedUi,
                cv::UserInterface, cv::PopUpManager, cv::BottomMenuHandler, cv::BoosterManagerUi, cv::BoosterHandler,
                cv::ShopManager, cv::TutorialManager, cv::RemoteManager, cv::AudioManager, cv::HapticManager,
                cv::SettingsManager>);
  // Both record types must share the LevelObjectData base, because a level keeps its records in
  // one allObjects list and readers find the real type with dynamic_cast from that base.
  static_assert(std::is_base_of_v<cv::LevelObjectData, cv::BoltData> &&
                std::is_base_of_v<cv::LevelObjectData, cv::LevelDesignData>);
  // Only abstractness matters for this class: an interface function left without an override, or
  // overridden with a different signature, would leave it abstract and stop the build here.
  static_assert(!std::is_abstract_v<cv::JsonlAnalyticsClient>);
  // Marks the test as passed explicitly, since the body has no check that runs.
  SUCCEED();
}

// Like the test above, this one is settled at compile time. A class added to this group belongs in
// the component list or in the manager list, according to the base it has.
TEST(GameHeaders, AdvertAndMenuClassesAreConcreteComponents) {
  // Each class here must be complete, derive from eng::Component and have no pure virtual function
  // left, or the single combined result is false.
  static_assert(kConcreteComponents<cv::AdsManager, cv::NoAdsManager, cv::HomeBottom, cv::ShopBottom, cv::LockedBottom,
                                    cv::WaitManager>);
  // Each of these must name itself as the Singleton argument. Being abstract would not be noticed
  // by this line.
  static_assert(kManagers<cv::AdsSystem, cv::Banner, cv::AdOverlay>);
  // The client has to be a class that can be created, so any pure virtual function it inherits
  // must have an override.
  static_assert(!std::is_abstract_v<cv::LocalAdsClient>);
  SUCCEED();
}

// Covers classes from several folders, among them screens, obstacles, economy and goals, so the
// grouping does not follow the include paths.
TEST(GameHeaders, EndScreenClassesAreConcreteComponents) {
  // A class whose header only declares its name would fail here too, as both traits need the
  // complete type.
  static_assert(kConcreteComponents<cv::LevelCompleted, cv::LevelFailed, cv::AreYouSure, cv::CollectCoin,
                                    cv::CongratsPopUp, cv::ReviveBolt>);
  // With a single class in the pack, the fold is simply the result for that class.
  static_assert(kManagers<cv::ParticleManager>);
  SUCCEED();
}

// The split between the two lists follows the base class: LifeManager is checked as a component,
// while the other four are checked as singletons of themselves.
TEST(GameHeaders, EconomyClassesAreConcreteComponents) {
  static_assert(kConcreteComponents<cv::LifeManager>);
  static_assert(kManagers<cv::CoinManager, cv::LifeTimerExampleController, cv::LifeRefill, cv::OutOfLives>);
  SUCCEED();
}
