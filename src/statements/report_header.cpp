#include "report_header.h"

#include "company_codes.h"
#include "company_list.h"

#include "bands/text_metrics.h"
#include "db/error.h"
#include "db/oracle_format.h"
#include "db/query.h"
#include "db/result_set.h"
#include "frame/query_routines.h"

#include <algorithm>
#include <vector>

namespace orvex::statements {

ReportHeaderSources ReportHeaderSources::session() {
    return {[] { return frame::LogotipoEmpresa(); }, [] { return frame::UsuarioBanco(); }};
}

ReportHeaderSources ReportHeaderSources::forRun(const QStringList& companyLines) {
    ReportHeaderSources sources = session();
    if (const std::optional<double> code = singleCompany(companyLines)) {
        const double company = *code;
        sources.logotipo = [company] { return companyLogo(company); };
    }
    return sources;
}

std::optional<double> singleCompany(const QStringList& companyLines) {
    CompanyCodes codes;
    try {
        codes = companyCodes(companyLines);
    } catch (const CompanyListRefused&) {
        return std::nullopt;
    }
    std::optional<double> single;
    for (const std::int32_t code : codes) {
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
        if (q.eof() || q.field(QStringLiteral("LOGOTIPO")).isNull()) return std::nullopt;
        QImage image;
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
        if (std::find(seen.begin(), seen.end(), code) != seen.end()) continue;
        seen.push_back(code);
        QString text;
        if (codeField >= 0 && nameField >= 0) {
            for (int row = 0; row < empresas.rowCount(); ++row) {
                const auto& values = empresas.row(row);
                if (!values[static_cast<size_t>(codeField)].isNull() &&
                    values[static_cast<size_t>(codeField)].toDouble() == code) {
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

QString elidedText(const bands::FontStyle& font, const QString& text, double widthMm) {
    bands::TextMetrics metrics;
    if (metrics.width(font, text) <= widthMm) return text;
    const QString ellipsis(QChar(0x2026));
    // The longest prefix that fits with the ellipsis: widths grow with the prefix.
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (metrics.width(font, text.left(mid) + ellipsis) <= widthMm) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    QString kept = text.left(low);
    while (!kept.isEmpty() && kept.back().isSpace()) kept.chop(1);
    return kept + ellipsis;
}

}  // namespace orvex::statements
