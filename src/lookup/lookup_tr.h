#pragma once

#include <QCoreApplication>

namespace orvex::lookup {

// Captions and messages of the search windows (translations/orvex_lookup_*.ts).
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Lookup)
};

}  // namespace orvex::lookup
