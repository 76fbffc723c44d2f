/*
 * Builds a year of demo business data in a SQLite database and returns the row count of its
 * tables. Setup writes the catalogue and opening positions, then a loop steps through the
 * calendar, trading on business days and running each day's agenda. Work for a later day goes
 * through schedule(), which files it in agenda_, and runEvents() dispatches it when that day
 * comes. Reordering steps changes the generated data, since the draws share one seeded random_.
 */
#include "suite/demo_generator.h"

#include "db/error.h"
#include "suite/demo_writers.h"
#include "suite/suite_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace orvex::suite::demo {

namespace {

constexpr double kExitInvoicesPerYear = 12000;
constexpr double kLinesPerInvoice = 3.5;
constexpr double kLineMean = 1199;  // mean of the line values drawn by the sales

Day lastBusinessDayOfMonth(int year, int month) {
    Day day = dayOf(year, month, QDate(year, month, 1).daysInMonth());
    while (!isBusinessDay(day)) --day;
    return day;
}

}  // namespace

Generator::Generator(sqlite3* db, const DemoOptions& options)
    : db_(db), options_(options), random_(options.seed) {}

// Defaulted here because the header only forward-declares Writers, and unique_ptr needs the
// complete type to delete it.
Generator::~Generator() = default;

void Generator::report(const QString& phase, int percent) {
    if (options_.progress) options_.progress(phase, percent);
}

void Generator::schedule(Day day, Event event) {
    // A past day moves up to today, whose list may still be running. During setup today_ is the
    // eve of the year, so kYearStart is the earliest slot. agenda_ must already be sized.
    day = std::max(day, std::max(today_, kYearStart));
    if (day > kYearEnd) return;  // happens after the demo year: left open
    agenda_[static_cast<std::size_t>(day - kYearStart)].push_back(event);
}

int Generator::pickSupplier(int family) {
    // Each family has a couple of main suppliers and a few occasional ones.
    const std::vector<int>& list = suppliersByFamily_[static_cast<std::size_t>(family)];
    // Taking the lower of two even draws favours the front of the list: with four suppliers the
    // odds are 7, 5, 3 and 1 in 16. List order therefore matters, and the list must not be empty.
    const std::size_t a = random_.index(list.size());
    const std::size_t b = random_.index(list.size());
    return list[std::min(a, b)];
}

int Generator::pickServiceSupplier(const char* kind) {
    const auto it = serviceSuppliers_.find(kind);
    if (it == serviceSuppliers_.end() || it->second.empty()) {
        throw Error(QStringLiteral("Fornecedor de demonstração desconhecido: %1")
                        .arg(QString::fromUtf8(kind)));
    }
    return it->second[random_.index(it->second.size())];
}

void Generator::runEvents(Day day) {
    std::vector<Event>& list = agenda_[static_cast<std::size_t>(day - kYearStart)];
    // Handlers may add events for the same day; they run in this loop too.
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Copied, because a handler that schedules for the same day can reallocate the list.
        const Event e = list[i];
        switch (e.kind) {
            case EventKind::Collect:
                collect(day, e.ref, static_cast<CollectMode>(e.mode));
                break;
            case EventKind::Abate:
                abate(day, e.ref, e.amount, e.mode);
                break;
            case EventKind::Pay:
                pay(day, e.ref, static_cast<PayMode>(e.mode));
                break;
            case EventKind::IdentifyCredit:
                identifyCredit(day, e.ref, e.extra);
                break;
            case EventKind::RefundCredit:
                refundCredit(day, e.ref);
                break;
            case EventKind::AdvanceSale: {
                // A sale needs a business day, so the event is filed again for the next one.
                if (!isBusinessDay(day)) {
                    schedule(nextBusinessDay(day), e);
                    break;
                }
                const UndefinedCredit credit = credits_[static_cast<std::size_t>(e.ref)];
                makeSale(day, credit.company, credit.client, e.ref);
                // Looked up again after the sale, since the copy above still holds the old used
                // amount. A remainder up to half a cent counts as fully used.
                const UndefinedCredit& after = credits_[static_cast<std::size_t>(e.ref)];
                if (after.value - after.used > 0.005 && random_.chance(0.3)) {
                    schedule(day + random_.between(10, 40), {EventKind::RefundCredit, e.ref});
                }
                break;
            }
            case EventKind::SalesReturnStart:
                startSalesReturn(day, e.ref);
                break;
            case EventKind::SettleSalesReturn:
                settleSalesReturn(day, e.ref, static_cast<ReturnSettlement>(e.mode));
                break;
            case EventKind::PurchaseReturn:
                makePurchaseReturn(day, e.ref);
                break;
            case EventKind::AdvanceOffset:
                advanceOffset(day, e.ref, e.extra);
                break;
        }
    }
    // Swapping with an empty vector releases the day's memory, whereas clear() would keep the
    // capacity.
    std::vector<Event>().swap(list);
}

