// A program whose only Qt warning comes after its tests: they all pass, the program must not.
#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

class WarningAfterTheTests : public ::testing::Environment {
public:
    void TearDown() override { qWarning("said after the tests"); }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new WarningAfterTheTests);

TEST(LateMessage, TheTestItselfPasses) {}

}  // namespace
