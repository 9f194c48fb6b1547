// Cost of one Prefs::Flush of 20 changed keys on the SQLite store, the most a
// frame is expected to write. Goal: under 1 ms per flush.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/prefs/sqlite_pref_backend.h"

namespace {

namespace fs = std::filesystem;

constexpr int kChangedKeys = 20;

// Ints, floats and strings alike, each new every round so every key is dirty.
void ChangeKeys(eng::Prefs& prefs, const std::vector<std::string>& keys, int32_t round) {
  for (int i = 0; i < kChangedKeys; ++i) {
    const std::string& key = keys[static_cast<size_t>(i)];
    if (i % 3 == 0) prefs.SetInt(key, round + i);
    if (i % 3 == 1) prefs.SetFloat(key, static_cast<float>(round) * 0.5f + static_cast<float>(i));
    if (i % 3 == 2) prefs.SetString(key, "value " + std::to_string(round + i));
  }
}

void BM_PrefsFlush20ChangedKeys(benchmark::State& state) {
  std::string dir = (fs::temp_directory_path() / "corvalle-bench-XXXXXX").string();
  if (mkdtemp(dir.data()) == nullptr) {
    state.SkipWithError("cannot create a temporary folder");
    return;
  }
  {
    eng::Prefs prefs(std::make_unique<eng::SqlitePrefBackend>(fs::path(dir) / "prefs.db"));
    std::vector<std::string> keys;
    for (int i = 0; i < kChangedKeys; ++i) keys.push_back("setting." + std::to_string(i));
    int32_t round = 0;
    for (auto _ : state) {
      state.PauseTiming();
      ChangeKeys(prefs, keys, ++round);
      state.ResumeTiming();
      if (!prefs.Flush()) {
        state.SkipWithError("flush failed");
        break;
      }
    }
  }
  std::error_code ignored;
  fs::remove_all(dir, ignored);
}
BENCHMARK(BM_PrefsFlush20ChangedKeys)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
