/*
 * Checks that device names convert both ways and that print() sends a report where its device
 * field says. Screen output reaches a preview callback as a finished document, and PDFFile output
 * goes to the path in fileName; either one throws Error when that target is missing.
 */
#include "bands/output_device.h"

#include "test_support.h"

#include "db/error.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvex::bands {
namespace {

TEST(OutputDevice, NamesRoundTripIgnoringCase) {
    for (Device d : {Device::Screen, Device::Printer, Device::PDFFile}) {
        EXPECT_EQ(deviceFromName(deviceName(d)), d);
        EXPECT_EQ(deviceFromName(deviceName(d).toLower()), d);
    }
    EXPECT_EQ(deviceName(Device::PDFFile), "PDFFile");
    // A name that matches no device throws instead of falling back to a default.
    EXPECT_THROW(deviceFromName("Fax"), Error);
}

class Dispatch : public ::testing::Test {
protected:
    void SetUp() override {
        report_.documentTitle = "Balanço";
        report_.detail.height = 5;
        report_.detail.addLabel("hello", {0, 0, 30, 5}, "Olá");
    }
    Report report_;
};

TEST_F(Dispatch, ScreenHandsTheGeneratedPagesToThePreview) {
    report_.device = Device::Screen;
    std::shared_ptr<const Document> shown;
    // The lambda keeps a shared pointer, so the document can still be examined after print()
    // returns.
    EXPECT_TRUE(print(report_, nullptr, [&](std::shared_ptr<const Document> d) { shown = d; }));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->textList(0), QStringList{"Olá"});
    EXPECT_THROW(print(report_), Error);  // no preview to show it in
}

TEST_F(Dispatch, PdfFileWritesTheReportsFileName) {
    QTemporaryDir dir;
    report_.device = Device::PDFFile;
    EXPECT_THROW(print(report_), Error);  // no file name set
    report_.fileName = dir.filePath("out.pdf");
    EXPECT_TRUE(print(report_));
    QFile f(report_.fileName);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(4) == "%PDF");
}

}  // namespace
}  // namespace orvex::bands
