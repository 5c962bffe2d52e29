#pragma once
// Painting a whole picture as one job on Qt's global thread pool. Qt's raster
// engine splits every fill of more than about 96 scanlines into parts for
// that pool unless it already runs on one of the pool's threads, so a small
// picture painted on the main thread pays a cross-thread hand-off per fill;
// painted there as one job, it pays one. The renderer's layer pictures use
// it; the caller waits, so nothing else runs meanwhile.
#include <functional>

namespace pq {

// The most pixel rows a fill may span for Qt's raster engine to keep it on
// the thread that paints; a picture this short is cheaper painted in place
// than handed to the pool.
inline constexpr int inPlaceRows = 64;

// Runs `job` on a pool thread and returns when it is done, rethrowing what
// it threw; runs it in place when already on a pool thread.
void paintInPool(const std::function<void()>& job);

}  // namespace pq
