#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace VemZoek {

// Computes bereken(i) for every i from 0 to aantal - 1 on `draden` threads, a block of
// lines at a time, and hands each result to gebruik(i, result) on the calling thread in
// the order of i, as soon as it and all before it are done. A failure in either stops
// the work and is raised again here, after every thread has ended.
template <class Bereken, class Gebruik>
void OpVolgorde(size_t aantal, unsigned draden, Bereken&& bereken, Gebruik&& gebruik, size_t blok = 16) {
    using Uitkomst = decltype(bereken(size_t{}));
    const size_t blokken = (aantal + blok - 1) / blok;
    std::vector<std::optional<std::vector<Uitkomst>>> klaar(blokken);
    std::mutex mutex;
    std::condition_variable gereed;
    std::atomic<size_t> volgende{0};
    std::atomic<bool> stoppen{false};
    std::exception_ptr fout;

    auto werker = [&] {
        try {
            for (size_t b; !stoppen && (b = volgende++) < blokken;) {
                std::vector<Uitkomst> uitkomsten;
                const size_t eind = std::min(aantal, (b + 1) * blok);
                for (size_t i = b * blok; i < eind && !stoppen; ++i)
                    uitkomsten.push_back(bereken(i));
                std::lock_guard lock(mutex);
                klaar[b] = std::move(uitkomsten);
                gereed.notify_all();
            }
        } catch (...) {
            std::lock_guard lock(mutex);
            if (!fout)
                fout = std::current_exception();
            stoppen = true;
            gereed.notify_all();
        }
    };
    std::vector<std::jthread> werkers;
    const unsigned aantalWerkers = std::max(1u, std::min<unsigned>(draden, static_cast<unsigned>(blokken)));
    for (unsigned w = 0; w < aantalWerkers && blokken > 0; ++w)
        werkers.emplace_back(werker);

    try {
        for (size_t b = 0; b < blokken; ++b) {
            std::vector<Uitkomst> uitkomsten;
            {
                std::unique_lock lock(mutex);
                gereed.wait(lock, [&] { return klaar[b].has_value() || fout; });
                if (fout)
                    break;
                uitkomsten = std::move(*klaar[b]);
                klaar[b].reset();
            }
            for (size_t j = 0; j < uitkomsten.size(); ++j)
                gebruik(b * blok + j, std::move(uitkomsten[j]));
        }
    } catch (...) {
        stoppen = true;
        werkers.clear(); // joins
        throw;
    }
    werkers.clear();
    if (fout)
        std::rethrow_exception(fout);
}

} // namespace VemZoek