DemoSummary Generator::run() {
    const QString catalogue = QStringLiteral("catalogue");
    report(catalogue, 0);
    w_ = std::make_unique<Writers>(db_);
    writeCodeTables();
    writeIndexes();
    writeCompanies();
    writeAccounts();
    writeBanks();
    writeMaterials();
    writePartners();
    report(catalogue, 50);
    planStock();
    for (Company& c : companies_) {
        // At scale 1, a company with half the sales gets 12000 * 0.5 * 3.5 * 1199 / 12 = 2,098,250
        // a month.
        c.expectedMonthlySales =
            kExitInvoicesPerYear * options_.scale * c.share * kLinesPerInvoice * kLineMean / 12;
        // Spaces the companies' starting numbers 20000 apart: code 1 starts at 10001, code 2 at
        // 30001.
        c.nextExitNumber = 10001 + 20000 * (c.code - 1);
    }
    openAdvancesByCompany_.assign(companies_.size(), {});
    // One list per day with both ends included, hence the + 1.
    agenda_.assign(static_cast<std::size_t>(kYearEnd - kYearStart + 1), {});
    today_ = kYearStart - 1;
    writeOpeningStock();
    writeLoans();
    openingBalances();
    report(catalogue, 100);

    const QString year = QStringLiteral("year 2025");
    for (Day day = kYearStart; day <= kYearEnd; ++day) {
        today_ = day;
        const QDate date = dateOf(day);
        const int month = date.month();
        if (day == firstBusinessDayOfMonth(2025, month)) monthlyFinance(day, month);
        if (isBusinessDay(day)) {
            buyDay(day);
            sellDay(day);
            financeDay(day);
        }
        // Outside the business day test, so events dated on weekends and holidays run too. It
        // precedes the flush, so receipts batched by today's events can be included.
        runEvents(day);
        flushBatches(day);
        balanceAccounts(day);
        if (day == lastBusinessDayOfMonth(2025, month)) {
            monthEnd(day, month);
            report(year, month * 100 / 12);
        }
    }
    // The upper limit lets through batches dated after the last day of the loop.
    flushBatches(INT_MAX);

    const QString titles = QStringLiteral("titles");
    report(titles, 0);
    finishTitles();
    writeResultAccounts();
    report(titles, 100);

    DemoSummary summary;
    for (const QString& schema : schemaNames()) {
        const QByteArray list =
            QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' ORDER BY name")
                .arg(schema)
                .toUtf8();
        auto tables = detail::prepare(db_, list.constData());
        std::vector<std::string> names;
        while (sqlite3_step(tables.get()) == SQLITE_ROW) {
            names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(tables.get(), 0)));
        }
        for (const std::string& name : names) {
            const std::string table = schema.toStdString() + "." + name;
            auto count = detail::prepare(db_, ("SELECT count(*) FROM " + table).c_str());
            if (sqlite3_step(count.get()) == SQLITE_ROW) {
                // Keyed as schema.table; an empty table still gets an entry, with 0.
                summary.rows[table] = sqlite3_column_int64(count.get(), 0);
            }
        }
    }
    return summary;
}

}  // namespace orvex::suite::demo
