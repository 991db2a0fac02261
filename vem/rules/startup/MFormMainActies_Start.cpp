#include "rules/startup/MFormMainActies_Start.h"

#include <array>

namespace MFormMainActies {

namespace {

// The opening-screen item of required files 1 to 20; the rest open no item.
constexpr std::array<int, 20> kItemOfEntry = {1, 0, 17, 11, 13, 12, 3,  4, 5,  6,
                                              7, 8, -1, -1, -1, -1, 10, 9, 14, 2};

} // namespace

int OpeningsschermItem(int entry) {
    if (entry < 1 || entry > static_cast<int>(kItemOfEntry.size()))
        return -1;
    return kItemOfEntry[static_cast<size_t>(entry - 1)];
}

} // namespace MFormMainActies
