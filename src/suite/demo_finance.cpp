// The demo's finance: receivable and payable titles and what settles them (receipts, payments,
// write-offs, abatements, undefined credits, advances), loans, expenses and bank movements.
#include "suite/demo_generator.h"
#include "suite/demo_writers.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orvex::suite::demo {

namespace {

constexpr double kBusinessDays = 249;

// One recurring bill of a trading company. monthlyFinance multiplies share by a month's sales,
// passes supplier to pickServiceSupplier as a key, and divides the value by split, whose shares
// should add up to 1 because the last entry takes whatever is left.
struct ExpenseDef {
    int account;
    double share;  // of the month's sales
    const char* supplier;
    int dueDay;
    bool onLastMonthSales;  // freight, commissions and sales taxes follow the sales
    std::vector<std::pair<int, double>> split;  // cost object, share
};

// The shares add up to about 0.169, so these bills cost a trading company some 17% of its sales,
// before the random swing of 10% either way. The list is built on the first call and shared
// afterwards.
const std::vector<ExpenseDef>& expenses() {
    using namespace code;
    const std::vector<std::pair<int, double>> staff = {
        {kCostAdmin, 0.3}, {kCostSales, 0.35}, {kCostLogistics, 0.35}};
    static const std::vector<ExpenseDef> list = {
        {301, 0.0600, "FOLHA", 5, false, staff},
        {302, 0.0220, "ENCARGOS", 20, false, staff},
        {303, 0.0080, "BENEFICIOS", 10, false, staff},
        {310, 0.0110, "ALUGUEL", 10, false, {{kCostLogistics, 0.6}, {kCostAdmin, 0.4}}},
        {311, 0.0035, "ENERGIA", 15, false, {{kCostLogistics, 0.7}, {kCostAdmin, 0.3}}},
        {312, 0.0006, "AGUA", 15, false, {{kCostAdmin, 1.0}}},
        {313, 0.0015, "TELEFONIA", 20, false, {{kCostAdmin, 0.5}, {kCostSales, 0.5}}},
        {315, 0.0200, "TRANSPORTE", 15, true, {{kCostLogistics, 1.0}}},
        {316, 0.0050, "COMBUSTIVEL", 10, false, {{kCostFleet, 1.0}}},
        {317, 0.0030, "OFICINA", 25, false, {{kCostFleet, 1.0}}},
        {325, 0.0040, "SERVICOS", 10, false, {{kCostAdmin, 0.5}, {kCostLogistics, 0.5}}},
        {326, 0.0022, "HONORARIOS", 10, false, {{kCostBoard, 1.0}}},
        {327, 0.0018, "SOFTWARE", 10, false, {{kCostIt, 1.0}}},
        {330, 0.0150, "COMISSOES", 20, true, {{kCostSales, 1.0}}},
        {335, 0.0070, "IMPOSTOS", 20, true, {{kCostFinance, 1.0}}},
        {336, 0.0018, "SEGUROS", 10, false, {{kCostAdmin, 0.5}, {kCostFleet, 0.5}}},
        {340, 0.0025, "PUBLICIDADE", 25, false, {{kCostSales, 1.0}}},
    };
    return list;
}

// payment() leaves allocations to these accounts out of the month's result, because repaying
// principal is not an expense. A loan account missing from this list would have its repayments
// counted as a cost.
bool isLoanAccount(int account) {
    switch (account) {
        case 49:
        case 362:
        case 1021:
        case 1006:
        case 1008:
        case 1061:
        case 128:
        case 1067:
        case 1071:
        case 1073:
            return true;
        default:
            return false;
    }
}

Day clampDay(Day day, int year, int month) {
    // A due day of the month that the month may not have.
    const QDate first(year, month, 1);
    // Day 30 in February 2025 becomes 28. Only the upper end is limited, so day must be at least
    // 1.
    return dayOf(year, month, std::min(day, first.daysInMonth()));
}

}  // namespace

// --- titles -------------------------------------------------------------------------------

Id Generator::newReceivable(Receivable r) {
    // sequencial is the position plus one, while the return value is the position itself: the
    // first title has sequencial 1 and index 0. Events and other methods pass the index; table
    // rows carry the sequencial. The title stays in memory until finishTitles writes it.
    r.sequencial = static_cast<Id>(receivables_.size()) + 1;
    receivables_.push_back(std::move(r));
    return static_cast<Id>(receivables_.size()) - 1;
}

Id Generator::newPayable(Payable p) {
    // Payables are numbered apart from receivables, by the same rule, so an index or sequencial
    // means nothing without knowing which of the two lists it belongs to.
    p.sequencial = static_cast<Id>(payables_.size()) + 1;
    payables_.push_back(std::move(p));
    return static_cast<Id>(payables_.size()) - 1;
}

std::string Generator::titleNumber(const char* prefix, Id number, int part) {
    // For example SA, 12 and 1 give SA-12/1. Callers that use the sequencial must append the title
    // first, since that is when it is assigned.
    return std::string(prefix) + "-" + std::to_string(number) + "/" + std::to_string(part);
}

void Generator::scheduleCollection(Id index) {
    const Receivable& r = receivables_[static_cast<std::size_t>(index)];
    // One draw decides the title's fate, and further draws only its dates and amounts. All draws
    // come from the shared generator, so adding, removing or reordering one changes the data that
    // follows for the same seed.
    const double u = random_.unit();
    auto at = [&](Day day, CollectMode mode) {
        // A title cannot be collected before it is issued; an early payment date that falls before
        // the issue is moved to it.
        schedule(std::max(day, r.issue), {EventKind::Collect, index, static_cast<int>(mode)});
    };
    // Only origins F and O go through the full mix below. The others are collected without any
    // chance of default, 90% on time and the rest 3 to 20 days late.
    if (r.origin != 'F' && r.origin != 'O') {
        // Sundry titles, loans and refunds are paid about on time.
        at(nextBusinessDay(r.due + (u < 0.9 ? 0 : random_.between(3, 20))),
           u < 0.9 ? CollectMode::OnTime : CollectMode::Late);
        return;
    }
    // The bounds below are added to this rate. For origin F: under 0.015 unpaid, to 0.025 written
    // off, to 0.035 renegotiated, to 0.065 an undefined credit, to 0.095 early, to 0.215 late, and
    // the rest on time. For origin O the renegotiation test fails, so a draw of 0.095 falls
    // through to the undefined credit and a renegotiated title is not renegotiated again.
    const double defaultRate = r.origin == 'O' ? 0.08 : 0.015;
    if (u < defaultRate) return;  // never paid: overdue at the end of the year
    if (u < defaultRate + 0.01) {
        at(r.due + 120, CollectMode::WriteOff);
    } else if (u < defaultRate + 0.02 && r.origin == 'F') {
        at(r.due + 35, CollectMode::Renegotiate);
    } else if (u < defaultRate + 0.05) {
        at(nextBusinessDay(r.due + random_.between(0, 3)), CollectMode::UndefinedCredit);
    } else if (u < defaultRate + 0.08) {
        at(nextBusinessDay(r.due - random_.between(3, 10)), CollectMode::Early);
    } else if (u < defaultRate + 0.20) {
        at(nextBusinessDay(r.due + random_.between(3, 45)), CollectMode::Late);
    } else {
        if (u < defaultRate + 0.23 && r.due - r.issue > 7) {
            // An abatement granted before the due date: a concession, or a trade agreement.
            const int instruction = random_.chance(0.7) ? fixed::kInstructionAbatement
                                                        : fixed::kInstructionTradeAgreement;
            // The abatement falls at least one day after the issue. The collection is still
            // scheduled below and takes whatever is open by then, so the amount need not be passed
            // on to it.
            schedule(std::max(r.issue + 1, r.due - random_.between(1, 10)),
                     {EventKind::Abate, index, instruction,
                      money(r.value * random_.uniform(0.02, 0.06))});
        }
        at(nextBusinessDay(r.due + random_.between(0, 2)), CollectMode::OnTime);
    }
}

void Generator::schedulePayment(Id index) {
    const Payable& p = payables_[static_cast<std::size_t>(index)];
    // Decides the fate of a payable with one draw, as scheduleCollection does for receivables. The
    // title must already be in payables_, with its issue, due date, origin and supplier filled in.
    const double u = random_.unit();
    auto at = [&](Day day, PayMode mode) {
        schedule(std::max(day, p.issue), {EventKind::Pay, index, static_cast<int>(mode)});
    };
    // Titles of other origins, or without a supplier, are all paid: 97% on time and the rest 2 to
    // 15 days late.
    if (p.origin != 'M' || !p.supplier) {
        at(nextBusinessDay(p.due + (u < 0.97 ? 0 : random_.between(2, 15))),
           u < 0.97 ? PayMode::OnTime : PayMode::Late);
        return;
    }
    // For supplier titles the bounds give 1.7% unpaid, 5% early, 7% late, 1.5% abated before
    // payment, 0.8% partly cancelled, and 84% on time.
    if (u < 0.017) return;  // disputed: still open at the end of the year
    if (u < 0.067) {
        at(nextBusinessDay(p.due - random_.between(3, 10)), PayMode::Early);
    } else if (u < 0.137) {
        at(nextBusinessDay(p.due + random_.between(2, 20)), PayMode::Late);
    } else if (u < 0.152) {
        at(nextBusinessDay(p.due), PayMode::AbatementThenPay);
    } else if (u < 0.160) {
        at(nextBusinessDay(p.due), PayMode::PartialCancel);
    } else {
        at(nextBusinessDay(p.due), PayMode::OnTime);
    }
}

