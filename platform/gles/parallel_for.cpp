/*
 * Threads, the caller's included, take the next index from a shared atomic counter until none is
 * left, and the call returns after joining them; without threads it is a plain loop.
 */
#include "platform/gles/parallel_for.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace gles {

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  for (size_t i = 0; i < count; ++i) work(i);
#else
  // With no items the helper count below would wrap from 0 - 1 to a huge number.
  if (count == 0) return;
  std::atomic<size_t> next{0};
  const auto run = [&] {
    for (size_t i = next++; i < count; i = next++) work(i);
  };
  // The caller works too, hence the minus one: 3 items on 8 cores start 2 helpers. The inner max
  // covers a core count reported as 0.
  const size_t helpers = std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())) - 1;
  std::vector<std::thread> threads;
  for (size_t i = 0; i < helpers; ++i) threads.emplace_back(run);
  run();
  for (std::thread& t : threads) t.join();
#endif
}

}  // namespace gles
