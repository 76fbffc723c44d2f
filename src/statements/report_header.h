#pragma once

#include "bands/element.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace orvex::db {
class ResultSet;
}

namespace orvex::statements {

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

// The companies a run covers as the header shows them: the display form of each company of the
// non-blank lines ("(" code under the mask '00' ") " legal name, the RAZAO_SOCIAL column of
// Q_Empresa), in the order typed, each company once, joined by ", ". A company missing from
// Q_Empresa shows its code alone. Empty when no line names a company; a line that is not a number
// is refused (CompanyListRefused), as in the data run.
QString companiesDisplayText(const QStringList& companyLines, const db::ResultSet& empresas);

// The text cut at its end, with an ellipsis, so that it fits the width as the report measures it.
// Needs a QGuiApplication.
QString elidedText(const bands::FontStyle& font, const QString& text, double widthMm);

}  // namespace orvex::statements