// --- receivables --------------------------------------------------------------------------

Id Generator::receipt(Day day, Id index, std::optional<Id> movement, double gross, double discount,
                      double addition, int writeOffType) {
    // gross is what comes off the title; the money received is gross - discount + addition. With
    // 1000, a discount of 20 and no addition, the row shows 980 received, while the title is
    // settled by the full 1000.
    Receivable& r = receivables_[static_cast<std::size_t>(index)];
    // The id comes from the number of rows written so far, so it has to be read before row() adds
    // this one.
    const Id id = w_->receipt.rows() + 1;
    w_->receipt.row(id, r.sequencial, movement, writeOffType, static_cast<double>(day),
                    money(gross), money(gross - discount + addition), money(discount), 0.0,
                    money(addition), 0.0);
    r.settled = money(r.settled + gross);
    // Under half a cent counts as nothing open, which absorbs the rounding of doubles.
    if (r.open() < 0.005) r.closedOn = day;
    // Only the addition and the discount reach the result here, since the title's own value is not
    // income at receipt. Origin R is an advance coming back, so it is left out altogether.
    if (r.origin != 'R') addResult(day, addition - discount);
    return id;
}

void Generator::receivableWriteOff(Day day, Id index, double amount, int type) {
    Receivable& r = receivables_[static_cast<std::size_t>(index)];
    // Settles part or all of a title without any bank movement, so no balance changes here.
    w_->receivableWriteOff.row(w_->receivableWriteOff.rows() + 1, r.sequencial, type,
                               static_cast<double>(day), money(amount));
    r.settled = money(r.settled + amount);
    if (r.open() < 0.005) r.closedOn = day;
    // Only a cancellation or a bad debt is a loss. A conversion is not, because collect() replaces
    // the written-off title with new ones.
    if (type == code::kCancellation || type == code::kBadDebt) addResult(day, -amount);
}

void Generator::abate(Day day, Id index, double amount, int instruction) {
    Receivable& r = receivables_[static_cast<std::size_t>(index)];
    // The abatement is dropped when the title is closed or when it would leave 1.00 or less open:
    // with 100 open, an abatement of 99 is refused.
    if (r.closedOn || r.open() <= amount + 1.0) return;
    w_->instruction.row(r.sequencial, instruction, static_cast<double>(day),
                        amountComplement(amount), null);
    // Kept apart from settled, because no receipt or write-off stands behind it. The reduction
    // counts against the result on the day it is granted, not when the title is paid.
    r.abated = money(r.abated + amount);
    addResult(day, -amount);
}

void Generator::collect(Day day, Id index, CollectMode mode) {
    Receivable& r = receivables_[static_cast<std::size_t>(index)];
    // The event was scheduled long before, so the title may have been settled in the meantime;
    // then nothing happens. The amount is read now and already reflects any earlier partial
    // settlement.
    if (r.closedOn || r.open() < 0.005) return;
    const double amount = money(r.open());
    switch (mode) {
        case CollectMode::WriteOff:
            receivableWriteOff(day, index, amount,
                               random_.chance(0.5) ? code::kCancellation : code::kBadDebt);
            return;
        case CollectMode::Renegotiate: {
            // Closes the old title for the full open amount as a conversion, so the debt is not
            // counted twice once the new titles exist.
            receivableWriteOff(day, index, amount, code::kConversion);
            r.renegotiated = true;
            // Two to four new titles with the interest of the delay built in.
            const int parts = random_.between(2, 4);
            const double total = money(amount * 1.035);
            // The last part takes the rounding difference. For 100.10 in three parts the total is
            // 103.60, the share 34.53, and the last title 103.60 - 69.06 = 34.54.
            const double share = money(total / parts);
            // newReceivable appends to the same container that r refers into, which may move its
            // elements. The loop therefore reads from this copy, and r must not be used once the
            // first part is added.
            const Receivable original = r;
            for (int p = 0; p < parts; ++p) {
                Receivable n;
                n.company = original.company;
                n.client = original.client;
                n.origin = 'O';
                n.value = p + 1 == parts ? money(total - share * (parts - 1)) : share;
                n.issue = day;
                n.due = nextBusinessDay(day + 30 * (p + 1));
                n.kind = code::kPromissoryNote;
                n.collection = code::kBoleto;
                // Keeps the text of the old number up to its first dash, or the whole number when
                // it has none, then adds the part and the number of parts.
                n.number = "RN" + original.number.substr(0, original.number.find('-')) + "-" +
                           std::to_string(p + 1) + "/" + std::to_string(parts);
                scheduleCollection(newReceivable(n));
            }
            return;
        }
        case CollectMode::UndefinedCredit: {
            // The client pays without telling which title: the money waits as an undefined credit.
            const int accountIndex = receivingAccount(r.company);
            UndefinedCredit credit;
            // Ids start at 1 and positions at 0, so the events below pass credit.id - 1 as the
            // index into credits_.
            credit.id = static_cast<Id>(credits_.size()) + 1;
            credit.movement = bankMovement(day, accountIndex, code::kCredit,
                                           code::kHistUndefinedCredit, amount, 'C', std::nullopt,
                                           std::nullopt, "CRÉDITO NÃO IDENTIFICADO - DEPÓSITO");
            credit.company = r.company;
            credit.bankAccount = accountIndex;
            credit.type = 'I';
            // Now and then the credit was registered net of a difference the bank explains later.
            credit.value = random_.chance(0.06) ? money(amount - random_.uniform(0.5, 25)) : amount;
            credit.date = day;
            credits_.push_back(credit);
            // The bank received the full amount but the credit is registered for less, and the
            // difference is booked as a gain. For 1000 received and 990 registered, 10 is added
            // here; identifyCredit later books a discount of 10, which cancels it.
            addResult(day, amount - credit.value);
            // The title stays open until this event, 1 to 25 days later. The last value names the
            // title that the credit will be matched to.
            schedule(day + random_.between(1, 25),
                     {EventKind::IdentifyCredit, credit.id - 1, 0, 0, index});
            return;
        }
        default:
            break;
    }
    double discount = 0, addition = 0;
    if (mode == CollectMode::Early) discount = money(amount * random_.uniform(0.01, 0.03));
    if (mode == CollectMode::Late) {
        const int late = std::max(0, day - r.due);
        // A flat 2% plus 0.033% a day, once the delay passes two days: 1000 paid 10 days late
        // gives 1000 x 0.0233 = 23.30. Up to two days late costs nothing.
        if (late > 2) addition = money(amount * (0.02 + 0.00033 * late));
    }
    const double net = money(amount - discount + addition);
    const int accountIndex = receivingAccount(r.company);
    Id movement;
    // The receipt below keeps the day of payment, while the batch movement it points to is dated
    // on a later business day, so the two dates differ for bank collections.
    if (r.collection == code::kBoleto) {
        // Bank collections are credited the next business day, in one batch per day.
        movement = collectionBatch(nextBusinessDay(day + 1), accountIndex, net);
    } else {
        movement = bankMovement(day, accountIndex, code::kCredit, code::kHistReceipt, net, 'R',
                                std::nullopt, std::nullopt, "RECEBIMENTO TÍTULO " + r.number);
    }
    // Comes after the movement, whose id it stores. For a batch that id is only reserved so far,
    // and flushBatches writes the row later.
    receipt(day, index, movement, amount, discount, addition, code::kSettlement);
}

void Generator::identifyCredit(Day day, Id creditIndex, Id index) {
    UndefinedCredit& credit = credits_[static_cast<std::size_t>(creditIndex)];
    // A credit ends in one way only: identified, refunded or reversed. Whichever event comes first
    // sets its date, and later ones stop here.
    if (credit.identifiedOn || credit.refundedOn || credit.reversedOn) return;
    const Receivable& r = receivables_[static_cast<std::size_t>(index)];
    if (r.closedOn || r.open() < 0.005) return;  // settled otherwise meanwhile: stays undefined
    const double gross = money(r.open());
    const double net = money(credit.value - credit.used);
    // The title is settled in full whatever the credit is worth, and the difference becomes a
    // discount or an addition. A title of 1000 met by a credit of 990 gets a discount of 10; at
    // most one of the two is above zero.
    const double discount = std::max(0.0, money(gross - net));
    const double addition = std::max(0.0, money(net - gross));
    // Uses the movement made when the money arrived, so the bank balance is not raised a second
    // time.
    const Id receiptId =
        receipt(day, index, credit.movement, gross, discount, addition, code::kSettlement);
    w_->identified.row(credit.id, receiptId);
    credit.used = credit.value;
    credit.identifiedOn = day;
}

