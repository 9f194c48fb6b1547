#pragma once
#include <cstddef>
#include <functional>

namespace gles {

// Runs work(i) for every i below count, on as many of the machine's cores as
// help (one after another where there are no threads, as on the web). The
// work items must not touch each other's data.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace gles
