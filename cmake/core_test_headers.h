// What every core test includes, precompiled once per test program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>
