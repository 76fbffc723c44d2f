#pragma once

#include "frame/data_module.h"
#include "suite_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace orvex::test {

// A data module whose connection holds the host handle of a fresh suite database, so the shared
// routines reach it through "Data_Base".
class AdoptedSession : public ::testing::Test {
protected:
    void SetUp() override {
        module =
            std::make_unique<frame::TDataModule_Library>(hostDir.path(), frame::LoginSettings{});
        module->Database1().adopt(suite.handle());
    }
    void TearDown() override { module.reset(); }

    SuiteDatabase suite;
    QTemporaryDir hostDir;
    std::unique_ptr<frame::TDataModule_Library> module;
};

}  // namespace orvex::test
