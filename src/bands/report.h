#pragma once

#include "bands/band.h"

#include <QString>

#include <deque>
#include <functional>
#include <optional>

namespace orvex::db {
class ResultSet;
}

namespace orvex::bands {

// Millimetres from the inches some band logic sets positions in.
constexpr double mmFromInches(double inches) {
    return inches * 25.4;
}

// The paper as printed (a landscape page is wider than high) and its margins, in mm.
struct PageSetup {
    QString paperName;
    double width = 210;
    double height = 297;
    double marginLeft = 6.35;
    double marginTop = 6.35;
    double marginRight = 6.35;
    double marginBottom = 6.35;

    bool landscape() const { return width > height; }
    double printableWidth() const { return width - marginLeft - marginRight; }
};

// A group of consecutive rows with the same value of its break field; without a break field the
// group spans every row of its report.
struct Group {
    QString name;
    QString breakField;
    // Starts the group on a new page when it does not fit on the rest of the current one.
    bool keepTogether = false;
    // Prints the header again at the top of every further page the group runs onto.
    bool reprintHeader = false;
    // Starts each group on a new page, unless the page has nothing printed in its body yet.
    bool newPage = false;
    Band header{BandKind::GroupHeader};
    Band footer{BandKind::GroupFooter};
};

enum class Device { Screen, Printer, PDFFile };

// A banded report declared as data. A report used as a sub-report prints its groups, detail and
// summary inside the parent's page; its own page set-up and page bands are not used.
class Report {
public:
    Report() = default;

    QString name;
    PageSetup page;
    // The rows the detail band runs over; null prints the detail band once.
    db::ResultSet* pipeline = nullptr;

    Band pageHeader{BandKind::PageHeader};
    Band detail{BandKind::Detail};
    Band summary{BandKind::Summary};
    Band pageFooter{BandKind::PageFooter};
    std::deque<Group> groups;  // outer first

    // Runs before each generation (and before each printing of a sub-report).
    std::function<void(Report&)> beforePrint;

    Device device = Device::Screen;
    QString fileName;       // the PDF written by the PDFFile device
    QString documentTitle;  // PDF title and print job name
    bool showPrintDialog = true;
    // The date-time the print variables show; unset = the clock at generation.
    std::optional<double> printDateTime;

    Group& addGroup(const QString& groupName, const QString& breakField = {});

    // Elements, bands and groups by name, searching sub-reports too; null when absent.
    Element* element(const QString& elementName);
    Band* band(const QString& bandName);
    Group* group(const QString& groupName);

    // Every band of the report in print order (page header first, page footer last).
    std::vector<Band*> bands();
};

}  // namespace orvex::bands
