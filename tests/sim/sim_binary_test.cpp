// The built program, run as a user runs it: script on standard input, state
// on standard output, the exit code telling what happened.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>
#include <string>

namespace {

struct ProgramRun {
  int exitCode = -1;
  std::string out;
};

ProgramRun RunSim(const std::string& script) {
  const std::string command = "printf '" + script + "' | " CORVALLE_SIM_BINARY " 2>/dev/null";
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(SimBinaryTest, PrintsOneStateLineFromStandardInput) {
  const ProgramRun run = RunSim("launch\\nwait 1\\nstate\\n");
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
  EXPECT_EQ(nlohmann::json::parse(run.out)["t"], 1.0);
}

TEST(SimBinaryTest, ExitsWithTwoOnABadLine) { EXPECT_EQ(RunSim("launch\\nfly\\n").exitCode, 2); }

}  // namespace
