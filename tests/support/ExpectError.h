// Checks the exact text of an error: `EXPECT_ERROR(scene.doSomething(), "the text");`.
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <string>

namespace support {

template <class Action>
std::string errorOf(const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(nothing was raised)";
}

} // namespace support

#define EXPECT_ERROR(statement, text) EXPECT_EQ(::support::errorOf([&] { statement; }), text)
