/*
 * Lays out the page header and footer bands, fills in their changing texts before print, and works
 * out which logo and company names belong to a run. The bands are built first with blank texts;
 * fillPageTexts then finds the elements by name and writes into them, so those names tie the two
 * steps together. ReportHeaderSources holds callbacks, which puts the reads of the logo and user
 * off until the texts are filled. A logo that cannot be read is left out, whereas a company line
 * that is not a number stops companiesDisplayText with an exception.
 */
#include "statements/report_header.h"

#include "statements/company_codes.h"
#include "statements/company_list.h"

#include "bands/band.h"
#include "bands/report.h"
#include "db/error.h"
#include "db/oracle_format.h"
#include "db/query.h"
#include "db/result_set.h"
#include "frame/query_routines.h"

#include <algorithm>
#include <vector>

namespace orvex::statements {

namespace {

// The same grey as one integer: 201 * 65536 + 201 * 256 + 201 = 13224393.
const QColor kCodeBoxFill(201, 201, 201);  // colour 13224393 of the layouts

}  // namespace

void addPageHeader(bands::Band& header, const PageHeaderLayout& l) {
    using bands::font;
    header.name = QStringLiteral("ppHeaderBand1");
    header.height = l.height;
    // A printed statement names every company it covers: the list wraps and pushes the rows
    // below it down.
    header.canGrow = true;
    // Logo and title both end just above the rule at 20.638: the logo at 20.373, the title at 14.2
    // + 6.2 = 20.4. Making either taller means moving the rule as well.
    header.addImage(QStringLiteral("ppImage1"), QRectF(0, 0, 51.858, 20.373));
    header.addLine(QStringLiteral("ppLine4"), QRectF(0, 20.638, l.width, 0));
    header.addLabel(QStringLiteral("ppLabel3"),
                    QRectF(l.titleLeft, 14.2, l.width - l.titleLeft, 6.2), l.title, font(14, true),
                    Qt::AlignRight);
    header.addShape(QStringLiteral("ppShape1"), l.codeBox, kCodeBoxFill, false);
    header.addLabel(QStringLiteral("ppLabel11"), l.codeBox, l.code, font(10, true),
                    Qt::AlignCenter);
    const bands::FontStyle italic = font(l.fontSize, false, true);
    header.addLabel(QStringLiteral("ppLabel7"),
                    QRectF(0, l.empresaTop, l.captionWidth, l.rowHeight),
                    QStringLiteral("Empresa:"), italic, Qt::AlignRight);
    // The memo ends 4 mm plus the code box's width before the right edge, so a long company list
    // wraps instead of running under a box placed at that edge.
    header.addMemo(QStringLiteral("ppEmpresa"),
                   QRectF(l.valueLeft, l.empresaTop, l.width - l.codeBox.width() - 4 - l.valueLeft,
                          l.rowHeight),
                   QString(), italic);
    header
        .addLabel(QStringLiteral("ppLabel4"), QRectF(0, l.dataBaseTop, l.captionWidth, l.rowHeight),
                  QStringLiteral("Data Base:"), italic, Qt::AlignRight)
        .shiftRelativeTo = QStringLiteral("ppEmpresa");
    header
        .addLabel(QStringLiteral("ppDataBase"),
                  QRectF(l.valueLeft, l.dataBaseTop, l.dataBaseWidth, l.rowHeight), QString(),
                  italic)
        .shiftRelativeTo = QStringLiteral("ppEmpresa");
    // Nothing printed: the band's bottom, moved down with the companies, so that the body keeps
    // its distance from the rows above it (a growing band otherwise ends at its lowest element).
    header.addLabel(QStringLiteral("ppFimCabecalho"), QRectF(0, l.height, 0, 0), QString())
        .shiftRelativeTo = QStringLiteral("ppEmpresa");
}

// Each value starts 1 mm after its caption ends: the date at 15 after a caption 14 wide, the page
// number at 14 after one 13 wide. The user's name stays blank until fillPageTexts sets it.
void addPageFooter(bands::Band& footer, const PageFooterLayout& l) {
    footer.name = QStringLiteral("ppFooterBand1");
    footer.height = 4.498;
    const bands::FontStyle f = bands::font(8);
    footer.addLine(QStringLiteral("ppLine5"), QRectF(0, 0, l.width, 0));
    footer.addLabel(QStringLiteral("ppLabel21"), QRectF(0, 0.7, 40, 3.5),
                    QStringLiteral("TARVELLO Software"), f);
    footer.addLabel(QStringLiteral("ppNomeUsuario"), QRectF(42, 0.7, l.userWidth, 3.5), QString(),
                    f);
    footer.addLabel(QStringLiteral("ppLabel22"), QRectF(l.emissaoLeft, 0.7, 14, 3.5),
                    QStringLiteral("Emissão:"), f, Qt::AlignRight);
    footer.addSystemVariable(QStringLiteral("ppSystemVariable2"),
                             QRectF(l.emissaoLeft + 15, 0.7, 30, 3.5),
                             bands::SystemVariableKind::PrintDateTime, f, Qt::AlignLeft,
                             QStringLiteral("dd/mm/yyyy hh:nn"));
    footer.addLabel(QStringLiteral("ppLabel23"), QRectF(l.paginaLeft, 0.7, 13, 3.5),
                    QStringLiteral("Página:"), f, Qt::AlignRight);
    footer.addSystemVariable(QStringLiteral("ppSystemVariable1"),
                             QRectF(l.paginaLeft + 14, 0.7, l.pageNumberWidth, 3.5),
                             bands::SystemVariableKind::PageNumber, f);
}

// Both bands must already be in the report, since the elements are looked up by the names
// addPageHeader and addPageFooter gave them and the results are used without a null test.
void fillPageTexts(bands::Report& report, bool& logoLoaded, const ReportHeaderSources& sources,
                   const QString& empresa, const QString& dataBase) {
    loadLogoOnce(*report.element(QStringLiteral("ppImage1")), logoLoaded, sources);
    report.element(QStringLiteral("ppEmpresa"))->caption = empresa;
    report.element(QStringLiteral("ppDataBase"))->caption = dataBase;
    // Calling an empty std::function throws, so a missing user source prints a blank name instead.
    report.element(QStringLiteral("ppNomeUsuario"))->caption =
        sources.usuario ? sources.usuario() : QString();
}

ReportHeaderSources ReportHeaderSources::session() {
    return {[] { return frame::LogotipoEmpresa(); }, [] { return frame::UsuarioBanco(); }};
}

ReportHeaderSources ReportHeaderSources::forRun(const QStringList& companyLines) {
    ReportHeaderSources sources = session();
    // Just the logo source is replaced; the user still comes from the session. If the single
    // company has no logo, the session's logo is not tried in its place.
    if (const std::optional<double> code = singleCompany(companyLines)) {
        const double company = *code;
        // The code is captured by value because the callback outlives this function.
        sources.logotipo = [company] { return companyLogo(company); };
    }
    return sources;
}

// Codes 3, 3 give 3, while 3, 5 stop at the 5 with nothing. An empty list never sets the result,
// so it gives nothing too.
std::optional<double> singleCompany(const QStringList& companyLines) {
    CompanyCodes codes;
    try {
        codes = companyCodes(companyLines);
    } catch (const CompanyListRefused&) {
        // A refused line merely means that no single company is known here, so forRun keeps the
        // session's logo.
        return std::nullopt;
    }
    std::optional<double> single;
    for (const std::int32_t code : codes) {
        // A 32-bit integer fits a double exactly, so this comparison has no rounding to allow for.
        if (single && *single != code) return std::nullopt;
        single = code;
    }
    return single;
}

std::optional<QImage> companyLogo(double codigoEmpresa) {
    try {
        db::Query q;
        q.setSql(statementSql(QStringLiteral("common"), QStringLiteral("Q_LogotipoEmpresa")));
        q.setParam(QStringLiteral("empresa"), db::Value(codigoEmpresa));
        q.open();
        // The end test comes first, as there is no row to read LOGOTIPO from when the company is
        // not found.
        if (q.eof() || q.field(QStringLiteral("LOGOTIPO")).isNull()) return std::nullopt;
        QImage image;
        // The format is fixed to BMP, so an image stored in another format counts as no logo.
        if (!image.loadFromData(q.field(QStringLiteral("LOGOTIPO")).toBlob(), "BMP"))
            return std::nullopt;
        return image;
    } catch (...) {
        // A report prints without a logo rather than fail.
        return std::nullopt;
    }
}

void loadLogoOnce(bands::Element& image, bool& loaded, const ReportHeaderSources& sources) {
    if (!image.visible || loaded) return;
    loaded = true;
    try {
        if (!sources.logotipo) return;
        // Without a picture from the source, the element keeps the one it already had.
        if (std::optional<QImage> picture = sources.logotipo()) image.picture = *picture;
    } catch (...) {
    }
}

QString companiesDisplayText(const QStringList& companyLines, const db::ResultSet& empresas) {
    const int codeField = empresas.fieldIndex(QStringLiteral("CODIGO_EMPRESA"));
    const int nameField = empresas.fieldIndex(QStringLiteral("RAZAO_SOCIAL"));
    std::vector<double> seen;
    QStringList shown;
    for (const double code : companyCodes(companyLines)) {
        // Repeats are dropped at their first recurrence, so codes 7, 3, 7 show the name of 7 and
        // then that of 3.
        if (std::find(seen.begin(), seen.end(), code) != seen.end()) continue;
        seen.push_back(code);
        QString text;
        if (codeField >= 0 && nameField >= 0) {
            for (int row = 0; row < empresas.rowCount(); ++row) {
                const auto& values = empresas.row(row);
                if (!values[static_cast<size_t>(codeField)].isNull() &&
                    values[static_cast<size_t>(codeField)].toDouble() == code) {
                    // The first matching row decides. An empty name there leads to the code in
                    // brackets below, as for a company that is not found.
                    text = values[static_cast<size_t>(nameField)].toString();
                    break;
                }
            }
        }
        // Not among the companies the user may see: the code still tells what the run covers.
        if (text.isEmpty())
            text = u'(' + db::oracle::formatNumber(code, QStringLiteral("00")) + u')';
        shown << text;
    }
    return shown.join(QStringLiteral(", "));
}

}  // namespace orvex::statements