void Generator::refundCredit(Day day, Id creditIndex) {
    UndefinedCredit& credit = credits_[static_cast<std::size_t>(creditIndex)];
    if (credit.identifiedOn || credit.refundedOn || credit.reversedOn) return;
    const double remaining = money(credit.value - credit.used);
    if (remaining < 0.005) return;
    const bool reversal = credit.type == 'I' && credit.used == 0 && random_.chance(0.35);
    // The money leaves the same account it came into, for whatever part of the credit is unused.
    const Id movement =
        bankMovement(day, credit.bankAccount, code::kDebit,
                     reversal ? code::kHistCreditReversal : code::kHistCreditRefund, remaining, 'M',
                     std::nullopt, std::nullopt,
                     reversal ? "ESTORNO DE CRÉDITO PELO BANCO" : "DEVOLUÇÃO DE CRÉDITO");
    // A reversal only gets its date: it has no creditRefund row, and used keeps its value.
    // finishTitles later tells the two apart by reversedOn and refundedOn.
    if (reversal) {
        credit.reversedOn = day;
        return;
    }
    w_->creditRefund.row(credit.id, movement);
    credit.used = credit.value;
    credit.refundedOn = day;
}

void Generator::customerAdvance(Day day, int c) {
    const int client = clients_[clientPicker_.pick(random_)];
    // Rounded up to a whole hundred, so a draw of 4321 becomes 4400. The scale option does not
    // change the size of an advance, only how often sundryCredits asks for one.
    const double value = std::ceil(random_.lognormal(5000, 0.5) / 100) * 100;
    const int accountIndex = receivingAccount(c);
    UndefinedCredit credit;
    credit.id = static_cast<Id>(credits_.size()) + 1;
    credit.movement = bankMovement(day, accountIndex, code::kCredit, code::kHistCustomerAdvance,
                                   value, 'C', std::nullopt, std::nullopt,
                                   "ADIANTAMENTO DE CLIENTE - CÓD. " + std::to_string(client));
    credit.company = c;
    credit.bankAccount = accountIndex;
    credit.client = client;
    credit.type = 'A';
    credit.value = value;
    credit.date = day;
    credits_.push_back(credit);
    // The client is known, so there is no refund event; an AdvanceSale event for this credit
    // follows in 2 to 20 days.
    schedule(day + random_.between(2, 20), {EventKind::AdvanceSale, credit.id - 1});
}

void Generator::strangerCredit(Day day, int c, int kind, int refundAfter) {
    // kind 0: an undefined credit refunded or reversed later; 1: post-dated cheques deposited
    // together, each identifying its part when it matures; 2: a credit made by mistake.
    const int accountIndex = receivingAccount(c);
    UndefinedCredit credit;
    credit.id = static_cast<Id>(credits_.size()) + 1;
    credit.company = c;
    credit.bankAccount = accountIndex;
    credit.date = day;
    // Type V marks the credit made by mistake. As refundCredit reverses only type I, this kind
    // ends as a refund.
    credit.type = kind == 2 ? 'V' : 'I';
    if (kind == 1) {
        const int cheques = random_.between(2, 4);
        std::vector<double> values;
        double total = 0;
        for (int i = 0; i < cheques; ++i) {
            // Small demos get smaller cheques: at scale 0.1 the factor is 0.4, and from scale 0.7
            // upwards it is 1.
            values.push_back(
                money(random_.uniform(300, 4000) * std::min(1.0, 0.3 + options_.scale)));
            total += values.back();
        }
        credit.value = money(total);
        credit.movement =
            bankMovement(day, accountIndex, code::kCredit, code::kHistChequeDeposit, credit.value,
                         'C', std::nullopt, std::nullopt, "DEPÓSITO DE CHEQUES PRÉ-DATADOS");
        for (int i = 0; i < cheques; ++i) {
            // Cheques mature 30 days apart, starting on the day of deposit: three of them fall due
            // after 0, 30 and 60 days.
            w_->cheque.row(credit.movement, static_cast<double>(day + 30 * i),
                           values[static_cast<std::size_t>(i)]);
        }
        // The cheque rows account for the whole deposit, so nothing is left to refund. No event is
        // scheduled, and refundAfter is ignored for this kind.
        credit.used = credit.value;
        credits_.push_back(credit);
        return;
    }
    credit.value = money(random_.uniform(200, 12000) * std::min(1.0, 0.3 + options_.scale));
    credit.movement =
        bankMovement(day, accountIndex, code::kCredit, code::kHistUndefinedCredit, credit.value,
                     'C', std::nullopt, std::nullopt, "CRÉDITO NÃO IDENTIFICADO");
    credits_.push_back(credit);
    schedule(day + refundAfter, {EventKind::RefundCredit, credit.id - 1});
}

void Generator::sundryCredits(Day day) {
    const double scale = options_.scale;
    // Covers the first three companies only. The chance follows the company's share: 60 advances a
    // year at scale 1 and a share of 0.5 make 30 / 249, about 0.12 a day.
    for (std::size_t c = 0; c < 3; ++c) {
        const double share = companies_[c].share;
        if (random_.chance(60 * scale * share / kBusinessDays))
            customerAdvance(day, static_cast<int>(c));
        // Credits per year at scale 1 for the whole group, in the order of the kinds 0, 1 and 2 of
        // strangerCredit.
        const double rates[3] = {5, 5, 9};
        for (int kind = 0; kind < 3; ++kind) {
            if (random_.chance(rates[kind] * scale * share / kBusinessDays))
                strangerCredit(day, static_cast<int>(c), kind, random_.between(3, 40));
        }
    }
    // However small the demo, each kind appears, and some are still pending at the year's end.
    const struct {
        int month, day, kind, refundAfter;
    } fixedCredits[] = {
        {3, 12, 2, 9}, {5, 14, 1, 0},   {8, 20, 0, 12},
        {12, 3, 1, 0}, {12, 22, 2, 20}, {12, 29, 0, 30},
    };
    // A credit appears only if this method is called with exactly its date; all these dates are
    // weekdays in 2025, so keep to working days when changing them. The one of 29 December has its
    // refund 30 days later, in January 2026, which keeps it pending at the year's end.
    for (const auto& f : fixedCredits) {
        if (day == dayOf(2025, f.month, f.day)) strangerCredit(day, 0, f.kind, f.refundAfter);
    }
    if (day == dayOf(2025, 12, 17)) customerAdvance(day, 0);
}

// --- payables -----------------------------------------------------------------------------

Id Generator::payableWriteOff(Day day, Id index, double amount, int type) {
    Payable& p = payables_[static_cast<std::size_t>(index)];
    const Id id = w_->payableWriteOff.rows() + 1;
    w_->payableWriteOff.row(id, p.sequencial, type, static_cast<double>(day), money(amount));
    p.settled = money(p.settled + amount);
    if (p.open() < 0.005) p.closedOn = day;
    // A supplier's agreement to cancel part of the debt is a gain. Other types, such as the offset
    // against an advance, leave the result alone.
    if (type == code::kAgreement) addResult(day, amount);
    return id;
}

void Generator::payment(Day day, Id index, double gross, double discount, double addition) {
    Payable& p = payables_[static_cast<std::size_t>(index)];
    // gross, discount and addition are in the title's own currency, and so is net.
    const double net = money(gross - discount + addition);
    // A title in another currency is converted at the rate of the payment day: 1000 at a rate of 5
    // takes 5000 out of the bank. settled below still grows by gross in the title's currency, or
    // the title would not close at the right amount.
    const double paid = p.index && *p.index != code::kReal ? money(net * dollarRate(day)) : net;
    const Id movement =
        bankMovement(day, paymentAccount(p.company), code::kDebit, code::kHistPayment, paid, 'P',
                     std::nullopt, std::nullopt, "PAGAMENTO TÍTULO " + p.number, p.number);
    w_->payment.row(p.sequencial, movement, code::kSettlement, static_cast<double>(day),
                    money(gross), paid, money(discount), 0.0, money(addition), 0.0);
    p.settled = money(p.settled + gross);
    if (p.open() < 0.005) p.closedOn = day;
    // Paying an advance is not yet an expense. For a service, advanceOffset books the cost when
    // the invoice arrives.
    if (p.origin == 'A') return;
    // What the income statement will see of this payment.
    for (const Allocation& a : p.allocations) {
        // Each allocation carries its part of the payment. With a net of 900 on a title of 1000,
        // an allocation of 400 has a share of 0.4 and costs 360. A title of zero value gives a
        // share of 0 instead of a division by zero.
        const double share = p.value > 0 ? a.value / p.value : 0;
        // The purchase itself is not booked at payment; only what was gained by a discount or lost
        // by an addition counts for the suppliers' account.
        if (a.account == fixed::kSuppliersAccount) {
            addResult(day, (discount - addition) * share);
        } else if (!isLoanAccount(a.account)) {
            addResult(day, -net * share);
        }
    }
}

