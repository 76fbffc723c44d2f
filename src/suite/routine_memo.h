#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace orvex::suite::detail {

class Session;

// One routine call as the memo knows it: which lookup, its integer keys, its date bound and a
// text key (a unit).
struct MemoKey {
    int lookup = 0;
    std::int64_t keys[3] = {0, 0, 0};
    double bound = 0;
    std::string text;

    bool operator==(const MemoKey& other) const {
        return lookup == other.lookup && keys[0] == other.keys[0] && keys[1] == other.keys[1] &&
               keys[2] == other.keys[2] && bound == other.bound && text == other.text;
    }
};

struct MemoKeyHash {
    std::size_t operator()(const MemoKey& key) const;
};

// A routine's result: null, an integer or a real.
struct MemoValue {
    int type = SQLITE_NULL;
    std::int64_t integer = 0;
    double real = 0;

    static MemoValue of(sqlite3_value* value);
    void setResult(sqlite3_context* ctx) const;
};

// Results of the data routines, kept while a statement that called them runs.
//
// A statement reads one snapshot of the database, so within it a routine called again with the
// same arguments gives the same result; statements call the lookups per row, often twice per row
// (a value in the select list and in the filter) or once per warehouse for what is per company.
// A key holds every argument the result depends on, the date bound included, so the memo never
// hands one row's value to another row's arguments. A call whose keys are not integers is not
// memoized.
//
// Leases. A call site (one routine call in one statement) holds a lease as the auxiliary data of
// its date argument. SQLite keeps that data across the statement's rows only while the argument
// is constant for the statement, and drops it when the statement is reset or finalized; for an
// argument that varies per row it drops it as soon as the call returns. The memo's states:
//
//   off     setEnabled(false): no lease is taken and nothing is kept.
//   free    no lease held (leases_ == 0): nothing is kept; store() refuses. The next lease starts
//           a new series of calls.
//   held    one lease or more: find() and store() work. Values go when the connection's own
//           writes changed its total of changes (checked at every lease() and leased()), and when
//           a call site takes a new lease while values are kept and a database's data version
//           moved since the memo last read them, at its first value or the last such check (a
//           commit by another connection).
//
//   free -> held   the first call site takes its lease (SQLite may drop it at once, out of
//                  memory: the call then goes without the memo).
//   held -> held   another call site takes a lease, or one of several drops its own.
//   held -> free   the last lease goes: every value goes with it.
//
// A call site whose date varies per row therefore takes and drops a lease at each call. Alone in
// its statement each such call is a series of one that keeps nothing for the next row; after a
// series of one, the next series' first value is not stored (it would be dropped unused). Beside
// a call site with a constant date, its calls run while that lease holds the memo and find only
// what was stored under their own date.
class RoutineMemo {
public:
    // Whether routines use the memo at all (process-wide; on by default).
    static void setEnabled(bool on);
    static bool enabled();

    // Takes the call site's lease on argument `arg` unless it holds one already. Returns whether
    // the memo may be used for this call.
    bool lease(sqlite3_context* ctx, int arg, const std::shared_ptr<Session>& session);

    // Whether a call that cannot take a lease (the stock table function) may use the memo: only
    // while a statement of the connection holds one, which is then running on the same snapshot.
    bool leased(sqlite3* db);

    const MemoValue* find(const MemoKey& key);
    void store(const MemoKey& key, const MemoValue& value);

    void release();

private:
    void clear();
    void clearValues();
    bool unchanged(sqlite3* db);
    void checkWrites(sqlite3* db);

    int leases_ = 0;
    // Calls that used the memo since the leases last went to none, and whether the previous
    // such series was a single call.
    int seriesCalls_ = 0;
    bool lastSeriesSingle_ = false;
    sqlite3_int64 changes_ = -1;
    std::vector<std::int64_t> versions_;
    // One map per lookup: a routine called a few times does not search, and grow, the large
    // map of one called per row of a large table in the same statement.
    using Values = std::unordered_map<MemoKey, MemoValue, MemoKeyHash>;
    std::vector<Values> values_;
    std::size_t stored_ = 0;
    sqlite3* db_ = nullptr;
};

}  // namespace orvex::suite::detail
