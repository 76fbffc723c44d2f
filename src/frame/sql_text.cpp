#include "frame/sql_text.h"

#include "db/error.h"

#include <QFile>

namespace orvex::frame {

QStringList sqlLines(const QString& name) {
    QFile file(QStringLiteral(":/frame/sql/%1.sql").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("Instrução SQL \"%1\" não encontrada no módulo.").arg(name));
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // The file's final line break ends the last line; it does not start another one.
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
    }
    return lines;
}

}  // namespace orvex::frame