void Generator::pay(Day day, Id index, PayMode mode) {
    Payable& p = payables_[static_cast<std::size_t>(index)];
    // The title may have been closed since the event was scheduled, for example by an advance
    // offset against it; paying it again would take the money out twice.
    if (p.closedOn || p.open() < 0.005) return;
    const double amount = money(p.open());
    switch (mode) {
        case PayMode::Early:
            payment(day, index, amount, money(amount * random_.uniform(0.01, 0.025)), 0);
            return;
        case PayMode::Late: {
            const int late = std::max(0, day - p.due);
            // The charge is the same as for late receivables, but it starts after one day instead
            // of two: 1000 paid 10 days late costs 23.30 more.
            payment(day, index, amount, 0,
                    late > 1 ? money(amount * (0.02 + 0.00033 * late)) : 0.0);
            return;
        }
        case PayMode::AbatementThenPay: {
            // The supplier grants an abatement (a defect, a price difference) before the payment.
            const double abatement = money(amount * random_.uniform(0.02, 0.08));
            // The occurrence is dated 1 to 5 days before the payment, though not before the
            // title's issue.
            w_->occurrence.row(p.sequencial, fixed::kOccurrenceAbatement,
                               static_cast<double>(std::max(p.issue, day - random_.between(1, 5))),
                               amountComplement(abatement));
            // Both steps are needed to close the title: with 1000 open and an abatement of 50,
            // abated grows by 50 and the payment settles the other 950.
            p.abated = money(p.abated + abatement);
            addResult(day, abatement);
            payment(day, index, money(amount - abatement), 0, 0);
            return;
        }
        case PayMode::PartialCancel: {
            // The cancelled part is 1% to 5% of what is open and at most 500: 5% of 20000 would be
            // 1000 and is cut to 500. The payment then covers the rest on the same day.
            const double residual = money(std::min(amount * random_.uniform(0.01, 0.05), 500.0));
            payableWriteOff(day, index, residual, code::kAgreement);
            payment(day, index, money(amount - residual), 0, 0);
            return;
        }
        default:
            payment(day, index, amount, 0, 0);
    }
}

void Generator::supplierAdvance(Day day, int c, bool travel, bool foreign) {
    // Creates an advance together with the payable title that pays it. Travel is tested first, so
    // it wins if both flags are set; with neither set, it is an ordinary advance for goods, the
    // only kind here that can be refused or offset later.
    SupplierAdvance adv;
    adv.company = c;
    adv.date = day;
    Payable t;
    t.company = c;
    t.origin = 'A';
    t.issue = day;
    t.due = day;
    if (travel) {
        adv.supplier = pickServiceSupplier("VIAGEM");
        adv.value = money(random_.uniform(500, 3000) * fixedScale());
        // With this fate no offset is scheduled, so the advance stays unused.
        adv.fate = SupplierAdvance::Fate::Open;
        t.allocations.push_back({account::kTravel, code::kCostSales, adv.value});
    } else if (foreign) {
        adv.supplier = pickServiceSupplier("IMPORTACAO");
        adv.value = money(random_.uniform(4000, 18000) * fixedScale());  // in dollars
        adv.fate = SupplierAdvance::Fate::Open;
        t.index = code::kDollar;
        // Half of the dollar titles carry the rate of the day as their closing rate; for the
        // others it stays 0. The payment converts at the day's rate in both cases.
        t.closingRate = random_.chance(0.5) ? dollarRate(day) : 0.0;
        t.allocations.push_back({fixed::kSuppliersAccount, std::nullopt, adv.value});
    } else {
        const double u = random_.unit();
        // The bounds give 74% of advances to an invoice, counting the last 4%, 10% to another
        // title, 6% to a refund, 5% to an occurrence, and 5% left open.
        adv.fate = u < 0.70   ? SupplierAdvance::Fate::Invoice
                   : u < 0.80 ? SupplierAdvance::Fate::OtherTitle
                   : u < 0.86 ? SupplierAdvance::Fate::Refund
                   : u < 0.91 ? SupplierAdvance::Fate::Occurrence
                   : u < 0.96 ? SupplierAdvance::Fate::Open
                              : SupplierAdvance::Fate::Invoice;
        const std::array<double, 9>& weights = companies_[static_cast<std::size_t>(c)].familyWeight;
        int family = 1;
        double pick = random_.unit(), sum = 0;
        // Picks a family in proportion to the weights by adding them up until the draw is passed:
        // with 0.2 and 0.3 first, a draw of 0.35 gives family 2. Position 0 is not read, and
        // family 1 stands if the weights add up to less than the draw.
        for (int f = 1; f <= 8; ++f) {
            sum += weights[static_cast<std::size_t>(f)];
            if (pick < sum) {
                family = f;
                break;
            }
        }
        adv.supplier = pickSupplier(family);
        adv.value = money(random_.lognormal(12000, 0.6) * fixedScale());
        t.allocations.push_back({fixed::kSuppliersAccount, std::nullopt, adv.value});
    }
    t.supplier = adv.supplier;
    t.value = adv.value;
    const Id payable = newPayable(t);
    // Set through payables_ because t was copied into the list and the sequencial is assigned only
    // there.
    payables_[static_cast<std::size_t>(payable)].number =
        titleNumber("AD", payables_[static_cast<std::size_t>(payable)].sequencial, 1);
    adv.payable = payable;
    // Taken before the advance is appended, so the record is its later position plus one.
    // Appending anything to advances_ in between would break that link.
    adv.record = static_cast<Id>(advances_.size()) + 1;
    // One advance in fifty is refused by the approver and never paid.
    if (!travel && !foreign && random_.chance(0.02)) {
        payables_[static_cast<std::size_t>(payable)].approval = 'R';
        // The title and the advance are kept but not paid. Fate Open, together with the early
        // return, keeps the refused advance from being scheduled or offered for offsetting.
        adv.fate = SupplierAdvance::Fate::Open;
        advances_.push_back(adv);
        return;
    }
    payment(day, payable, adv.value, 0, 0);
    advances_.push_back(adv);
    const Id index = static_cast<Id>(advances_.size()) - 1;
    // Holds the record and not the index, because finishTitles writes it straight out as the
    // advance's id.
    if (travel) travelAdvances_.push_back(adv.record);
    switch (adv.fate) {
        case SupplierAdvance::Fate::Invoice:
        case SupplierAdvance::Fate::OtherTitle:
            // These two fates have no date of their own: the advance waits in its company's list
            // to be matched, while a refund or an occurrence gets an event at once.
            openAdvancesByCompany_[static_cast<std::size_t>(c)].push_back(index);
            break;
        case SupplierAdvance::Fate::Refund:
            schedule(day + random_.between(20, 90), {EventKind::AdvanceOffset, index});
            break;
        case SupplierAdvance::Fate::Occurrence:
            schedule(day + random_.between(15, 60), {EventKind::AdvanceOffset, index});
            break;
        default:
            break;
    }
}

void Generator::serviceAdvance(Day day, int c) {
    // A service paid in advance and invoiced later: an expense when the invoice offsets it.
    SupplierAdvance adv;
    adv.company = c;
    adv.date = day;
    adv.supplier = pickServiceSupplier(random_.chance(0.5) ? "SERVICOS" : "MANUTENCAO");
    adv.value = money(random_.uniform(1500, 9000) * fixedScale());
    adv.fate = SupplierAdvance::Fate::ServiceInvoice;
    Payable t;
    t.company = c;
    t.origin = 'A';
    t.issue = day;
    t.due = day;
    t.supplier = adv.supplier;
    t.value = adv.value;
    // payment() stops early for origin A, so this cost does not reach the result when the money
    // leaves; advanceOffset books it when the invoice comes, 10 to 40 days later.
    t.allocations.push_back({325, code::kCostAdmin, adv.value});
    const Id payable = newPayable(t);
    payables_[static_cast<std::size_t>(payable)].number =
        titleNumber("AS", payables_[static_cast<std::size_t>(payable)].sequencial, 1);
    adv.payable = payable;
    adv.record = static_cast<Id>(advances_.size()) + 1;
    payment(day, payable, adv.value, 0, 0);
    advances_.push_back(adv);
    schedule(day + random_.between(10, 40),
             {EventKind::AdvanceOffset, static_cast<Id>(advances_.size()) - 1});
}

