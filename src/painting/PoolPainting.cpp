/*
 * Queues the job on Qt's global pool and blocks the caller on a semaphore until it has run.
 */
#include "painting/PoolPainting.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <exception>

namespace pq {

void paintInPool(const std::function<void()>& job) {
    QThreadPool* pool = QThreadPool::globalInstance();
    // Waiting here on a pool thread could deadlock once the pool's threads all wait.
    if (pool->contains(QThread::currentThread())) {
        job();
        return;
    }
    QSemaphore done;
    std::exception_ptr error;
    pool->start([&] {
        try {
            job();
        } catch (...) {
            // Caught so that the release below still happens.
            error = std::current_exception();
        }
        done.release();
    });
    done.acquire();
    if (error) std::rethrow_exception(error);
}

}  // namespace pq
