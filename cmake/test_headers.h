// What every window test includes, precompiled once per test program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>

#include "qt_headers.h"