void Generator::advanceOffset(Day day, Id index, Id target) {
    // Uses up an advance in the way its fate says. target is read only for the fate OtherTitle,
    // where it is the index of the payable being settled; the other fates work from the advance
    // alone.
    SupplierAdvance& adv = advances_[static_cast<std::size_t>(index)];
    const Payable& title = payables_[static_cast<std::size_t>(adv.payable)];
    switch (adv.fate) {
        case SupplierAdvance::Fate::OtherTitle: {
            Payable& paid = payables_[static_cast<std::size_t>(target)];
            // Neither more than the advance nor more than the title's open amount: an advance of
            // 5000 against a title with 3000 open settles 3000.
            const double amount = money(std::min(adv.value, paid.open()));
            // Returns without setting used, so the advance can still be offset against something
            // else.
            if (amount < 0.005 || paid.closedOn) return;
            // One transaction number ties the two rows below together: the title that was settled
            // and the advance that settled it.
            const Id transaction = nextTransaction_++;
            w_->payableTransaction.row(transaction, paid.sequencial, static_cast<double>(day));
            w_->paidWithAdvance.row(title.sequencial, paid.sequencial, transaction, amount);
            // No bank movement is made, as the money already left when the advance was paid.
            payableWriteOff(day, target, amount, code::kOffset);
            adv.used = true;
            return;
        }
        case SupplierAdvance::Fate::Refund: {
            // The supplier gives the money back: a receivable title that the bank then credits.
            Receivable r;
            r.company = adv.company;
            // Origin R keeps the refund out of the result when it is received, matching the
            // advance, which was not an expense when it was paid.
            r.origin = 'R';
            r.value = adv.value;
            r.issue = day;
            r.due = nextBusinessDay(day + random_.between(5, 20));
            r.account = account::kAdvanceRefunds;
            r.kind = code::kReceipt;
            r.collection = code::kDeposit;
            const Id receivable = newReceivable(r);
            receivables_[static_cast<std::size_t>(receivable)].number =
                titleNumber("RA", receivables_[static_cast<std::size_t>(receivable)].sequencial, 1);
            w_->advanceRefund.row(adv.record,
                                  receivables_[static_cast<std::size_t>(receivable)].sequencial,
                                  static_cast<double>(day), adv.value);
            scheduleCollection(receivable);
            adv.used = true;
            return;
        }
        case SupplierAdvance::Fate::Occurrence: {
            // Offset by an occurrence naming the date of the document that used the advance.
            const Day document = day + random_.between(-5, 10);
            // The row belongs to the advance's own title and is dated today, while its text names
            // the document's date, from 5 days before to 10 days after.
            w_->occurrence.row(title.sequencial, fixed::kOccurrenceAdvanceOffset,
                               static_cast<double>(day), dateText(document).toStdString());
            adv.used = true;
            return;
        }
        case SupplierAdvance::Fate::ServiceInvoice: {
            const Id invoice = nextEntryInvoice_++;
            // Invoice numbers move on by 1 to 40, so they rise without being consecutive; the
            // internal id above goes up by one.
            nextEntryNumber_ += random_.between(1, 40);
            w_->entryInvoice.row(invoice, companies_[static_cast<std::size_t>(adv.company)].code,
                                 adv.supplier, null, code::kCatServices, nextEntryNumber_, "U", "F",
                                 static_cast<double>(day - 1), static_cast<double>(day), adv.value);
            Instalment inst;
            inst.id = static_cast<Id>(instalments_.size()) + 1;
            inst.entryInvoice = invoice;
            inst.payable = adv.payable;
            inst.advanceRecord = adv.record;
            inst.due = day;
            inst.value = adv.value;
            // Makes finishTitles report the instalment as fully paid, whatever the state of the
            // title behind it.
            inst.paidByAdvance = true;
            instalments_.push_back(inst);
            payables_[static_cast<std::size_t>(adv.payable)].entryInvoice = invoice;
            // The expense belongs to the day of the invoice; payment() left it out when the
            // advance was paid.
            addResult(day, -adv.value);
            adv.used = true;
            return;
        }
        default:
            return;
    }
}

// --- bank ---------------------------------------------------------------------------------

Id Generator::bankMovement(Day day, int bankAccount, int kind, int history, double value,
                           char origin, std::optional<int> accountCode,
                           std::optional<int> costObject, const std::string& complement,
                           const std::string& document) {
    // bankAccount is a position in bankAccounts_, whereas the row stores the account's sequencial.
    // Account code, cost object and document are optional, and an empty document is written as
    // null.
    BankAccount& account = bankAccounts_[static_cast<std::size_t>(bankAccount)];
    const Id id = nextMovement_++;
    w_->movement.row(id, account.sequencial, kind, history, static_cast<double>(day), money(value),
                     std::string(1, origin), accountCode, costObject, complement,
                     document.empty() ? std::optional<std::string>() : document);
    // The running balance changes as soon as the movement is written. paymentAccount and
    // balanceAccounts depend on it, so a movement written without this step would mislead both.
    account.balance += kind == code::kCredit ? value : -value;
    return id;
}

Id Generator::collectionBatch(Day movementDay, int bankAccount, double value) {
    // The map creates an empty batch on first use of a day and account. Movement 0 means that no
    // id has been reserved yet.
    Batch& batch = batches_[{movementDay, bankAccount}];
    // The id is taken from the same counter as bankMovement, so receipts can refer to it before
    // the row exists. The balance does not change until flushBatches writes the sum.
    if (batch.movement == 0) batch.movement = nextMovement_++;
    batch.value += value;
    return batch.movement;
}

void Generator::flushBatches(Day upTo) {
    // Keys sort by day first, so the loop can stop at the first batch later than upTo. A batch
    // that is not flushed leaves receipts pointing to a movement without a row, so the last call
    // must reach the latest batch day.
    for (auto it = batches_.begin(); it != batches_.end() && it->first.first <= upTo;) {
        const auto [day, bankAccount] = it->first;
        BankAccount& account = bankAccounts_[static_cast<std::size_t>(bankAccount)];
        const double value = money(it->second.value);
        w_->movement.row(it->second.movement, account.sequencial, code::kCredit, code::kHistReceipt,
                         static_cast<double>(day), value, "R", null, null,
                         "COBRANÇA BANCÁRIA - LIQUIDAÇÃO DE TÍTULOS " + dateText(day).toStdString(),
                         null);
        account.balance += value;
        // Erasing prevents a second row for the same movement; erase returns the next entry, since
        // the old iterator is no longer valid.
        it = batches_.erase(it);
    }
}

int Generator::receivingAccount(int company) {
    const std::vector<int>& accounts = receivingAccounts_[company];
    // A company without receiving accounts uses its first bank account, so each company asked for
    // here must have at least one.
    if (accounts.empty()) return companies_[static_cast<std::size_t>(company)].bankAccounts.front();
    // The first account gets 65% of the choices and the last one the rest. With a single account
    // both are the same, but the random number is drawn all the same.
    return accounts[random_.chance(0.65) ? 0 : accounts.size() - 1];
}

int Generator::paymentAccount(int company) const {
    const std::vector<int>& accounts = companies_[static_cast<std::size_t>(company)].bankAccounts;
    // Returns the account with the highest balance; on a tie the one listed first wins, because
    // the comparison is strict. The list must not be empty.
    int best = accounts.front();
    for (int a : accounts) {
        if (bankAccounts_[static_cast<std::size_t>(a)].balance >
            bankAccounts_[static_cast<std::size_t>(best)].balance)
            best = a;
    }
    return best;
}

void Generator::balanceAccounts(Day day) {
    // Money follows the payments: an account in the red is covered from the company's richest
    // account, or, when the company has not enough, by the group's treasury.
    const double floor = std::max(500.0, 20000.0 * std::min(1.0, options_.scale));
    for (std::size_t c = 0; c < companies_.size(); ++c) {
        for (int a : companies_[c].bankAccounts) {
            BankAccount& low = bankAccounts_[static_cast<std::size_t>(a)];
            // The account with sequencial 9 is the petty cash, which needs no more than 500. The
            // others use the floor: 20000 from scale 1 upwards, less below it, and at least 500.
            const double minimum = low.sequencial == 9 ? std::min(floor, 500.0) : floor;
            if (low.balance >= minimum) continue;
            // Fills the account up to about four times its minimum, in whole thousands: a balance
            // of -3000 with a minimum of 20000 asks for 83000. The margin avoids a new transfer
            // every day.
            const double amount = std::ceil((minimum * 4 - low.balance) / 1000) * 1000;
            int source = paymentAccount(static_cast<int>(c));
            bool group = false;
            // The company's own richest account will not do if it is the one in need, or if paying
            // would take it below the floor.
            if (source == a ||
                bankAccounts_[static_cast<std::size_t>(source)].balance < amount + floor) {
                group = true;
                for (std::size_t other = 0; other < companies_.size(); ++other) {
                    if (other == c) continue;
                    const int rich = paymentAccount(static_cast<int>(other));
                    if (bankAccounts_[static_cast<std::size_t>(rich)].balance >
                        bankAccounts_[static_cast<std::size_t>(source)].balance)
                        source = rich;
                }
            }
            // Checked again because the search may have found no better source. If nobody can pay
            // and stay above the floor, the account is left as it is until the next call.
            if (source == a ||
                bankAccounts_[static_cast<std::size_t>(source)].balance < amount + floor)
                continue;
            const char* text =
                group ? "TRANSFERÊNCIA ENTRE EMPRESAS DO GRUPO" : "TRANSFERÊNCIA ENTRE CONTAS";
            // Debit and credit have the same amount and neither goes to addResult, so a transfer
            // changes neither the group's total balance nor its result.
            bankMovement(day, source, code::kDebit, code::kHistTransfer, amount, 'T', std::nullopt,
                         std::nullopt, text);
            bankMovement(day, a, code::kCredit, code::kHistTransfer, amount, 'T', std::nullopt,
                         std::nullopt, text);
        }
    }
}

