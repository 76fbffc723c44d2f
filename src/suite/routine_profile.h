#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace orvex::suite {

// Calls of one suite routine and the time spent in them.
struct RoutineCalls {
    QString name;  // as the statements name it: orvex_fin.pkg_titulo_receber.valor_aberto
    std::uint64_t calls = 0;
    std::uint64_t memoHits = 0;  // calls answered from the statement's memo
    double seconds = 0;
};

// Counting of the routines' calls and time, for every connection of the process. Off by
// default: it reads the clock twice per call.
void setRoutineProfiling(bool on);
void resetRoutineProfile();
// The routines called since the last reset, the most time first.
std::vector<RoutineCalls> routineProfile();

// Whether the data routines keep their results while the calling statement runs (on by
// default); off gives the plain one-lookup-per-call behaviour, for comparisons.
void setRoutineMemo(bool on);

}  // namespace orvex::suite
