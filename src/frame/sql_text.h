#pragma once

#include <QString>
#include <QStringList>

namespace orvex::frame {

// The lines of an embedded statement of the frame (sql/<name>.sql), as a query takes them.
QStringList sqlLines(const QString& name);

}  // namespace orvex::frame