// --- the calendar of finance ------------------------------------------------------------

void Generator::financeDay(Day day) {
    const double scale = options_.scale;
    sundryCredits(day);
    for (std::size_t c = 0; c < 3; ++c) {
        const double share = companies_[c].share;
        const int company = static_cast<int>(c);
        if (random_.chance(80 * scale * share / kBusinessDays))
            supplierAdvance(day, company, false, false);
        // The minimum of 1 keeps small demos from losing this kind: at scale 0.01 the yearly
        // figure would be 0.12, and it is raised to 1 before the company's share is applied.
        if (random_.chance(std::max(12 * scale, 1.0) * share / kBusinessDays))
            supplierAdvance(day, company, true, false);
        if (random_.chance(std::max(20 * scale, 1.0) * share / kBusinessDays))
            serviceAdvance(day, company);
    }
    // Imports are paid in advance in dollars a few times a year.
    if (random_.chance(std::max(3 * scale, 1.5) / kBusinessDays))
        supplierAdvance(day, 0, false, true);

    // Petty cash of the head office on Mondays.
    if ((day + 6) % 7 == 1) {
        const int pettyCash = bankAccountIndex_.at(9);
        const int accounts[] = {account::kOffice, account::kFuel, account::kMaintenance,
                                account::kTravel};
        const int objects[] = {code::kCostAdmin, code::kCostFleet, code::kCostLogistics,
                               code::kCostSales};
        // One index picks from both arrays, so their order must match: the fuel account goes with
        // the fleet cost object, and maintenance with logistics.
        const int k = static_cast<int>(random_.index(4));
        const double value = money(random_.uniform(40, 600) * fixedScale());
        bankMovement(day, pettyCash, code::kDebit, code::kHistSundry, value, 'M', accounts[k],
                     objects[k], "DESPESA PAGA PELO CAIXA");
        addResult(day, -value);
    }
}

// Issues the month's bills for each company, the bank fees, the sundry revenue and the petty cash
// refill. It reads the sales of earlier months, so those have to be complete before it is called.
void Generator::monthlyFinance(Day day, int month) {
    const int year = 2025;
    const double scale = options_.scale;
    for (std::size_t c = 0; c < companies_.size(); ++c) {
        const Company& company = companies_[c];
        const int ci = static_cast<int>(c);
        if (company.share > 0) {
            // Bills of the month before: the variable ones follow its sales, the fixed ones
            // the average month of the year so far.
            double soFar = 0;
            for (int m = 1; m < month; ++m)
                soFar += company.salesByMonth[static_cast<std::size_t>(m)];
            const double lastMonth = month > 1
                                         ? company.salesByMonth[static_cast<std::size_t>(month - 1)]
                                         : company.expectedMonthlySales;
            // In April, with sales of 100, 200 and 300 so far, the average is 200 and the last
            // month 300. January has nothing before it and uses the expected sales for both, which
            // also avoids dividing by zero.
            const double average = month > 1 ? soFar / (month - 1) : company.expectedMonthlySales;
            for (const ExpenseDef& e : expenses()) {
                const double base = e.onLastMonthSales ? lastMonth : average;
                // With a base of 1,000,000 and a share of 0.06 the bill lies between 54,000 and
                // 66,000. Anything below 1 is skipped, which happens at very small scales.
                const double value = money(base * e.share * random_.uniform(0.9, 1.1));
                if (value < 1) continue;
                Payable t;
                t.company = ci;
                t.supplier = pickServiceSupplier(e.supplier);
                t.origin = 'D';
                t.value = value;
                t.issue = day;
                t.due = nextBusinessDay(clampDay(e.dueDay, year, month));
                char number[32];
                std::snprintf(number, sizeof number, "%d-%02d/%d", e.account, month, year);
                t.number = number;
                double left = value;
                for (std::size_t i = 0; i < e.split.size(); ++i) {
                    // The last cost object takes the remainder, so the parts add up to the title:
                    // 100.01 split 0.3, 0.35 and 0.35 gives 30.00, 35.00 and 35.01.
                    const double part =
                        i + 1 == e.split.size() ? money(left) : money(value * e.split[i].second);
                    left -= part;
                    t.allocations.push_back({e.account, e.split[i].first, part});
                }
                // The bill does not touch the result here; payment() books it through the
                // allocations when the money leaves. Adding it here too would count it twice.
                schedulePayment(newPayable(t));
            }
        } else {
            // The holding pays its accountants and its systems.
            const std::pair<int, double> fees[] = {{326, 3500 * scale}, {327, 800 * scale}};
            // Taken when a company's share is zero: it has no sales to measure bills by, so its
            // fees are fixed amounts times the scale, with a swing of 5%.
            for (const auto& [accountCode, amount] : fees) {
                Payable t;
                t.company = ci;
                t.supplier = pickServiceSupplier(accountCode == 326 ? "HONORARIOS" : "SOFTWARE");
                t.origin = 'D';
                t.value = money(amount * random_.uniform(0.95, 1.05));
                t.issue = day;
                t.due = nextBusinessDay(clampDay(10, year, month));
                t.number = std::to_string(accountCode) + "-" + std::to_string(month) + "/2025";
                t.allocations.push_back({accountCode, code::kCostBoard, t.value});
                schedulePayment(newPayable(t));
            }
        }
        // Bank fees on every working account.
        for (int a : company.bankAccounts) {
            // The petty cash is not a working bank account, so it pays no fees.
            if (bankAccounts_[static_cast<std::size_t>(a)].sequencial == 9) continue;
            const double fee = money(random_.uniform(80, 650) * fixedScale());
            bankMovement(day, a, code::kDebit, code::kHistBankFees, fee, 'M', std::nullopt,
                         code::kCostFinance, "TARIFAS DO MÊS ANTERIOR");
            // Fees have no title behind them, so the result is adjusted next to the movement, and
            // the same goes for the tax below.
            addResult(day, -fee);
            if (random_.chance(0.3)) {
                const double iof = money(random_.uniform(5, 120) * fixedScale());
                bankMovement(day, a, code::kDebit, code::kHistIof, iof, 'M', std::nullopt,
                             code::kCostFinance, "IOF SOBRE SALDO DEVEDOR");
                addResult(day, -iof);
            }
        }
    }

    // Other revenue: the head office lets part of a shed, sells scrap every quarter, and the
    // hardware company recovers freight it paid for clients.
    auto sundry = [&](int c, int accountCode, double value, int client, const char* prefix) {
        // Creates one revenue title. Unlike the bills, it counts in the result on the day of
        // issue; receipt() later adds only a late charge, so the value is not counted twice.
        Receivable r;
        r.company = c;
        r.client = client;
        r.origin = 'D';
        r.value = money(value);
        r.issue = day;
        r.due = nextBusinessDay(day + 40);
        r.account = accountCode;
        r.kind = code::kReceipt;
        r.collection = code::kBoleto;
        const Id index = newReceivable(r);
        receivables_[static_cast<std::size_t>(index)].number =
            titleNumber(prefix, receivables_[static_cast<std::size_t>(index)].sequencial, month);
        scheduleCollection(index);
        addResult(day, r.value);
    };
    // Uses the client at position 16, so clients_ must hold at least 17 entries.
    sundry(0, account::kRent, 14500 * scale, clients_[16], "AL");
    sundry(1, account::kRecoveredCosts, random_.uniform(1000, 4000) * scale,
           clients_[clientPicker_.pick(random_)], "RD");
    if (month % 3 == 0) {
        sundry(0, account::kScrap, random_.uniform(5000, 25000) * scale,
               clients_[clientPicker_.pick(random_)], "SC");
    }

    // The petty cash is refilled from the head office's account.
    const int pettyCash = bankAccountIndex_.at(9);
    // Debit and credit use the same rounded value, so the refill only moves money and does not
    // touch the result.
    const double refill = money(2500 * fixedScale());
    bankMovement(day, bankAccountIndex_.at(1), code::kDebit, code::kHistTransfer, refill, 'T',
                 std::nullopt, std::nullopt, "SUPRIMENTO DE CAIXA");
    bankMovement(day, pettyCash, code::kCredit, code::kHistTransfer, refill, 'T', std::nullopt,
                 std::nullopt, "SUPRIMENTO DE CAIXA");
}

