#pragma once

#include "db/value.h"

#include <QString>

struct sqlite3;

// SQLite reached through its ODBC driver loses each value's type on the way: the driver passes
// every value on as text and types a computed column from its first row. A statement's rows are
// therefore asked for as tagged texts, each value with its kind in front, and read back exactly.
namespace orvex::db::odbc {

// The SQLite function that tags a value: NULL stays NULL; otherwise the text is a kind letter
// and the value: 'i' integer, 'r' real (shortest text that reads back the same double), 'd' a
// number the dialect's date functions marked as a date-time, 't' text, 'b' blob in hex.
inline constexpr char kValueTagFunction[] = "ora_value_tag";

// Registers the function on a connection (the Oracle built-ins' extension does, for connections
// the driver opens); unregisterValueTag takes it away again.
void registerValueTag(sqlite3* db);
void unregisterValueTag(sqlite3* db) noexcept;

// What a column declared as a date or a real makes of a number, as the embedded backend reads
// such a column.
enum class DeclaredKind { Plain, Date, Real };

// The value a tagged text stands for. A text that is no tag at all throws DatabaseError.
Value untagged(const QString& tagged, DeclaredKind declared);

}  // namespace orvex::db::odbc
