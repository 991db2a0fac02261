#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Makes the pieces of one long output on several threads and hands them on in order.
//
// make(i, out) fills out with piece i (0 to count - 1) and runs on worker threads, several
// at once, so it may only read what does not change meanwhile; take(piece) gets the pieces
// one after another, in order, on the calling thread. At most a few pieces per worker wait
// to be taken. A failure of make or take is raised again on the calling thread once the
// pieces before it were taken; nothing after it is taken, and every worker has stopped by
// the time the call returns or throws. Few pieces are made on the calling thread alone.
void MakeInOrder(std::size_t count, const std::function<void(std::size_t i, std::string& out)>& make,
                 const std::function<void(std::string_view piece)>& take);