void Generator::monthEnd(Day day, int month) {
    // Interest on what each company kept in the bank during the month.
    for (std::size_t c = 0; c < companies_.size(); ++c) {
        // The rate applies to the balance at the moment of the call, on the company's richest
        // account only: 100,000 yields 750. Under 10,000 there is no interest.
        const int rich = paymentAccount(static_cast<int>(c));
        const double balance = bankAccounts_[static_cast<std::size_t>(rich)].balance;
        if (balance < 10000) continue;
        const double income = money(balance * 0.0075);
        bankMovement(day, rich, code::kCredit, code::kHistInvestment, income, 'M', std::nullopt,
                     code::kCostFinance, "RENDIMENTO CDB - APLICAÇÃO AUTOMÁTICA");
        addResult(day, income);
    }
    // The month's result goes to the result account of the period.
    const double result = money(monthResult_[static_cast<std::size_t>(month)]);
    char text[64];
    std::snprintf(text, sizeof text, "RESULTADO APURADO - %02d/2025", month);
    // A loss is written as a debit of its absolute value, because movements carry the sign in
    // their kind. This entry only records the result, so it is not passed to addResult.
    bankMovement(day, bankAccountIndex_.at(fixed::kResultAccount76),
                 result >= 0 ? code::kCredit : code::kDebit, code::kHistResult, std::abs(result),
                 'M', std::nullopt, std::nullopt, text);
}

