/*
 * Prints QString in quotes and QStringList in braces when a GoogleTest assertion fails.
 */
#pragma once

// Qt strings as readable text in failure messages.

#include <QString>
#include <QStringList>

#include <ostream>

QT_BEGIN_NAMESPACE
inline std::ostream& operator<<(std::ostream& os, const QString& s) {
    return os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << s;
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    // A space follows each item: a and b print as {"a" "b" }.
    for (const QString& s : list) *os << s << ' ';
    *os << '}';
}
QT_END_NAMESPACE
