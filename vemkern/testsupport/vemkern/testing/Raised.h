#pragma once

#include <vemkern/VemError.h>

#include <functional>
#include <gtest/gtest.h>
#include <string>

// The one way a test expects an error: check the number, source and description of the
// error that Raised returns.
namespace vemkern {

// The error that `call` raises; a test failure (naming `what`) when it raises none.
inline VemError Raised(const std::function<void()>& call, const std::string& what = "the call") {
    try {
        call();
    } catch (const VemError& e) {
        return e;
    }
    ADD_FAILURE() << what << " raised no error";
    return VemError(0, "", "");
}

} // namespace vemkern