void Generator::writeLoans() {
    TableWriter contract(db_, "orvex_fin.contrato",
                         {"sequencial_contrato", "codigo_empresa", "codigo_tipo_contrato",
                          "numero_contrato", "descricao", "data_contrato", "valor"});
    const double scale = options_.scale;
    // company is the code, starting at 1, not the index. A contractType of 0 means no contract row
    // is written, and granted turns the instalments into receivables, which need no lender.
    struct LoanDef {
        int company;  // code
        int account;
        int contractType;
        const char* number;
        const char* description;
        Day signedOn;
        double principal;
        int instalments;
        Day firstDue;
        double monthlyRate;
        const char* lender;
        bool granted;
        char origin;
    };
    const LoanDef loans[] = {
        {1, account::kWorkingCapital, 2, "CG-2024/0715", "CAPITAL DE GIRO - BANCO HORIZONTE",
         dayOf(2024, 7, 15), 1'200'000, 24, dayOf(2024, 8, 15), 0.0145, "BANCO", false, 'T'},
        {1, account::kFiname, 2, "FN-2023/0310", "FINAME - PONTE ROLANTE E EMPILHADEIRAS",
         dayOf(2023, 3, 10), 800'000, 60, dayOf(2023, 4, 10), 0.0095, "BANCO", false, 'T'},
        {1, account::kLeasing, 3, "LS-2024/0520", "LEASING - SERRA FITA AUTOMÁTICA",
         dayOf(2024, 5, 20), 180'000, 36, dayOf(2024, 6, 20), 0.0120, "LEASING", false, 'T'},
        {2, account::kVehicleFinancing, 2, "VE-2024/0220", "FINANCIAMENTO DE 3 CAMINHÕES",
         dayOf(2024, 2, 20), 420'000, 36, dayOf(2024, 3, 20), 0.0130, "BANCO", false, 'T'},
        {3, account::kAffiliateLoans, 2, "MU-2024/0901", "MÚTUO COM SERRA AZUL PARTICIPAÇÕES",
         dayOf(2024, 9, 2), 500'000, 1, dayOf(2026, 8, 31), 0.0080, "LIGADA", false, 'T'},
        {1, account::kFederalTaxPlan, 0, "PF-2024/0328", "PARCELAMENTO DE TRIBUTOS FEDERAIS",
         dayOf(2024, 3, 28), 510'000, 60, dayOf(2024, 4, 30), 0.0, "TRIBUTOS", false, 'D'},
        {2, account::kStateTaxPlan, 0, "PI-2024/0902", "PARCELAMENTO DE ICMS", dayOf(2024, 9, 2),
         126'000, 30, dayOf(2024, 9, 20), 0.0, "TRIBUTOS", false, 'D'},
        {4, account::kLoansGranted, 1, "MU-2024/0901", "MÚTUO CONCEDIDO A SERRA AZUL ELÉTRICA",
         dayOf(2024, 9, 2), 500'000, 1, dayOf(2026, 8, 31), 0.0080, nullptr, true, 'T'},
        {1, account::kLoansGranted, 1, "MU-2024/1105", "MÚTUO CONCEDIDO - TRANSPORTADORA LIGADA",
         dayOf(2024, 11, 5), 240'000, 12, dayOf(2025, 1, 31), 0.0060, nullptr, true, 'T'},
    };
    Id sequencial = 1;
    for (const LoanDef& loan : loans) {
        const double principal = money(loan.principal * scale);
        const int c = loan.company - 1;
        std::optional<Id> contractId;
        if (loan.contractType) {
            contractId = sequencial++;
            contract.row(*contractId, loan.company, loan.contractType, loan.number,
                         loan.description, static_cast<double>(loan.signedOn), principal);
        }
        // Constant amortisation; the months already paid before 2025 are not in the demo.
        const double amortisation = money(principal / loan.instalments);
        double outstanding = principal;
        const QDate first = dateOf(loan.firstDue);
        for (int i = 0; i < loan.instalments; ++i) {
            // The last instalment clears what rounding left: 800,000 in 60 parts is 13,333.33
            // each, and the last one 13,333.53.
            const double capital = i + 1 == loan.instalments ? money(outstanding) : amortisation;
            // A loan with a single instalment owes interest for its whole term. From 2 September
            // 2024 to 31 August 2026 is 728 days; divided by 30.4 and rounded that makes 24
            // months, so 500,000 at 0.008 gives 96,000.
            const double interest = loan.instalments == 1
                                        ? money(outstanding * loan.monthlyRate *
                                                std::round((loan.firstDue - loan.signedOn) / 30.4))
                                        : money(outstanding * loan.monthlyRate);
            outstanding = money(outstanding - capital);
            // Counted from the first due date and not from the previous one, so a short month does
            // not shift the rest: from 31 January the next dates are 28 February and 31 March.
            const QDate dueDate = first.addMonths(i);
            const Day due = nextBusinessDay(dayOf(dueDate.year(), dueDate.month(), dueDate.day()));
            // Skipped only after outstanding has been reduced, so the interest of the 2025
            // instalments starts from the right balance.
            if (due < kYearStart) continue;
            char number[48];
            std::snprintf(number, sizeof number, "%s-%02d/%02d", loan.number, i + 1,
                          loan.instalments);
            if (loan.granted) {
                Receivable r;
                r.company = c;
                r.origin = 'T';
                r.value = money(capital + interest);
                r.issue = loan.signedOn;
                r.due = due;
                r.account = loan.account;
                r.kind = code::kContract;
                r.collection = code::kDeposit;
                r.contract = contractId;
                r.number = number;
                scheduleCollection(newReceivable(r));
                // Only the capital was an asset when the year began, as the interest is still to
                // be earned. For money owed, the other branch subtracts the capital in the same
                // way.
                openingEquity_ += capital;
            } else {
                Payable t;
                t.company = c;
                t.supplier = pickServiceSupplier(loan.lender);
                t.origin = loan.origin;
                t.value = money(capital + interest);
                t.issue = loan.signedOn;
                t.due = due;
                t.contract = contractId;
                t.number = number;
                // Capital and interest are allocated separately, so payment() can tell the
                // repayment from the expense. Plans with a rate of 0 get no interest line.
                t.allocations.push_back({loan.account, code::kCostFinance, capital});
                if (interest > 0) {
                    t.allocations.push_back({account::kLoanInterest, code::kCostFinance, interest});
                }
                schedulePayment(newPayable(t));
                openingEquity_ -= capital;
            }
        }
    }

    // A debt of 2024 with a steel supplier, renegotiated in June into eight monthly titles.
    const int supplier = pickSupplier(2);
    const double debt = money(96'000 * options_.scale);
    const Day renegotiated = dayOf(2025, 6, 16);
    for (int i = 0; i < 8; ++i) {
        Payable t;
        // This is an index, so it means the second company, unlike the codes in the loan list
        // above.
        t.company = 1;
        t.supplier = supplier;
        t.origin = 'O';
        // The eighth title takes the rounding difference: a debt of 1000.01 gives seven titles of
        // 125.00 and one of 125.01.
        t.value = i == 7 ? money(debt - 7 * money(debt / 8)) : money(debt / 8);
        t.issue = renegotiated;
        // Moves past December without a special case: i = 0 gives July 2025, i = 5 December, and i
        // = 6 January 2026.
        t.due = nextBusinessDay(dayOf(2025 + (6 + i) / 12, (6 + i) % 12 + 1, 15));
        t.number = "RN-2025/0616-" + std::to_string(i + 1) + "/8";
        t.allocations.push_back({fixed::kSuppliersAccount, std::nullopt, t.value});
        schedulePayment(newPayable(t));
    }
    // The debt dates from before the year, so the whole of it lowers the opening equity although
    // its titles are issued in June.
    openingEquity_ -= debt;
}

void Generator::openingBalances() {
    // What the trading companies had to receive and to pay when the year began: November and
    // December 2024 business, without its invoices, settled in the first weeks of 2025.
    const Day from = dayOf(2024, 11, 18);
    const Day to = dayOf(2024, 12, 30);
    for (std::size_t c = 0; c < 3; ++c) {
        const Company& company = companies_[c];
        const double receivable = company.expectedMonthlySales * 1.2;
        // Sets the number of titles so that they average about 4200: expected sales of 1,000,000
        // give 1,200,000 to receive in 286 titles. At least one is made, however small the scale.
        const int titles = std::max(1, static_cast<int>(std::round(receivable / 4200)));
        for (int i = 0; i < titles; ++i) {
            Receivable r;
            r.company = static_cast<int>(c);
            r.client = clients_[clientPicker_.pick(random_)];
            r.origin = 'F';
            // Each value swings by 40% around the average, so the titles add up to the target only
            // roughly. The opening equity therefore sums the actual values.
            r.value = money(receivable / titles * random_.uniform(0.6, 1.4));
            r.issue = nextBusinessDay(
                from + static_cast<Day>(random_.index(static_cast<std::size_t>(to - from))));
            // Terms are 28, 42 or 56 days from the issue, moved to a business day.
            r.due = nextBusinessDay(r.issue + 28 + 14 * random_.between(0, 2));
            r.collection = random_.chance(0.85) ? code::kBoleto : code::kWallet;
            const Id index = newReceivable(r);
            receivables_[static_cast<std::size_t>(index)].number =
                titleNumber("SA", receivables_[static_cast<std::size_t>(index)].sequencial, 1);
            scheduleCollection(index);
            openingEquity_ += r.value;
        }
        const double payable = company.expectedMonthlySales * 0.75;
        // Works like the receivables, with three quarters of a month's sales in bills of about
        // 6000: 750,000 makes 125 of them.
        const int bills = std::max(1, static_cast<int>(std::round(payable / 6000)));
        for (int i = 0; i < bills; ++i) {
            Payable t;
            t.company = static_cast<int>(c);
            const int family = 1 + static_cast<int>(random_.index(8));
            t.supplier = pickSupplier(family);
            // Origin M, with a supplier, puts these bills through the full mix of schedulePayment,
            // so a few stay unpaid.
            t.origin = 'M';
            t.value = money(payable / bills * random_.uniform(0.6, 1.4));
            t.issue = nextBusinessDay(
                from + static_cast<Day>(random_.index(static_cast<std::size_t>(to - from))));
            t.due = nextBusinessDay(t.issue + 28 + 14 * random_.between(0, 2));
            t.allocations.push_back({fixed::kSuppliersAccount, std::nullopt, t.value});
            const Id index = newPayable(t);
            payables_[static_cast<std::size_t>(index)].number =
                titleNumber("SA", payables_[static_cast<std::size_t>(index)].sequencial, 1);
            schedulePayment(index);
            openingEquity_ -= t.value;
        }
    }
}

// --- the end of the year --------------------------------------------------------------------

void Generator::finishTitles() {
    // Titles are written only now because events keep changing them through the year: closing
    // date, approval and linked entry invoice. This has to run after the last event, or those
    // changes would be missing from the rows.
    TableWriter receivable(
        db_, "orvex_fin.titulo_receber",
        {"sequencial_titulo_receber", "codigo_empresa", "numero_titulo", "codigo_cliente", "origem",
         "valor", "data_emissao", "data_vencimento", "data_baixa", "codigo_empenho",
         "id_especie_cobranca", "codigo_especie_titulo", "codigo_indice", "valor_fechamento_cambio",
         "sequencial_contrato"});
    // An open title has no closing date and gets a null. Positions in companies_ are turned into
    // company codes here.
    for (const Receivable& r : receivables_) {
        receivable.row(r.sequencial, companies_[static_cast<std::size_t>(r.company)].code, r.number,
                       r.client, std::string(1, r.origin), r.value, static_cast<double>(r.issue),
                       static_cast<double>(r.due),
                       r.closedOn ? std::optional<double>(*r.closedOn) : std::nullopt, r.account,
                       r.collection, r.kind, code::kReal, 0.0, r.contract);
    }
    TableWriter payable(
        db_, "orvex_fin.titulo_pagar",
        {"sequencial_titulo_pagar", "codigo_empresa", "numero_titulo", "codigo_fornecedor",
         "origem", "situacao_aprovacao", "valor", "data_emissao", "data_vencimento", "data_baixa",
         "codigo_indice", "valor_fechamento_cambio", "sequencial_nota_entrada",
         "sequencial_contrato"});
    TableWriter allocation(
        db_, "orvex_fin.custo_titulo_pagar",
        {"sequencial_titulo_pagar", "codigo_empenho", "codigo_objeto_custo", "valor"});
    // Each payable is followed by its allocations, which refer to it by sequencial.
    for (const Payable& p : payables_) {
        payable.row(p.sequencial, companies_[static_cast<std::size_t>(p.company)].code, p.number,
                    p.supplier, std::string(1, p.origin), std::string(1, p.approval), p.value,
                    static_cast<double>(p.issue), static_cast<double>(p.due),
                    p.closedOn ? std::optional<double>(*p.closedOn) : std::nullopt,
                    p.index.value_or(code::kReal), p.closingRate, p.entryInvoice, p.contract);
        for (const Allocation& a : p.allocations) {
            allocation.row(p.sequencial, a.account, a.costObject, a.value);
        }
    }
    TableWriter instalment(
        db_, "orvex_mat.vencimentos_nota",
        {"id_vencimentos_nota", "sequencial_nota_entrada", "sequencial_titulo_pagar",
         "id_adiantamento_fornecedor", "numero_parcela", "data_vencimento", "valor", "valor_pago"});
    for (const Instalment& i : instalments_) {
        // An instalment counts as paid in full unless its title is still open and no advance
        // covered it. Then it shows what was settled, up to its own value: 500 with 200 settled
        // gives 200.
        double paid = i.value;
        std::optional<Id> title;
        if (i.payable) {
            const Payable& p = payables_[static_cast<std::size_t>(*i.payable)];
            title = p.sequencial;
            if (!i.paidByAdvance && !p.closedOn) paid = std::min(i.value, p.settled);
        }
        instalment.row(i.id, i.entryInvoice, title, i.advanceRecord, i.number,
                       static_cast<double>(i.due), i.value, money(paid));
    }
    TableWriter credit(
        db_, "orvex_fin.credito_indefinido",
        {"id_credito_indefinido", "sequencial_movimento_bancario", "codigo_cliente", "tipo",
         "valor", "data_identificacao", "usuario_estorno", "data_estorno", "data_devolucao"});
    // The reversing user is filled in only together with a reversal date, so both columns are null
    // for other credits.
    for (const UndefinedCredit& c : credits_) {
        credit.row(c.id, c.movement, c.client, std::string(1, c.type), c.value,
                   c.identifiedOn ? std::optional<double>(*c.identifiedOn) : std::nullopt,
                   c.reversedOn ? std::optional<std::string>("FINANCEIRO") : std::nullopt,
                   c.reversedOn ? std::optional<double>(*c.reversedOn) : std::nullopt,
                   c.refundedOn ? std::optional<double>(*c.refundedOn) : std::nullopt);
    }
    TableWriter advance(db_, "orvex_fin.adiantamento_fornecedor",
                        {"id_adiantamento_fornecedor", "sequencial_titulo_pagar", "codigo_empresa",
                         "codigo_fornecedor", "data", "valor_adiantamento"});
    // Refused and unused advances are written too; the row holds only the amount and the title,
    // not what became of the advance.
    for (const SupplierAdvance& a : advances_) {
        advance.row(a.record, payables_[static_cast<std::size_t>(a.payable)].sequencial,
                    companies_[static_cast<std::size_t>(a.company)].code, a.supplier,
                    static_cast<double>(a.date), a.value);
    }
    TableWriter travel(db_, "orvex_ven.adiantamento_viagem",
                       {"id_adiantamento_fornecedor", "descricao"});
    for (Id record : travelAdvances_) travel.row(record, "VIAGEM DE VISITA A CLIENTES");
}

void Generator::writeResultAccounts() {
    // The result account of earlier years holds what the balance sheet showed on the eve of
    // 2025, so that assets less liabilities come out near the year's results.
    auto update = detail::prepare(db_,
                                  "UPDATE orvex_fin.conta_corrente SET saldo_inicial = ? WHERE "
                                  "sequencial_conta_corrente = ?");
    // openingEquity_ must be complete by now, which means after both writeLoans and
    // openingBalances have run. The row of this account must already exist, since an UPDATE that
    // matches nothing changes nothing.
    sqlite3_bind_double(update.get(), 1, money(openingEquity_));
    sqlite3_bind_int(update.get(), 2, fixed::kResultAccount66);
    detail::runToEnd(db_, update.get());
}

void Generator::addResult(Day day, double value) {
    // Days outside the year are dropped silently, so a payment or receipt that falls in 2026 does
    // not disturb any month.
    if (day < kYearStart || day > kYearEnd) return;
    // Indexed by the month number, 1 to 12, which is also how monthEnd reads it.
    monthResult_[static_cast<std::size_t>(dateOf(day).month())] += value;
}

}  // namespace orvex::suite::demo
