#pragma once

#include <vemkern/VemError.h>

#include <functional>
#include <gtest/gtest.h>

namespace vemkern {

// The error that `call` raises; a test failure when it raises none.
inline VemError Raised(const std::function<void()>& call) {
    try {
        call();
    } catch (const VemError& e) {
        return e;
    }
    ADD_FAILURE() << "no error raised";
    return VemError(0, "", "");
}

} // namespace vemkern
