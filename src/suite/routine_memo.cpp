#include "suite/routine_memo.h"

#include "suite/session.h"

#include <atomic>
#include <cstring>
#include <new>

namespace orvex::suite::detail {

namespace {

std::atomic<bool> memoEnabled{true};

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

// The auxiliary data of a call site: keeps the session alive and its memo in use.
struct Lease {
    std::shared_ptr<Session> session;
};

void dropLease(void* p) {
    auto* lease = static_cast<Lease*>(p);
    lease->session->memo().release();
    delete lease;
}

}  // namespace

std::size_t MemoKeyHash::operator()(const MemoKey& key) const {
    std::uint64_t bound = 0;
    std::memcpy(&bound, &key.bound, sizeof bound);
    std::uint64_t h = static_cast<std::uint64_t>(key.lookup);
    for (std::int64_t k : key.keys) h = mix(h, static_cast<std::uint64_t>(k));
    h = mix(h, bound);
    if (!key.text.empty()) h = mix(h, std::hash<std::string>()(key.text));
    return static_cast<std::size_t>(h);
}

MemoValue MemoValue::of(sqlite3_value* value) {
    MemoValue v;
    v.type = sqlite3_value_type(value);
    if (v.type == SQLITE_INTEGER) {
        v.integer = sqlite3_value_int64(value);
    } else if (v.type == SQLITE_FLOAT) {
        v.real = sqlite3_value_double(value);
    } else {
        v.type = SQLITE_NULL;  // the routines give numbers or null
    }
    return v;
}

void MemoValue::setResult(sqlite3_context* ctx) const {
    if (type == SQLITE_INTEGER) {
        sqlite3_result_int64(ctx, integer);
    } else if (type == SQLITE_FLOAT) {
        sqlite3_result_double(ctx, real);
    } else {
        sqlite3_result_null(ctx);
    }
}

void RoutineMemo::setEnabled(bool on) {
    memoEnabled.store(on, std::memory_order_relaxed);
}

bool RoutineMemo::enabled() {
    return memoEnabled.load(std::memory_order_relaxed);
}

bool RoutineMemo::lease(sqlite3_context* ctx, int arg, const std::shared_ptr<Session>& session) {
    if (!enabled()) return false;
    db_ = sqlite3_context_db_handle(ctx);
    if (!sqlite3_get_auxdata(ctx, arg)) {
        // A statement starting now may see commits an earlier, still leased one did not. An
        // empty memo has nothing to lose: the versions are taken with its first value (store).
        if (leases_ == 0) {
            seriesCalls_ = 0;
        } else if (stored_ > 0 && !unchanged(db_)) {
            clear();
        }
        auto* lease = new (std::nothrow) Lease{session};
        if (!lease) return false;
        ++leases_;
        sqlite3_set_auxdata(ctx, arg, lease, dropLease);  // may drop it at once
        if (leases_ == 0) return false;
    }
    ++seriesCalls_;
    checkWrites(db_);
    return true;
}

bool RoutineMemo::leased(sqlite3* db) {
    if (!enabled() || leases_ == 0 || db != db_) return false;
    checkWrites(db);
    return true;
}

// The connection's own writes, between statements or from a statement with a lease.
void RoutineMemo::checkWrites(sqlite3* db) {
    const sqlite3_int64 changes = sqlite3_total_changes64(db);
    if (changes != changes_) {
        clearValues();
        changes_ = changes;
    }
}

const MemoValue* RoutineMemo::find(const MemoKey& key) {
    if (key.lookup < 0 || static_cast<std::size_t>(key.lookup) >= values_.size()) return nullptr;
    const Values& values = values_[static_cast<std::size_t>(key.lookup)];
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

void RoutineMemo::store(const MemoKey& key, const MemoValue& value) {
    if (leases_ == 0 || key.lookup < 0) return;
    if (stored_ == 0) {
        // A call site whose date is not constant for the statement holds its lease for one call
        // only: after such a lone call the next first value is likely wasted too, and reading
        // the versions for it would cost more than the lookup.
        if (seriesCalls_ == 1 && lastSeriesSingle_) return;
        unchanged(db_);
    }
    const auto lookup = static_cast<std::size_t>(key.lookup);
    if (lookup >= values_.size()) values_.resize(lookup + 1);
    if (values_[lookup].insert_or_assign(key, value).second) ++stored_;
}

void RoutineMemo::release() {
    if (leases_ > 0 && --leases_ == 0) {
        lastSeriesSingle_ = seriesCalls_ == 1;
        clearValues();
    }
}

void RoutineMemo::clear() {
    clearValues();
    changes_ = -1;
}

// clear() zeroes every bucket even of an empty map, and the buckets stay as many as the largest
// statement needed: a call site that takes a lease per call would pay that on every call.
void RoutineMemo::clearValues() {
    if (stored_ == 0) return;
    for (Values& values : values_) {
        if (!values.empty()) values.clear();
    }
    stored_ = 0;
}

// Compares the data version of every database of the connection with the one last seen.
bool RoutineMemo::unchanged(sqlite3* db) {
    bool same = true;
    std::size_t i = 0;
    for (; const char* name = sqlite3_db_name(db, static_cast<int>(i)); ++i) {
        unsigned int version = 0;
        if (sqlite3_file_control(db, name, SQLITE_FCNTL_DATA_VERSION, &version) != SQLITE_OK)
            version = 0;
        if (i >= versions_.size()) {
            versions_.push_back(version);
            same = false;
        } else if (versions_[i] != version) {
            versions_[i] = version;
            same = false;
        }
    }
    if (i != versions_.size()) {
        versions_.resize(i);
        same = false;
    }
    return same;
}

}  // namespace orvex::suite::detail
