/*
 * Quotes strings and braces lists, so {a, b} prints as {"a" "b" }; the functions sit in Qt's own
 * namespace, where argument-dependent lookup from gtest finds them.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Readable failure messages for Qt strings.
QT_BEGIN_NAMESPACE
inline std::ostream& operator<<(std::ostream& os, const QString& s) {
    return os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (const QString& s : list) *os << '"' << s.toStdString() << "\" ";
    *os << '}';
}
QT_END_NAMESPACE
