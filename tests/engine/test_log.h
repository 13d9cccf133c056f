// Engine code logs through the platform registry, which engine tests otherwise leave empty, so
// this program installs one whose log records for the whole run. Each test starts with an empty
// record and asserts the lines it provokes with Logged(); when it ends, warnings and errors it did
// not ask for still print, and a failing test prints every line it logged.
#pragma once
#include <gtest/gtest.h>

#include <string_view>

#include "platform/doubles/recording_log.h"

namespace engine_test {

platform::RecordingLog& TestLog();

// Holds when a line logged during this test contains the text; such lines no longer print.
::testing::AssertionResult Logged(std::string_view text);

}  // namespace engine_test
