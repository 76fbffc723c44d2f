/*
 * Keeps process-wide counters of calls, memo hits and time in a fixed table, one slot per routine
 * name. profileSlot hands out a slot index, the recording functions add to that slot without a
 * lock, and routineProfile turns the slots with calls into a sorted list. Slots are never freed,
 * so an index stays valid.
 */
#include "suite/routine_profile.h"

#include "suite/routine_memo.h"
#include "suite/routine_profile_slots.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <mutex>

namespace orvex::suite {

namespace {

constexpr int kSlots = 64;

struct Slot {
    const char* name = nullptr;
    std::atomic<std::uint64_t> calls{0};
    std::atomic<std::uint64_t> hits{0};
    std::atomic<std::int64_t> nanoseconds{0};
};

std::array<Slot, kSlots> table;
std::atomic<int> slotCount{0};
std::mutex slotMutex;
std::atomic<bool> profilingOn{false};

// "orvex_fin__pkg_titulo_receber__valor_aberto" -> "orvex_fin.pkg_titulo_receber.valor_aberto"
QString oracleName(const char* name) {
    return QString::fromLatin1(name).replace(QLatin1String("__"), QLatin1String("."));
}

}  // namespace

namespace detail {

int profileSlot(const char* name) {
    std::lock_guard<std::mutex> lock(slotMutex);
    const int count = slotCount.load();
    for (int i = 0; i < count; ++i)
        if (std::strcmp(table[i].name, name) == 0) return i;
    // A full table gives -1, which the recording functions ignore, so a 65th name goes unprofiled.
    if (count == kSlots) return -1;
    // Only the pointer is kept, so the string must outlive every later lookup and report.
    table[count].name = name;
    // Stored after the name, since routineProfile reads up to this count without the mutex.
    slotCount.store(count + 1);
    return count;
}

bool profiling() {
    return profilingOn.load(std::memory_order_relaxed);
}

// Does not test profiling(): ProfiledCall decided that when the call began, so one under way at
// switch-off still counts.
void recordCall(int slot, std::chrono::steady_clock::duration spent) {
    if (slot < 0) return;
    table[slot].calls.fetch_add(1, std::memory_order_relaxed);
    table[slot].nanoseconds.fetch_add(
        std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count(),
        std::memory_order_relaxed);
}

void recordMemoHit(int slot) {
    if (slot >= 0 && profiling()) table[slot].hits.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace detail

void setRoutineProfiling(bool on) {
    profilingOn.store(on);
}

// Names and slotCount stay, because callers hold on to their slot indexes.
void resetRoutineProfile() {
    for (Slot& s : table) {
        s.calls = 0;
        s.hits = 0;
        s.nanoseconds = 0;
    }
}

std::vector<RoutineCalls> routineProfile() {
    std::vector<RoutineCalls> out;
    const int count = slotCount.load();
    for (int i = 0; i < count; ++i) {
        if (table[i].calls == 0) continue;
        out.push_back({oracleName(table[i].name), table[i].calls.load(), table[i].hits.load(),
                       static_cast<double>(table[i].nanoseconds.load()) / 1e9});
    }
    std::sort(out.begin(), out.end(),
              [](const RoutineCalls& a, const RoutineCalls& b) { return a.seconds > b.seconds; });
    return out;
}

void setRoutineMemo(bool on) {
    detail::RoutineMemo::setEnabled(on);
}

}  // namespace orvex::suite
