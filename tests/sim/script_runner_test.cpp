/*
 * Plays whole scripts through a SimRun and checks what comes out: the exit code and message, the
 * states printed by `state`, the notes, and the live engine behind them. A run stays open between
 * Play calls, so a test can launch, reach into the engine or add a component, and then play
 * further lines in the same game. The tests go from rejected lines through time, prefs, restarts,
 * data folders and options to the pointer, which is watched frame by frame by a component put into
 * the scene.
 */
#include "app/sim/script_runner.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/engine.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/remote/remote_values.h"
#include "engine/scene/game_object.h"
#include "tests/sim/sim_run.h"

namespace sim {
namespace {

using nlohmann::json;
using test::SimRun;

// A script that must be refused, with the exit code and the beginning of the message. A prefix is
// enough, so a case can leave out the tail of a long message.
struct BadScript {
  const char* script;
  int exitCode;
  const char* message;  // the whole message starts with this
};

// gtest finds this overload by argument type and uses it to show the parameter. Newlines become "
// | " so that a script of several lines stays on one line of the test output.
void PrintTo(const BadScript& c, std::ostream* os) {
  for (const char* p = c.script; *p; ++p) *os << (*p == '\n' ? std::string(" | ") : std::string(1, *p));
}

class BadScriptTest : public testing::TestWithParam<BadScript> {};

TEST_P(BadScriptTest, StopsAtTheLineWithItsNumber) {
  SimRun run;
  const RunOutcome outcome = run.Play(GetParam().script);
  EXPECT_EQ(outcome.exitCode, GetParam().exitCode);
  EXPECT_TRUE(outcome.message.starts_with(GetParam().message)) << outcome.message;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadScriptTest,
    testing::Values(BadScript{"launch\njump 3\n", 2, "line 2: unknown command 'jump'"},
                    BadScript{"# set-up\n\nlaunch\nwait soon\n", 2, "line 4: wait: 'soon' is not a number"},
                    BadScript{"launch\nwait -1\n", 2, "line 2: wait: '-1' is not a number"},
                    BadScript{"launch\nwait\n", 2, "line 2: wait expects: wait SECONDS"},
                    BadScript{"launch\nwait 1 2\n", 2, "line 2: wait expects: wait SECONDS"},
                    BadScript{"pref Coins int 1.5\n", 2, "line 1: pref: '1.5' is not a 32-bit integer"},
                    BadScript{"pref Coins int 3000000000\n", 2, "line 1: pref: '3000000000' is not a 32-bit"},
                    BadScript{"pref Coins float\n", 2, "line 1: pref expects: pref KEY int|float|string VALUE"},
                    BadScript{"pref Coins double 1\n", 2, "line 1: pref: the type must be int, float or string"},
                    BadScript{"remote second_mode yes\n", 2, "line 1: remote: yes is not JSON"},
                    BadScript{"clock tomorrow\n", 2, "line 1: clock: 'tomorrow' is not a local time"},
                    BadScript{"clock +-5\n", 2, "line 1: clock: '+-5' is not +SECONDS"},
                    BadScript{"focus away\n", 2, "line 1: focus expects: focus lost|gained"},
                    BadScript{"ads rewarded maybe\n", 2, "line 1: ads expects:"},
                    BadScript{"store next fail:\n", 2, "line 1: store expects:"},
                    BadScript{"wait 1\n", 2, "line 1: wait needs the game running; launch it first"},
                    BadScript{"state\n", 2, "line 1: state needs the game running"},
                    BadScript{"launch\nlaunch\n", 2, "line 2: launch: the game is already running"},
                    BadScript{"launch\ntap button\n", 2, "line 2: 'button' is not a target"},
                    BadScript{"launch\ntap nowhere:1\n", 2, "line 2: 'nowhere:1' is not a target"},
                    BadScript{"launch\ntap screen:1\n", 2, "line 2: screen:1 is not screen:X,Y"},
                    BadScript{"launch\ntap screen:2000,10\n", 2, "line 2: screen:2000,10 lands off the screen"},
                    BadScript{"launch\ntap world:1,2\n", 2, "line 2: world:1,2 is not world:X,Y,Z"},
                    BadScript{"launch\ntap slot:middle\n", 2, "line 2: slot:middle names no slot"},
                    BadScript{"launch\ntap bolt:x\n", 2, "line 2: bolt:x: the bolt is named by its save id"},
                    BadScript{"launch\ndrag screen:1,1 bolt:7\n", 2, "line 2: bolt:7 names no bolt of the level"}));

// Launch itself moves neither clock: t starts at 0 and the wall clock at 12:00:00, so one second
// later both are exactly one second on.
TEST(ScriptRunnerTest, OneSecondAfterLaunchIsOneSecondOnBothClocks) {
  SimRun run;
  ASSERT_EQ(run.Play("launch\nwait 1\nstate\n").exitCode, kExitOk);
  const json state = run.LastState();
  EXPECT_EQ(state["t"], 1.0);
  EXPECT_EQ(state["clock"], "2026-01-01T12:00:01");
  EXPECT_EQ(state["screens"], json::array());
  EXPECT_EQ(state["events"], json::array());
}

// At 60 frames a second this is 36000 frames. A rounding error in the length of one frame would
// add up over them, which is why both values are compared exactly.
TEST(ScriptRunnerTest, TheWallClockKeepsPaceOverLongWaits) {
  SimRun run;
  ASSERT_EQ(run.Play("launch\nwait 600\nstate\n").exitCode, kExitOk);
  EXPECT_EQ(run.LastState()["t"], 600.0);
  EXPECT_EQ(run.LastState()["clock"], "2026-01-01T12:10:00");
}

// Launch returns after the first frame of the game scene, not before it, so objects of that scene
// are there for the next line. That frame does not count in t, which still reads 0 after a launch.
TEST(ScriptRunnerTest, LaunchRunsUntilTheGameSceneHasHadAFrame) {
  SimRun run;
  ASSERT_EQ(run.Play("launch\n").exitCode, kExitOk);
  EXPECT_EQ(eng::Engine::Current().ActiveSceneIndex(), cv::kGameScene);
  EXPECT_EQ(run.runner.Platform().FramesSinceLaunch(), 1);
}

// Seconds times 60, rounded: 0.016 gives 0.96 and so 1 frame, 0.025 gives 1.5 and so 2. A wait of
// 0 still runs one frame.
TEST(ScriptRunnerTest, WaitRunsTheNearestWholeNumberOfFramesAndAtLeastOne) {
  const struct {
    const char* seconds;
    double t;
  } cases[] = {{"0", 1 / 60.0}, {"0.016", 1 / 60.0}, {"0.025", 2 / 60.0}, {"0.5", 0.5}, {"2", 2.0}};
  for (const auto& c : cases) {
    SimRun run;
    ASSERT_EQ(run.Play(std::string("launch\nwait ") + c.seconds + "\nstate\n").exitCode, kExitOk);
    EXPECT_EQ(run.LastState()["t"], c.t) << "wait " << c.seconds;
  }
}

// 08:30:00 plus 90.5 seconds is 08:31:30.5, printed in whole seconds. t stays 0 because no frame
// ran. The clock command also works before launch, where it replaces the default start time.
TEST(ScriptRunnerTest, ClockIsSetOrMovedWithoutFrames) {
  SimRun run;
  ASSERT_EQ(run.Play("clock 2026-03-01T08:30:00\nlaunch\nclock +90.5\nstate\n").exitCode, kExitOk);
  const json state = run.LastState();
  EXPECT_EQ(state["clock"], "2026-03-01T08:31:30");
  EXPECT_EQ(state["t"], 0.0);
}

TEST(ScriptRunnerTest, PrefsWrittenBeforeLaunchAreInTheState) {
  SimRun run;
  ASSERT_EQ(run.Play("pref LevelNumber int 4\n"
                     "pref Volume float 0.1\n"
                     "pref Name string  two words \n"
                     "pref Empty string \"\"\n"
                     "launch\nstate\n")
                .exitCode,
            kExitOk);
  // The game's start adds its own first-run keys beside them.
  const json written = json::parse(R"({"LevelNumber":4,"Volume":0.1,"Name":"two words","Empty":""})");
  // Checking key by key leaves room for the game's own keys. Volume must read as plain 0.1: a
  // float simply widened to double would be 0.10000000149 and differ. Name loses the spaces around
  // it but keeps the one inside.
  for (const auto& [key, value] : written.items()) EXPECT_EQ(run.LastState()["prefs"][key], value) << key;
}

// State that lives in the run's Process: a restart must not carry it over.
struct RunMarker {
  // False by default, so a new process reads false unless the old object was carried over.
  bool set = false;
};

TEST(ScriptRunnerTest, RestartKeepsThePrefsAndStartsANewProcess) {
  SimRun run;
  ASSERT_EQ(run.Play("launch\npref Coins int 7\nwait 1\n").exitCode, kExitOk);
  // Set from outside the script, between two Play calls, in the process that the restart is about
  // to replace.
  eng::Engine::Current().GetProcess().Get<RunMarker>().set = true;
  ASSERT_EQ(run.Play("restart\nstate\n").exitCode, kExitOk);
  EXPECT_FALSE(eng::Engine::Current().GetProcess().Get<RunMarker>().set);
  EXPECT_EQ(run.LastState()["prefs"]["Coins"], 7);
  EXPECT_EQ(run.LastState()["t"], 0.0);
}

// The prefs are written after launch here, so the test also shows that a change made during play
// reaches the folder.
TEST(ScriptRunnerTest, ADataFolderKeepsThePrefsForTheNextRun) {
  TempDataDir dir;
  {
    // The inner scope ends the first run before the second opens the same folder; `dir` outlives
    // both.
    SimRun first({.dataDir = dir.Path()});
    ASSERT_EQ(first.Play("launch\npref Coins int 12\n").exitCode, kExitOk);
  }
  SimRun second({.dataDir = dir.Path()});
  ASSERT_EQ(second.Play("launch\nstate\n").exitCode, kExitOk);
  EXPECT_EQ(second.LastState()["prefs"]["Coins"], 12);
}

TEST(ScriptRunnerTest, WithoutADataFolderEachRunStartsEmptyAndCleansUp) {
  std::filesystem::path used;
  {
    SimRun run;
    ASSERT_EQ(run.Play("pref Coins int 3\nlaunch\n").exitCode, kExitOk);
    // The path is copied out because the runner is gone after the scope, when the folder has to be
    // gone as well.
    used = run.runner.DataDir();
    EXPECT_TRUE(std::filesystem::exists(used / "prefs.db"));
  }
  EXPECT_FALSE(std::filesystem::exists(used));
  SimRun fresh;
  ASSERT_EQ(fresh.Play("launch\nstate\n").exitCode, kExitOk);
  EXPECT_FALSE(fresh.LastState()["prefs"].contains("Coins"));
}

// Five seconds of frames and a clock moved by a minute leave the hash as it was; one new pref
// changes it. Two runs can therefore be compared by hash even when their timing differs.
TEST(ScriptRunnerTest, TheHashFollowsTheStoredStateNotTheTime) {
  SimRun run;
  ASSERT_EQ(run.Play("launch\nstate\nwait 5\nclock +60\nstate\npref Coins int 1\nstate\n").exitCode, kExitOk);
  const auto states = run.States();
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(states[0]["hash"], states[1]["hash"]);
  EXPECT_NE(states[1]["hash"], states[2]["hash"]);
  EXPECT_EQ(states[0]["hash"].get<std::string>().size(), 16u);
}

// The script's 6 wins over the file's 4 for lives_max. The script does not mention level_funnel,
// so the file's [3, 4] stands over the shipped list.
TEST(ScriptRunnerTest, RemoteValuesLayerTheScriptOverTheFileOverTheShippedOnes) {
  TempDataDir dir;
  const std::filesystem::path file = dir.Path() / "remote.json";
  std::ofstream(file) << R"({"lives_max": 4, "level_funnel": {"values": [3, 4]}})";
  SimRun run({.remoteConfig = file});
  ASSERT_EQ(run.Play("remote lives_max 6\nlaunch\n").exitCode, kExitOk);
  const eng::RemoteValues& remote = eng::RemoteValues::Current();
  EXPECT_EQ(remote.GetInt("lives_max", 0), 6);
  EXPECT_EQ(remote.GetIntList("level_funnel", {}), (std::vector<int32_t>{3, 4}));
}

// Bad options show up in the outcome of Play, not when the run is made. list.json is valid JSON
// but an array, and the option wants an object. Nothing can be created under /proc on Linux, so
// that data folder fails whoever runs the test.
TEST(ScriptRunnerTest, OptionsNamingWhatCannotBeUsedFailTheRun) {
  TempDataDir dir;
  std::ofstream(dir.Path() / "list.json") << "[1, 2]";
  const struct {
    SimOptions options;
    std::string message;
  } cases[] = {
      {{.remoteConfig = "/no/such/remote.json"}, "--remote-config /no/such/remote.json: not a readable JSON object"},
      {{.remoteConfig = dir.Path() / "list.json"}, "--remote-config " + (dir.Path() / "list.json").string()},
      {{.levelsDir = "/no/such/levels"}, "--levels /no/such/levels: no such folder"},
      {{.dataDir = "/proc/no-data-here"}, "no data folder: "},
  };
  for (const auto& c : cases) {
    SimRun run(c.options);
    const RunOutcome outcome = run.Play("launch\n");
    EXPECT_EQ(outcome.exitCode, kExitFailure) << c.message;
    EXPECT_TRUE(outcome.message.starts_with(c.message)) << outcome.message;
  }
}

// Outcomes queue up in script order, and a restart neither drops nor rewinds them: the skipped one
// is taken before it, the finished one after. An empty queue answers nullopt. Purchases wait in
// their own queue, untouched by the rewarded ones.
TEST(ScriptRunnerTest, ScriptedOutcomesWaitInOrderAcrossARestart) {
  SimRun run;
  ASSERT_EQ(run.Play("ads rewarded skipped\nads rewarded finished\nstore next fail:declined\nlaunch\n").exitCode,
            kExitOk);
  auto outcomes = cv::ScriptedOutcomes::Current();
  ASSERT_NE(outcomes, nullptr);
  EXPECT_EQ(outcomes->TakeRewarded(), cv::RewardedOutcome::Skipped);
  ASSERT_EQ(run.Play("restart\n").exitCode, kExitOk);
  // Asked for again, so the checks use what the restarted game sees and not a pointer from before.
  outcomes = cv::ScriptedOutcomes::Current();
  EXPECT_EQ(outcomes->TakeRewarded(), cv::RewardedOutcome::Finished);
  EXPECT_EQ(outcomes->TakeRewarded(), std::nullopt);
  const auto purchase = outcomes->TakePurchase();
  ASSERT_TRUE(purchase.has_value());
  EXPECT_EQ(purchase->kind, cv::PurchaseOutcome::Kind::Fail);
  EXPECT_EQ(purchase->failReason, "declined");
}

// A screenshot that cannot be drawn does not fail the script: the exit code stays kExitOk and the
// note carries the line number.
TEST(ScriptRunnerTest, ScreenshotLeavesANote) {
  SimRun run;
  ASSERT_EQ(run.Play("launch\nscreenshot shot.png\n").exitCode, kExitOk);
  EXPECT_EQ(run.notes.str(), "line 2: screenshot shot.png: the simulator draws nothing, so no picture was written\n");
}

// What the engine's pointer reads, frame by frame.
class PointerLog final : public eng::Component {
 public:
  struct Frame {
    bool down, held, up;
    eng::Vec2 at;
  };
  std::vector<Frame> frames;
  // Adds one entry per frame, so an index into `frames` counts the frames since the log was added.
  void Update() override {
    frames.push_back({eng::Input::GetPointerDown(), eng::Input::GetPointer(), eng::Input::GetPointerUp(),
                      eng::Input::GetPointerPosition()});
  }
};

// Call it after launch, when there is a scene to hold the object. Launch's own frame is then not
// in the log, and entry 0 is the first frame of the next command.
PointerLog* AddPointerLog() { return eng::NewGameObject("PointerLog")->AddComponent<PointerLog>(); }

// `index` only names the frame in a failure. Positions get a small tolerance because they are
// computed in floats.
void ExpectFrame(const PointerLog::Frame& frame, bool down, bool held, bool up, eng::Vec2 at, int index) {
  EXPECT_EQ(frame.down, down) << "frame " << index;
  EXPECT_EQ(frame.held, held) << "frame " << index;
  EXPECT_EQ(frame.up, up) << "frame " << index;
  EXPECT_NEAR(frame.at.x, at.x, 1e-3) << "frame " << index;
  EXPECT_NEAR(frame.at.y, at.y, 1e-3) << "frame " << index;
}

// On the press frame down and held are both true; on the release frame held is already false and
// only up is true. The position stays at the target through the release.
TEST(ScriptRunnerTest, TapPressesForOneFrameAndReleasesOnTheNext) {
  SimRun run;
  ASSERT_EQ(run.Play("launch\n").exitCode, kExitOk);
  PointerLog* log = AddPointerLog();
  ASSERT_EQ(run.Play("tap screen:100,200\n").exitCode, kExitOk);
  ASSERT_EQ(log->frames.size(), 2u);
  ExpectFrame(log->frames[0], true, true, false, {100, 200}, 0);
  ExpectFrame(log->frames[1], false, false, true, {100, 200}, 1);
}

TEST(ScriptRunnerTest, DragGlidesOverTwelveFramesHoldsOneAndReleases) {
  SimRun run;
  ASSERT_EQ(run.Play("launch\n").exitCode, kExitOk);
  PointerLog* log = AddPointerLog();
  ASSERT_EQ(run.Play("drag screen:100,200 screen:700,1400\n").exitCode, kExitOk);
  const eng::Vec2 from{100, 200}, to{700, 1400};
  // One press, twelve steps, one hold and one release make 15 frames.
  ASSERT_EQ(log->frames.size(), 15u);
  ExpectFrame(log->frames[0], true, true, false, from, 0);
  // The steps are even: step 3 is a quarter of the way, at (250, 500). Step 12 is already at the
  // end point.
  for (int step = 1; step <= 12; ++step)
    ExpectFrame(log->frames[step], false, true, false, from + (to - from) * (step / 12.0f), step);
  // A second frame at the end point with the pointer still down, so the release does not fall on
  // the frame that arrives there.
  ExpectFrame(log->frames[13], false, true, false, to, 13);
  ExpectFrame(log->frames[14], false, false, true, to, 14);
}

// A point straight ahead of the camera must land in the middle of the 1080 by 1920 screen, at
// (540, 960), wherever the camera stands. The target is built from the camera's own position and
// direction, so the test does not depend on the scene's layout.
TEST(ScriptRunnerTest, AWorldTargetIsSeenThroughTheMainCamera) {
  SimRun run;
  ASSERT_EQ(run.Play("launch\n").exitCode, kExitOk);
  const eng::Camera* camera = eng::Camera::Main();
  ASSERT_NE(camera, nullptr);
  const eng::Transform* view = camera->transform();
  auto worldTarget = [](eng::Vec3 p) {
    return "world:" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z);
  };
  PointerLog* log = AddPointerLog();
  ASSERT_EQ(run.Play("tap " + worldTarget(view->Position() + view->Forward() * 10.0f) + "\n").exitCode, kExitOk);
  ASSERT_FALSE(log->frames.empty());
  ExpectFrame(log->frames[0], true, true, false, {540, 960}, 0);
  // The same text goes into the script and the expected message, so the rounding done by to_string
  // cannot make them differ.
  const std::string behind = worldTarget(view->Position() - view->Forward() * 10.0f);
  EXPECT_EQ(run.Play("tap " + behind + "\n").message, "line 3: " + behind + " is behind the main camera");
}

}  // namespace
}  // namespace sim
