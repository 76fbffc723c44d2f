#pragma once

#include "bands/document.h"
#include "bands/report.h"

#include <QString>

namespace orvex::db {
class ResultSet;
}

namespace orvex::frame {

// The printable list of accounting inconsistencies, `Relatorio`: A4 portrait, one detail line per
// row of the inconsistency query (its long description wrapping downwards). The inconsistency
// window owns it; the result set must outlive it.
class InconsistencyReport {
public:
    explicit InconsistencyReport(db::ResultSet& Q_Relatorio);
    InconsistencyReport(const InconsistencyReport&) = delete;
    InconsistencyReport& operator=(const InconsistencyReport&) = delete;

    // Header captions, filled by the window when it is created.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    bands::Document generate();

    void RelatorioBeforePrint(bands::Report& report);

    bands::Report Relatorio;
};

}  // namespace orvex::frame
