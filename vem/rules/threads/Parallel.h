#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Work shared out over a few threads, for the long passes over a million rows. Results
// are the same as of one thread doing it all in order.

// Runs work(i) for i = 0 to count - 1 on several threads of the worker pool and the calling
// thread, in no particular order; returns when all are done. work may itself call
// ParallelFor or MakeInOrder: the calling thread works the items that no pool thread takes.
// The first failure is raised again on the calling thread once every started item has
// ended; items not yet started are skipped.
void ParallelFor(std::size_t count, const std::function<void(std::size_t i)>& work);

// The number of threads ParallelFor and MakeInOrder use at the most.
std::size_t ParallelThreads();

// Makes the pieces of one long output on several threads and hands them on in order.
//
// make(i, out) fills out with piece i (0 to count - 1) and runs on the worker pool, several
// at once (a piece that no pool thread has taken when it is due is made on the calling
// thread), so it may only read what does not change meanwhile; take(piece) gets the pieces
// one after another, in order, on the calling thread. At most a few pieces per worker wait
// to be taken. A failure of make or take is raised again on the calling thread once the
// pieces before it were taken; nothing after it is taken, and every worker has stopped by
// the time the call returns or throws. Few pieces are made on the calling thread alone.
// threads: at most that many workers instead of ParallelThreads() (0: ParallelThreads()).
// waitingPerWorker: how many pieces per worker may wait (more for small pieces of uneven
// cost, so that one slow piece does not hold the others up).
void MakeInOrder(std::size_t count, const std::function<void(std::size_t i, std::string& out)>& make,
                 const std::function<void(std::string_view piece)>& take, std::size_t threads = 0,
                 std::size_t waitingPerWorker = 4);
