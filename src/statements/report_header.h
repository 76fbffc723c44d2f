#pragma once

#include "bands/element.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace orvex::bands {
struct Band;
class Report;
}  // namespace orvex::bands

namespace orvex::db {
class ResultSet;
}

namespace orvex::statements {

// The page header both statements print, with each layout's own figures (mm): the logo, a rule,
// the title right-aligned above it, the report's code in a grey box, and below the rule the
// companies ("Empresa:", wrapping downwards) and the date or period ("Data Base:") in small
// italics. Elements below the companies that must move with them shift relative to "ppEmpresa".
struct PageHeaderLayout {
    double width = 0;  // printable width
    double height = 0;
    QString title;
    double titleLeft = 0;
    QString code;
    QRectF codeBox;
    double fontSize = 0;
    double captionWidth = 0;  // the captions end here, right-aligned
    double valueLeft = 0;
    double empresaTop = 0;
    double dataBaseTop = 0;
    double rowHeight = 0;
    double dataBaseWidth = 0;  // the companies reach the code box
};
void addPageHeader(bands::Band& header, const PageHeaderLayout& layout);

// The page footer both statements print: a rule, the maker, the user, the print date and time and
// the page number.
struct PageFooterLayout {
    double width = 0;  // printable width
    double userWidth = 0;
    double emissaoLeft = 0;  // the print date's caption; the date follows 15 mm on
    double paginaLeft = 0;   // the page number's caption; the number follows 14 mm on
    double pageNumberWidth = 0;
};
void addPageFooter(bands::Band& footer, const PageFooterLayout& layout);

// Where a statement report's header reads what lives in the database. The defaults read the
// session (LogotipoEmpresa, UsuarioBanco); tests and tools may hand in their own.
struct ReportHeaderSources {
    std::function<std::optional<QImage>()> logotipo;
    std::function<QString()> usuario;

    static ReportHeaderSources session();
    // As session(), but a run whose lines name exactly one company shows that company's logo;
    // a run of several keeps the session company's.
    static ReportHeaderSources forRun(const QStringList& companyLines);
};

// The company of a run whose non-blank lines all name the same company; nothing for none,
// several, or a line that is not a number.
std::optional<double> singleCompany(const QStringList& companyLines);

// The logo of a company (a bitmap in ORVEX_FIS.EMPRESA.LOGOTIPO); nothing when it has none, or
// on any error.
std::optional<QImage> companyLogo(double codigoEmpresa);

// Step 1 of the report's before-print: when the image is visible and not yet marked, marks it and
// sets its picture to the logo. Any error is swallowed and, the mark being set first, not retried.
void loadLogoOnce(bands::Element& image, bool& loaded, const ReportHeaderSources& sources);

// Before print: the logo once, the companies (wrapped onto as many lines as they need), the date
// or period, and the user in the footer.
void fillPageTexts(bands::Report& report, bool& logoLoaded, const ReportHeaderSources& sources,
                   const QString& empresa, const QString& dataBase);

// The companies a run covers as the header shows them: the display form of each company of the
// non-blank lines ("(" code under the mask '00' ") " legal name, the RAZAO_SOCIAL column of
// Q_Empresa), in the order typed, each company once, joined by ", ". A company missing from
// Q_Empresa shows its code alone. Empty when no line names a company; a line that is not a number
// is refused (CompanyListRefused), as in the data run.
QString companiesDisplayText(const QStringList& companyLines, const db::ResultSet& empresas);

}  // namespace orvex::statements
