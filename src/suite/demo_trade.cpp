// The demo's trade: sales with their electronic invoices and receivable titles, purchases with
// their payable titles, sales and purchase returns, and the stock movements of all of them.
#include "suite/demo_generator.h"
#include "suite/demo_writers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orvex::suite::demo {

namespace {

// Yearly volumes for the whole group. sellDay and buyDay multiply them by options_.scale and a
// company's share and divide by kBusinessDays to get a daily mean. With scale 1 and a share of
// 0.5, sales average 12000 * 0.5 / 249, about 24 invoices a day.
constexpr double kExitInvoicesPerYear = 12000;
constexpr double kEntryInvoicesPerYear =
    5600;  // attempts: a warehouse with nothing to order skips one
constexpr double kConsumptionInvoicesPerYear = 150;
constexpr double kBusinessDays = 249;
// Median and spread of the amount makeSale aims at for one sale line, before it is turned into
// whole pieces.
constexpr double kLineMedian = 800;
constexpr double kLineSigma = 0.9;

// Weight rounded to three decimals. Invoice items, stock rows and the cost book all take it from
// here, so the same number of pieces weighs the same in each of them.
double weightOf(double pieces, const Material& m) {
    return std::round(pieces * m.pieceWeight * 1000) / 1000;
}

std::string amountText(double value) {
    // Amounts typed in a complement field, with the decimal comma of the users.
    char buffer[32];
    // Two decimals and no thousands separator, so the only point to replace is the decimal one:
    // 1234.5 becomes "1234,50".
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// The 44-digit access key of an electronic invoice, with its modulo-11 check digit.
std::string accessKey(const std::string& cnpjDigits, Day day, int number, Id seed) {
    // Year and month come from the issue day, so the key must be built with the same day that goes
    // into the invoice row.
    const QDate date = dateOf(day);
    char buffer[64];
    // This gives 43 digits when cnpjDigits has 14: 2 + 2 + 2 + 14 + 5 + 9 + 1 + 8. Number and code
    // are zero-padded to keep the length fixed, and the modulo holds the code derived from the
    // seed to eight digits.
    std::snprintf(buffer, sizeof buffer, "35%02d%02d%s55001%09d1%08lld", date.year() % 100,
                  date.month(), cnpjDigits.c_str(), number,
                  static_cast<long long>((seed * 7919) % 100000000));
    std::string key = buffer;
    int sum = 0, weight = 2;
    // The weights run 2 to 9 from the rightmost digit and then start again at 2, so the walk has
    // to go backwards over the finished 43 digits.
    for (auto it = key.rbegin(); it != key.rend(); ++it) {
        sum += (*it - '0') * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    const int rest = sum % 11;
    // 11 minus the remainder would give 11 or 10 for remainders 0 and 1, which do not fit one
    // digit, so both become 0. A remainder of 4 gives 7.
    key += static_cast<char>('0' + (rest < 2 ? 0 : 11 - rest));
    return key;
}

// startSalesReturn draws one of these for the return report. The index range comes from std::size,
// so entries can be added or removed freely.
const char* const kReturnReasons[] = {
    "MATERIAL COM AVARIA NO TRANSPORTE", "MEDIDA DIVERGENTE DO PEDIDO",
    "PEDIDO FATURADO EM DUPLICIDADE",    "CLIENTE DESISTIU DA COMPRA",
    "MATERIAL FORA DA ESPECIFICAÇÃO",    "ERRO DE DIGITAÇÃO NO PEDIDO",
};

}  // namespace

// Gives code outside this file the same amount format, since amountText is local to it.
std::string amountComplement(double value) {
    return amountText(value);
}

// Average cost per kg over the whole company, not per warehouse: a book with value 5000 and weight
// 1000 gives 5.00. With no weight booked yet it falls back to the material's list cost, which also
// avoids dividing by zero.
double Generator::averageCost(int material, int company) const {
    const CostBook& book =
        costs_[static_cast<std::size_t>(company)][static_cast<std::size_t>(material)];
    return book.weight > 0 ? book.value / book.weight
                           : materials_[static_cast<std::size_t>(material)].costKg;
}

double Generator::purchaseCostKg(const Material& m, Day day) {
    // Prices creep up about 0.4% a month; each invoice is a little above or below.
    const double months = (day - kYearStart) / 30.4;
    return m.costKg * (1.0 + 0.004 * months) * random_.uniform(0.96, 1.04);
}

// Puts a slot in its warehouse's reorder queue once its pieces are at or below the reorder point.
// The queued flag keeps a slot from entering twice while it waits; makePurchase clears it when it
// takes the slot out.
void Generator::queueIfLow(int slot) {
    StockSlot& s = slots_[static_cast<std::size_t>(slot)];
    if (!s.queued && s.pieces <= s.reorder) {
        s.queued = true;
        warehouses_[static_cast<std::size_t>(s.warehouse)].reorderQueue.push_back(slot);
    }
}

// The one place in this file where goods change the stock. It writes the stock row and updates the
// slot in the same step, so the rows and the running balance agree. Pieces and value are passed as
// positive numbers and the type gives the direction: 'E' adds, anything else subtracts. A document
// of 0 is written as null.
void Generator::stockMove(Day day, int slot, char type, double pieces, double value,
                          const char* origin, Id document) {
    StockSlot& s = slots_[static_cast<std::size_t>(slot)];
    const Material& m = materials_[static_cast<std::size_t>(s.material)];
    const Warehouse& wh = warehouses_[static_cast<std::size_t>(s.warehouse)];
    const int company = wh.company;
    const double weight = weightOf(pieces, m);
    w_->stock.row(companies_[static_cast<std::size_t>(company)].code, wh.code, m.code,
                  static_cast<double>(day), std::string(1, type), pieces, weight, value, origin,
                  document ? std::optional<Id>(document) : std::nullopt);
    // Entries feed the company's cost book with their value and weight, which moves the average
    // cost. Exits leave the book alone, so selling does not change the average. Only exits can
    // drop a slot to its reorder point, so only they check it.
    if (type == 'E') {
        s.pieces += pieces;
        CostBook& book =
            costs_[static_cast<std::size_t>(company)][static_cast<std::size_t>(s.material)];
        book.value += value;
        book.weight += weight;
    } else {
        s.pieces -= pieces;
        queueIfLow(slot);
    }
}

// One day of sales for each company with a share. The number of invoices is a Poisson draw around
// the daily mean, so it varies from day to day and can be zero.
void Generator::sellDay(Day day) {
    for (std::size_t c = 0; c < companies_.size(); ++c) {
        const Company& company = companies_[c];
        if (company.share <= 0) continue;
        const double mean = kExitInvoicesPerYear * options_.scale * company.share / kBusinessDays;
        const int count = random_.poisson(mean);
        for (int i = 0; i < count; ++i)
            makeSale(day, static_cast<int>(c), std::nullopt, std::nullopt);
        // Services billed without an invoice (cutting, bending): titles on their own.
        if (random_.chance(0.01 * mean)) {
            Receivable r;
            r.company = static_cast<int>(c);
            r.client = clients_[clientPicker_.pick(random_)];
            r.origin = 'F';
            r.value = money(random_.uniform(150, 2500));
            r.issue = day;
            r.due = nextBusinessDay(day + 28);
            r.account = account::kServiceClients;
            r.kind = code::kServiceBill;
            r.collection = code::kBoleto;
            const Id index = newReceivable(r);
            // The number is built from the title's sequencial, which is read back from the stored
            // title, so it can only be set after newReceivable.
            receivables_[static_cast<std::size_t>(index)].number =
                titleNumber("SV", receivables_[static_cast<std::size_t>(index)].sequencial, 1);
            scheduleCollection(index);
            // No goods leave stock for a service, so the full value counts as result with no cost
            // against it.
            addResult(day, r.value);
        }
    }
}

// Builds one sale from start to end: lines from stock, invoice rows, stock exits, receivable
// titles and their collection. forcedClient replaces the random client. advanceCredit is an index
// into credits_ and makes the sale consume money the client has already paid in.
void Generator::makeSale(Day day, int c, std::optional<int> forcedClient,
                         std::optional<Id> advanceCredit) {
    Company& company = companies_[static_cast<std::size_t>(c)];
    const int client = forcedClient ? *forcedClient : clients_[clientPicker_.pick(random_)];
    const std::vector<int>& own = company.warehouses;
    // The second warehouse, when the company has one, takes about 30% of the sales. The list must
    // not be empty, as own[0] is read without a check.
    const int w = own.size() > 1 && random_.chance(0.3) ? own[1] : own[0];
    Warehouse& wh = warehouses_[static_cast<std::size_t>(w)];
    if (wh.stocked.empty()) return;

    // Between 1 and 12 lines. Attempts stop at three times the wanted count, so a warehouse that
    // is nearly sold out gives a shorter invoice instead of an endless loop.
    const int wanted = std::min(12, 1 + random_.poisson(2.5));
    std::vector<SaleLine> lines;
    for (int attempt = 0; attempt < wanted * 3 && static_cast<int>(lines.size()) < wanted;
         ++attempt) {
        const int slot = wh.stocked[wh.picker.pick(random_)];
        const StockSlot& s = slots_[static_cast<std::size_t>(slot)];
        if (s.pieces < 1) continue;
        // A slot may appear only once. Each line is capped by the slot's stock on its own, and
        // stock moves later, so two lines on one slot could together sell more than is there.
        if (std::any_of(lines.begin(), lines.end(),
                        [&](const SaleLine& l) { return l.slot == slot; }))
            continue;
        const Material& m = materials_[static_cast<std::size_t>(s.material)];
        const double priceKg = averageCost(s.material, c) * m.markup * random_.uniform(0.95, 1.06);
        const double piecePrice = priceKg * m.pieceWeight;
        // The target amount is turned into whole pieces, at least one. An amount of 800 at 300 a
        // piece is 2.67, so 3 pieces are wanted; the stock on hand caps it below.
        const double want =
            std::max(1.0, std::round(random_.lognormal(kLineMedian, kLineSigma) / piecePrice));
        lines.push_back({slot, std::min(want, s.pieces), std::round(priceKg * 10000) / 10000});
    }
    // Leaving before the counters advance means a sale without lines uses up no invoice id or
    // number.
    if (lines.empty()) return;

    // About 1% of sales are cancelled. They keep their number and all their invoice rows, but the
    // function ends before stock, result and titles. A sale against an advance is never cancelled,
    // as it has to use the credit.
    const bool cancelled = !advanceCredit && random_.chance(0.01);
    const Id invoice = nextExitInvoice_++;
    const int number = company.nextExitNumber++;
    double total = 0;
    std::vector<double> totals;
    for (const SaleLine& line : lines) {
        const StockSlot& s = slots_[static_cast<std::size_t>(line.slot)];
        // Each item is rounded first and the total is the sum of the rounded items, so the header
        // equals its lines. The item totals are kept for the item rows, which are written after
        // the header.
        const double item = money(
            weightOf(line.pieces, materials_[static_cast<std::size_t>(s.material)]) * line.priceKg);
        totals.push_back(item);
        total += item;
    }
    total = money(total);
    w_->exitInvoice.row(invoice, number, "1", company.code, client, null, cancelled ? "C" : "I",
                        static_cast<double>(day), total);
    w_->eInvoice.row(invoice, invoice, company.code, number, "1",
                     accessKey(company.cnpjDigits, day, number, invoice), static_cast<double>(day),
                     total);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const StockSlot& s = slots_[static_cast<std::size_t>(lines[i].slot)];
        const Material& m = materials_[static_cast<std::size_t>(s.material)];
        w_->eInvoiceItem.row(invoice, m.code, weightOf(lines[i].pieces, m), lines[i].pieces,
                             lines[i].priceKg, totals[i]);
    }
    if (cancelled) return;

    // Goods leave at average cost, while the invoice bills the selling price. The difference goes
    // to the day's result: a total of 1000 with a cost of 700 adds 300.
    double cost = 0;
    for (const SaleLine& line : lines) {
        const StockSlot& s = slots_[static_cast<std::size_t>(line.slot)];
        const Material& m = materials_[static_cast<std::size_t>(s.material)];
        const double value = money(weightOf(line.pieces, m) * averageCost(s.material, c));
        cost += value;
        stockMove(day, line.slot, 'S', line.pieces, value, "NS", invoice);
    }
    // Indexed by calendar month from 1 to 12, so the array needs a place for index 12.
    company.salesByMonth[static_cast<std::size_t>(dateOf(day).month())] += total;
    addResult(day, total - cost);

    // Payment terms: cash, 28 days, or two to three instalments every fortnight after 28 days.
    int parts = 1;
    int firstDays = 28;
    int collection = code::kBoleto;
    // A sale against an advance gets a single title due at once, which the credit can then settle
    // directly.
    if (advanceCredit) {
        firstDays = 0;
        collection = code::kDeposit;
    } else {
        // Shares of the terms: 15% cash, 30% one title, 25% two and 30% three. Cash sales keep the
        // deposit; the rest draw again for boleto (78%), wallet (10%) or cheque (12%).
        const double u = random_.unit();
        if (u < 0.15) {
            firstDays = 0;
            collection = code::kDeposit;
        } else if (u < 0.45) {
            parts = 1;
        } else if (u < 0.70) {
            parts = 2;
        } else {
            parts = 3;
        }
        if (firstDays > 0) {
            const double k = random_.unit();
            collection = k < 0.78 ? code::kBoleto : k < 0.88 ? code::kWallet : code::kCheque;
        }
    }
    std::vector<Id> titles;
    // The last title takes what rounding leaves over, so the titles add up to the invoice: 100.00
    // in three parts gives 33.33, 33.33 and 33.34.
    const double share = money(total / parts);
    for (int p = 0; p < parts; ++p) {
        Receivable r;
        r.company = c;
        r.client = client;
        r.origin = 'F';
        r.value = p + 1 == parts ? money(total - share * (parts - 1)) : share;
        r.issue = day;
        // Three instalments fall 28, 42 and 56 days after issue, each moved by nextBusinessDay.
        // For cash, firstDays is 0 and the title is due from the sale day itself.
        r.due = nextBusinessDay(day + firstDays + 14 * p);
        r.collection = collection;
        r.exitInvoice = invoice;
        char numberText[32];
        // Invoice 1234 in three parts gives 001234-1/3, 001234-2/3 and 001234-3/3.
        std::snprintf(numberText, sizeof numberText, "%06d-%d/%d", number, p + 1, parts);
        r.number = numberText;
        const Id index = newReceivable(r);
        w_->relation.row(receivables_[static_cast<std::size_t>(index)].sequencial, invoice);
        titles.push_back(index);
    }

    if (advanceCredit) {
        UndefinedCredit& credit = credits_[static_cast<std::size_t>(*advanceCredit)];
        Receivable& r = receivables_[static_cast<std::size_t>(titles.front())];
        // The smaller of the title and the unused credit is settled, so neither is overdrawn. A
        // title of 900 against a credit of 1000 uses 900 and leaves 100 for a later sale.
        const double amount = money(std::min(r.open(), credit.value - credit.used));
        if (amount > 0) {
            // The receipt is tied to the bank movement that brought the advance in, and the
            // identified row links the credit to that receipt.
            const Id receiptId =
                receipt(day, titles.front(), credit.movement, amount, 0, 0, code::kSettlement);
            w_->identified.row(credit.id, receiptId);
            credit.used = money(credit.used + amount);
            // The credit counts as identified only when less than half a cent is left; the
            // tolerance absorbs floating-point residue.
            if (credit.value - credit.used < 0.005) credit.identifiedOn = day;
        }
        // When the credit does not cover the title, the rest is collected like a normal sale:
        // boleto, due in 28 days.
        if (r.open() > 0.004) {
            r.due = nextBusinessDay(day + 28);
            r.collection = code::kBoleto;
            scheduleCollection(titles.front());
        }
    } else {
        for (Id t : titles) scheduleCollection(t);
    }

    // About 2% of the completed sales are kept for a return 3 to 25 days later. The record copies
    // the lines and title indexes because the return needs the original pieces and prices, and the
    // event refers to it by its position in saleRecords_.
    if (random_.chance(0.02)) {
        SaleRecord record;
        record.exitInvoice = invoice;
        record.company = c;
        record.client = client;
        record.number = number;
        record.lines = lines;
        record.receivables = titles;
        saleRecords_.push_back(record);
        schedule(day + random_.between(3, 25),
                 {EventKind::SalesReturnStart, static_cast<Id>(saleRecords_.size() - 1)});
    }
}

// One day of purchases for each company with a share: a Poisson number of attempts at ordering
// goods, and at most one invoice for consumables.
void Generator::buyDay(Day day) {
    for (std::size_t c = 0; c < companies_.size(); ++c) {
        const Company& company = companies_[c];
        if (company.share <= 0) continue;
        const int count =
            random_.poisson(kEntryInvoicesPerYear * options_.scale * company.share / kBusinessDays);
        for (int i = 0; i < count; ++i) makePurchase(day, static_cast<int>(c));
        if (random_.chance(kConsumptionInvoicesPerYear * options_.scale * company.share /
                           kBusinessDays)) {
            makeConsumptionPurchase(day, static_cast<int>(c));
        }
    }
}

// Orders goods for one warehouse, takes them into stock at full cost and bills them in payable
// titles, using a supplier advance where one fits. Items go first because their sum gives the
// header total, which the advance and the titles then divide.
void Generator::makePurchase(Day day, int c) {
    Company& company = companies_[static_cast<std::size_t>(c)];
    // The warehouse waiting longest for goods.
    int w = company.warehouses.front();
    // Picks the longest reorder queue. The strict comparison keeps the earlier warehouse on a tie.
    for (int candidate : company.warehouses) {
        if (warehouses_[static_cast<std::size_t>(candidate)].reorderQueue.size() >
            warehouses_[static_cast<std::size_t>(w)].reorderQueue.size())
            w = candidate;
    }
    Warehouse& wh = warehouses_[static_cast<std::size_t>(w)];
    std::vector<int> items;
    // A long list of materials waiting makes a bigger order.
    const std::size_t waiting = wh.reorderQueue.size();
    // At least a third of the queue, rounded up, or a random 1 to 6 if that is more, and never
    // above 30. With 20 waiting the third is 7; with 100 it is 34, cut to 30.
    const int wanted =
        std::min(30, std::max(random_.between(1, 6), static_cast<int>(waiting + 2) / 3));
    // Only what fell below its minimum is ordered.
    if (wh.reorderQueue.empty()) return;
    const std::size_t take =
        std::min<std::size_t>(static_cast<std::size_t>(wanted), wh.reorderQueue.size());
    // Slots are taken from the front, so those that ran low first are ordered first. They are
    // copied before the erase, as the loop below still needs them.
    items.assign(wh.reorderQueue.begin(), wh.reorderQueue.begin() + static_cast<long>(take));
    wh.reorderQueue.erase(wh.reorderQueue.begin(),
                          wh.reorderQueue.begin() + static_cast<long>(take));

    // A supplier with an advance waiting for its goods is served first.
    int supplier = 0;
    // -1: no advance (a plain optional trips a false maybe-uninitialized warning in GCC 12).
    Id advance = -1;
    auto& openAdvances = openAdvancesByCompany_[static_cast<std::size_t>(c)];
    // The oldest open advance is taken in 60% of the cases and leaves the list at once, so a later
    // purchase cannot pick it again. Its supplier then supplies this invoice; otherwise the family
    // of the first item decides.
    if (!openAdvances.empty() && random_.chance(0.6)) {
        advance = openAdvances.front();
        openAdvances.erase(openAdvances.begin());
        supplier = advances_[static_cast<std::size_t>(advance)].supplier;
    } else {
        const int family = materials_[static_cast<std::size_t>(
                                          slots_[static_cast<std::size_t>(items.front())].material)]
                               .family;
        supplier = pickSupplier(family);
    }

    const Id invoice = nextEntryInvoice_++;
    nextEntryNumber_ += random_.between(1, 40);
    // The supplier issues the invoice 1 to 5 days before the goods arrive. Titles count from the
    // issue date, while stock moves on the arrival day.
    const Day issued = day - random_.between(1, 5);
    // Drawn once per invoice: 30% carry freight of 1.5 to 3% and 20% a discount of 1 to 3%. Every
    // line then uses the same rates.
    const double freight = random_.chance(0.3) ? random_.uniform(0.015, 0.03) : 0.0;
    const double discount = random_.chance(0.2) ? random_.uniform(0.01, 0.03) : 0.0;
    double total = 0;
    PurchaseRecord record;
    for (int slot : items) {
        StockSlot& s = slots_[static_cast<std::size_t>(slot)];
        // The slot has left the queue, so the flag is cleared; otherwise it could never be queued
        // again.
        s.queued = false;
        const Material& m = materials_[static_cast<std::size_t>(s.material)];
        // Refills up to the target: with a target of 50 and 12 in stock, 38 are bought. At least
        // one piece is ordered even if stock has already reached the target.
        const double pieces = std::max(1.0, s.target - s.pieces);
        const double weight = weightOf(pieces, m);
        const double merchandise = money(weight * purchaseCostKg(m, day));
        const double ipi = money(merchandise * m.ipiRate);
        const double st = money(merchandise * m.stRate);
        const double freightValue = money(merchandise * freight);
        const double discountValue = money(merchandise * discount);
        // Taxes and freight raise the cost of the goods and the discount lowers it. Merchandise of
        // 1000 with 50 of IPI, 20 of freight and 10 of discount enters stock at 1060, and that
        // value feeds the average cost.
        const double itemTotal = money(merchandise + ipi + st + freightValue - discountValue);
        const std::string unit = m.purchaseUnit;
        // Only the billed quantity follows the purchase unit; the price was already worked out
        // from the weight. Tonnes are rounded to the whole kg, so 2345.678 kg is billed as 2.346.
        const double quantity = unit == "KG"    ? weight
                                : unit == "TON" ? std::round(weight) / 1000
                                                : pieces;
        w_->entryItem.row(invoice, m.code, quantity, unit, merchandise,
                          ipi > 0 ? std::optional<double>(ipi) : std::nullopt,
                          st > 0 ? std::optional<double>(st) : std::nullopt,
                          freightValue > 0 ? std::optional<double>(freightValue) : std::nullopt,
                          null,
                          discountValue > 0 ? std::optional<double>(discountValue) : std::nullopt);
        stockMove(day, slot, 'E', pieces, itemTotal, "NE", invoice);
        total += itemTotal;
        // The cost per piece includes taxes and freight; makePurchaseReturn bills the supplier at
        // this price.
        record.lines.push_back({slot, pieces, itemTotal / pieces});
    }
    total = money(total);
    w_->entryInvoice.row(invoice, company.code, supplier, null, code::kCatMerchandise,
                         nextEntryNumber_, "1", "F", static_cast<double>(issued),
                         static_cast<double>(day), total);

    double remaining = total;
    int instalmentNumber = 1;
    if (advance >= 0) {
        SupplierAdvance& adv = advances_[static_cast<std::size_t>(advance)];
        // The advance must leave at least a tenth of the total to bill: 9000 fits an invoice of
        // 10000, 9500 does not.
        if (adv.fate == SupplierAdvance::Fate::Invoice && adv.value <= 0.9 * total) {
            // The advance pays the first instalment; the advance title now bills this invoice.
            Instalment inst;
            // An instalment's id is its position plus one, so it has to be read before the
            // push_back.
            inst.id = static_cast<Id>(instalments_.size()) + 1;
            inst.entryInvoice = invoice;
            inst.payable = adv.payable;
            inst.advanceRecord = adv.record;
            inst.number = instalmentNumber++;
            inst.due = day;
            inst.value = adv.value;
            inst.paidByAdvance = true;
            instalments_.push_back(inst);
            payables_[static_cast<std::size_t>(adv.payable)].entryInvoice = invoice;
            adv.used = true;
            // Only the rest is split into new titles, because the title of the advance already
            // stands for the first instalment.
            remaining = money(total - adv.value);
        } else if (adv.fate == SupplierAdvance::Fate::Invoice) {
            // Too small an invoice for the advance: it waits for the next one.
            openAdvances.push_back(advance);
            advance = -1;
        }
    }

    const double u = random_.unit();
    // One title in 25% of cases, two in 35%, three in 30% and four in 10%.
    const int parts = u < 0.25 ? 1 : u < 0.6 ? 2 : u < 0.9 ? 3 : 4;
    const double share = money(remaining / parts);
    // Each title gets a matching instalment row. Instalment numbers go on after the advance, while
    // title numbers start at 1, so with an advance the title ending in /1 is instalment 2.
    for (int p = 0; p < parts; ++p) {
        Payable t;
        t.company = c;
        t.supplier = supplier;
        t.origin = 'M';
        t.value = p + 1 == parts ? money(remaining - share * (parts - 1)) : share;
        t.issue = issued;
        t.due = nextBusinessDay(issued + 28 + 14 * p);
        t.entryInvoice = invoice;
        char numberText[32];
        std::snprintf(numberText, sizeof numberText, "%d/%d", nextEntryNumber_, p + 1);
        t.number = numberText;
        t.allocations.push_back({fixed::kSuppliersAccount, std::nullopt, t.value});
        const Id index = newPayable(t);
        Instalment inst;
        inst.id = static_cast<Id>(instalments_.size()) + 1;
        inst.entryInvoice = invoice;
        inst.payable = index;
        inst.number = instalmentNumber++;
        inst.due = t.due;
        inst.value = t.value;
        instalments_.push_back(inst);
        record.payables.push_back(index);
        schedulePayment(index);
    }
    if (advance >= 0) {
        const SupplierAdvance& adv = advances_[static_cast<std::size_t>(advance)];
        if (adv.fate == SupplierAdvance::Fate::OtherTitle && !record.payables.empty()) {
            // Offset against the invoice's first title before it falls due.
            schedule(day + random_.between(3, 20),
                     {EventKind::AdvanceOffset, advance, 0, 0, record.payables.front()});
        }
    }
    // Buying only turns money into stock, so the day's result gets zero; the cost counts when
    // makeSale sells the goods.
    addResult(day, 0);

    // About 1.5% of purchases are kept for a return to the supplier 2 to 15 days later, by which
    // time part of the goods may be sold.
    if (random_.chance(0.015)) {
        record.entryInvoice = invoice;
        record.company = c;
        record.supplier = supplier;
        purchaseRecords_.push_back(record);
        schedule(day + random_.between(2, 15),
                 {EventKind::PurchaseReturn, static_cast<Id>(purchaseRecords_.size() - 1)});
    }
}

// Writes the items, the invoice and one payable title with one instalment, due 28 days after
// issue. It never calls stockMove, so the average costs stay as they are.
void Generator::makeConsumptionPurchase(Day day, int c) {
    // Office and warehouse consumables: an entry invoice with items, but no stock and no
    // merchandise account.
    const bool office = random_.chance(0.5);
    const int supplier = pickServiceSupplier(office ? "ESCRITORIO" : "MANUTENCAO");
    const Id invoice = nextEntryInvoice_++;
    nextEntryNumber_ += random_.between(1, 40);
    double total = 0;
    const int items = random_.between(1, 4);
    for (int i = 0; i < items; ++i) {
        const int material = consumptionMaterials_[random_.index(consumptionMaterials_.size())];
        const double quantity = random_.between(1, 20);
        const double value = money(quantity * random_.uniform(12, 180));
        w_->entryItem.row(invoice, material, quantity, "UN", value, null, null, null, null, null);
        total += value;
    }
    total = money(total);
    const Day issued = day - random_.between(0, 3);
    w_->entryInvoice.row(invoice, companies_[static_cast<std::size_t>(c)].code, supplier, null,
                         code::kCatConsumption, nextEntryNumber_, "1", "F",
                         static_cast<double>(issued), static_cast<double>(day), total);
    Payable t;
    t.company = c;
    t.supplier = supplier;
    t.origin = 'M';
    t.value = total;
    t.issue = issued;
    t.due = nextBusinessDay(issued + 28);
    t.entryInvoice = invoice;
    t.number = std::to_string(nextEntryNumber_) + "/1";
    // The same draw that chose the supplier's line of service chooses the account and cost code,
    // so the two match. The whole total goes to that one allocation.
    t.allocations.push_back({office ? account::kOffice : account::kMaintenance,
                             office ? code::kCostAdmin : code::kCostLogistics, total});
    const Id index = newPayable(t);
    Instalment inst;
    inst.id = static_cast<Id>(instalments_.size()) + 1;
    inst.entryInvoice = invoice;
    inst.payable = index;
    inst.due = t.due;
    inst.value = total;
    instalments_.push_back(inst);
    schedulePayment(index);
}

// First step of a sales return: the goods come back, the entry invoice and report are written and
// the margin is undone. How the client gets the money is drawn here but carried out later by
// settleSalesReturn.
void Generator::startSalesReturn(Day day, Id recordIndex) {
    SaleRecord& record = saleRecords_[static_cast<std::size_t>(recordIndex)];
    const int c = record.company;
    const Company& company = companies_[static_cast<std::size_t>(c)];
    const Id invoice = nextEntryInvoice_++;
    std::vector<std::pair<int, double>> back;  // slot, pieces
    double value = 0;
    const std::size_t count =
        std::min<std::size_t>(record.lines.size(), random_.chance(0.7) ? 1 : 2);
    for (std::size_t i = 0; i < count; ++i) {
        const SaleLine& line = record.lines[i];
        // Between 20% and all of the sold pieces, at least one. As a sold line has one piece or
        // more, no more can come back than went out.
        const double pieces = std::max(1.0, std::round(line.pieces * random_.uniform(0.2, 1.0)));
        const StockSlot& s = slots_[static_cast<std::size_t>(line.slot)];
        const Material& m = materials_[static_cast<std::size_t>(s.material)];
        // The client is credited at the price of the original sale, not at today's price.
        const double itemValue = money(weightOf(pieces, m) * line.priceKg);
        w_->entryItem.row(invoice, m.code, weightOf(pieces, m), "KG", itemValue, null, null, null,
                          null, null);
        back.emplace_back(line.slot, pieces);
        value += itemValue;
    }
    value = money(value);
    w_->entryInvoice.row(invoice, company.code, null, record.client, code::kCatSalesReturn,
                         random_.between(100, 99999), "1", "F", static_cast<double>(day - 1),
                         static_cast<double>(day), value);
    // The goods have two values: the credit at the selling price and the stock entry at average
    // cost. Stock must get the second, or the margin would end up in the cost book.
    double cost = 0;
    for (const auto& [slot, pieces] : back) {
        const StockSlot& s = slots_[static_cast<std::size_t>(slot)];
        // Goods come back at the average cost, which leaves the average as it was.
        const double v = money(weightOf(pieces, materials_[static_cast<std::size_t>(s.material)]) *
                               averageCost(s.material, c));
        cost += v;
        stockMove(day, slot, 'E', pieces, v, "DV", invoice);
    }
    const Id report = nextReport_++;
    w_->returnReport.row(report, invoice, record.client, company.code, static_cast<double>(day),
                         kReturnReasons[random_.index(std::size(kReturnReasons))]);
    // Takes back the margin of the returned goods: with a credit of 1000 and a cost of 700 the
    // result falls by 300.
    addResult(day, cost - value);

    SalesReturn ret;
    ret.entryInvoice = invoice;
    ret.report = report;
    ret.company = c;
    ret.client = record.client;
    ret.date = day;
    ret.value = value;
    ret.saleRecord = static_cast<int>(recordIndex);
    salesReturns_.push_back(ret);
    const double u = random_.unit();
    // Odds of the settlements: abatement 50%, offset 18%, bank refund 18%, payable refund 10% and
    // reversed abatement 4%. The mode travels in the event as an int.
    const ReturnSettlement mode = u < 0.50   ? ReturnSettlement::Abatement
                                  : u < 0.68 ? ReturnSettlement::Offset
                                  : u < 0.86 ? ReturnSettlement::BankRefund
                                  : u < 0.96 ? ReturnSettlement::PayableRefund
                                             : ReturnSettlement::ReversedAbatement;
    schedule(day + random_.between(1, 12),
             {EventKind::SettleSalesReturn, static_cast<Id>(salesReturns_.size() - 1),
              static_cast<int>(mode)});
}

// Second step of a sales return: gives the client the full value of the return in one of five
// ways. What abatement or offset cannot place on titles goes out through the bank, so the parts
// add up to ret.value.
void Generator::settleSalesReturn(Day day, Id returnIndex, ReturnSettlement mode) {
    const SalesReturn ret = salesReturns_[static_cast<std::size_t>(returnIndex)];
    const SaleRecord& record = saleRecords_[static_cast<std::size_t>(ret.saleRecord)];
    double remaining = ret.value;

    // Amounts under half a cent are dropped, so callers can pass whatever is left over without
    // checking for zero.
    auto bankRefund = [&](double amount) {
        if (amount < 0.005) return;
        char text[96];
        std::snprintf(text, sizeof text, "RESSARCIMENTO DEVOLUÇÃO NF %06d", record.number);
        bankMovement(day, paymentAccount(ret.company), code::kDebit, fixed::kReturnRefundHistory,
                     money(amount), 'M', std::nullopt, std::nullopt, text);
    };

    if (mode == ReturnSettlement::Abatement || mode == ReturnSettlement::ReversedAbatement) {
        // The return is taken off the invoice's titles still open, the last ones first.
        for (auto it = record.receivables.rbegin();
             it != record.receivables.rend() && remaining > 0.004; ++it) {
            Receivable& r = receivables_[static_cast<std::size_t>(*it)];
            if (r.closedOn || r.open() <= 1.0) continue;
            // Leaves 0.50 open so that an abatement alone never brings a title to zero. A return
            // of 250 against an open 100 takes 99.50 and carries 150.50 on to the previous title.
            const double amount = money(std::min(remaining, r.open() - 0.5));
            w_->instruction.row(r.sequencial, fixed::kInstructionReturnAbatement,
                                static_cast<double>(day), amountText(amount), ret.report);
            if (mode == ReturnSettlement::ReversedAbatement) {
                // Given on the wrong title and reversed the same day; refunded by the bank.
                w_->instruction.row(r.sequencial, fixed::kInstructionReversal,
                                    static_cast<double>(day), amountText(amount), ret.report);
                // Neither the title nor the remaining value changes, so the bank refund after the
                // loop pays the whole return.
                continue;
            }
            r.abated = money(r.abated + amount);
            remaining = money(remaining - amount);
        }
        bankRefund(remaining);
        return;
    }
    if (mode == ReturnSettlement::Offset) {
        // The credit note becomes a payable title offset against an open title of the client.
        Id target = -1;
        // Searches from the newest title backwards for an open sales or service title of the same
        // client and company. It gives up after some 400 titles to keep the search short, and then
        // the bank refunds the return.
        for (std::size_t i = 0; i < receivables_.size() && target < 0; ++i) {
            const Receivable& r = receivables_[receivables_.size() - 1 - i];
            if (r.company == ret.company && r.client == ret.client && !r.closedOn &&
                r.open() >= 1.0 && r.origin == 'F')
                target = static_cast<Id>(receivables_.size() - 1 - i);
            if (i > 400) break;
        }
        if (target < 0) {
            bankRefund(remaining);
            return;
        }
        Receivable& r = receivables_[static_cast<std::size_t>(target)];
        // Limited to what the title still owes; any excess of the return is refunded by the bank
        // at the end of the branch.
        const double amount = money(std::min(remaining, r.open()));
        Payable credit;
        credit.company = ret.company;
        credit.origin = 'D';
        credit.value = amount;
        credit.issue = day;
        credit.due = day;
        credit.number = "DEV-" + std::to_string(ret.report);
        const Id payable = newPayable(credit);
        // Both sides are written off on the same day for the same amount, so no money moves. The
        // shared transaction number ties the receivable and the return invoice to the write-off of
        // the credit note.
        const Id writeOff = payableWriteOff(day, payable, amount, code::kOffset);
        receivableWriteOff(day, target, amount, code::kOffset);
        const Id transaction = nextTransaction_++;
        w_->receivablePayable.row(transaction, ret.entryInvoice, r.sequencial);
        w_->payableDone.row(transaction, writeOff);
        bankRefund(remaining - amount);
        return;
    }
    // The refund becomes a payable title due in about ten days and is paid through the normal
    // payment schedule, so no bank movement is made here.
    if (mode == ReturnSettlement::PayableRefund) {
        Payable refund;
        refund.company = ret.company;
        refund.origin = 'D';
        refund.value = remaining;
        refund.issue = day;
        refund.due = nextBusinessDay(day + 10);
        refund.number = "RES-" + std::to_string(ret.report);
        const Id payable = newPayable(refund);
        Instalment inst;
        inst.id = static_cast<Id>(instalments_.size()) + 1;
        inst.entryInvoice = ret.entryInvoice;
        inst.payable = payable;
        inst.due = refund.due;
        inst.value = remaining;
        instalments_.push_back(inst);
        schedulePayment(payable);
        return;
    }
    // Only BankRefund gets this far; the other modes have returned.
    bankRefund(remaining);
}

// Sends part of a purchase back: exit invoice, stock exits, and then either a rebate on an open
// title of that purchase or a new receivable from the supplier, never both.
void Generator::makePurchaseReturn(Day day, Id recordIndex) {
    const PurchaseRecord& record = purchaseRecords_[static_cast<std::size_t>(recordIndex)];
    Company& company = companies_[static_cast<std::size_t>(record.company)];
    std::vector<std::pair<PurchaseLine, double>> back;
    for (const PurchaseLine& line : record.lines) {
        // At most two lines go back. Once one is chosen, each further line has a 60% chance of
        // ending the search.
        if (back.size() == 2 || (!back.empty() && random_.chance(0.6))) break;
        const StockSlot& s = slots_[static_cast<std::size_t>(line.slot)];
        // Between 10% and 50% of the bought pieces, at least one, but no more than the whole
        // pieces still in stock. A line that has since sold out is skipped, and if none is left
        // the function ends before using a number.
        const double pieces =
            std::min(std::floor(s.pieces),
                     std::max(1.0, std::round(line.pieces * random_.uniform(0.1, 0.5))));
        if (pieces >= 1) back.emplace_back(line, pieces);
    }
    if (back.empty()) return;
    const Id invoice = nextExitInvoice_++;
    const int number = company.nextExitNumber++;
    double value = 0;
    std::vector<double> totals;
    for (const auto& [line, pieces] : back) {
        // Billed at the cost per piece of the purchase, while the stock exit below uses the
        // current average cost.
        totals.push_back(money(pieces * line.costPerPiece));
        value += totals.back();
    }
    value = money(value);
    w_->exitInvoice.row(invoice, number, "1", company.code, null, record.supplier, "I",
                        static_cast<double>(day), value);
    w_->eInvoice.row(invoice, invoice, company.code, number, "1",
                     accessKey(company.cnpjDigits, day, number, invoice), static_cast<double>(day),
                     value);
    w_->purchaseReturn.row(invoice, record.entryInvoice);
    for (std::size_t i = 0; i < back.size(); ++i) {
        const auto& [line, pieces] = back[i];
        const StockSlot& s = slots_[static_cast<std::size_t>(line.slot)];
        const Material& m = materials_[static_cast<std::size_t>(s.material)];
        const double weight = weightOf(pieces, m);
        // The price per kg is worked back from the item total and the weight; a zero weight gives
        // 0.0 instead of a division by zero.
        w_->eInvoiceItem.row(invoice, m.code, weight, pieces,
                             weight > 0 ? std::round(totals[i] / weight * 10000) / 10000 : 0.0,
                             totals[i]);
        stockMove(day, line.slot, 'S', pieces,
                  money(weight * averageCost(s.material, record.company)), "DC", invoice);
    }

    // Taken off an open title of the purchase when there is one (mostly), else billed to the
    // supplier.
    for (Id p : random_.chance(0.7) ? record.payables : std::vector<Id>{}) {
        Payable& t = payables_[static_cast<std::size_t>(p)];
        // The title must keep at least 1.00 open after the rebate: a return of 300 needs 301 open.
        // The value is not split over several titles, so one of them has to hold all of it.
        if (!t.closedOn && t.open() >= value + 1.0) {
            const Id writeOff = payableWriteOff(day, p, value, code::kReturnRebate);
            w_->returnRebate.row(writeOff, invoice);
            return;
        }
    }
    Receivable r;
    r.company = record.company;
    r.origin = 'D';
    r.value = value;
    r.issue = day;
    // The supplier gets 30 to 60 days to pay, moved by nextBusinessDay.
    r.due = nextBusinessDay(day + random_.between(30, 60));
    r.account = account::kPurchaseReturns;
    r.kind = code::kReceipt;
    r.collection = code::kDeposit;
    r.exitInvoice = invoice;
    const Id index = newReceivable(r);
    // The title carries the number of the return invoice and is set on the stored title, since
    // newReceivable has already been given r.
    receivables_[static_cast<std::size_t>(index)].number = "DC-" + std::to_string(number);
    w_->relation.row(receivables_[static_cast<std::size_t>(index)].sequencial, invoice);
    scheduleCollection(index);
}

}  // namespace orvex::suite::demo
