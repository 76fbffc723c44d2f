#pragma once

#include "suite/demo_calendar.h"
#include "suite/demo_data.h"
#include "suite/demo_random.h"
#include "suite/demo_writer.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace orvex::suite::demo {

using Id = std::int64_t;

// Fixed identifiers the statements rely on.
namespace fixed {
inline constexpr int kSuppliersAccount = 57;
inline constexpr int kIgnoredAccount = 1074;
inline constexpr int kResultAccount66 = 66;
inline constexpr int kResultAccount76 = 76;
inline constexpr int kReturnRefundHistory = 453;
inline constexpr int kInstructionReturnAbatement = 12;
inline constexpr int kInstructionTradeAgreement = 36;
inline constexpr int kInstructionAbatement = 10;
inline constexpr int kInstructionReversal = 13;
inline constexpr int kOccurrenceAbatement = 5;
inline constexpr int kOccurrenceAdvanceOffset = 7;
}  // namespace fixed

// Accounts of the chart used by the generator (orvex_fis.conta_contabil.conta).
namespace account {
inline constexpr int kClients = 10;
inline constexpr int kServiceClients = 11;
inline constexpr int kLoansGranted = 131;
inline constexpr int kPurchaseReturns = 150;
inline constexpr int kAdvanceRefunds = 160;
inline constexpr int kWorkingCapital = 49;
inline constexpr int kLeasing = 128;
inline constexpr int kVehicleFinancing = 362;
inline constexpr int kAffiliateLoans = 1006;
inline constexpr int kFiname = 1021;
inline constexpr int kFederalTaxPlan = 1061;
inline constexpr int kStateTaxPlan = 1067;
inline constexpr int kRent = 401;
inline constexpr int kScrap = 402;
inline constexpr int kRecoveredCosts = 403;
inline constexpr int kInvestmentIncome = 404;
inline constexpr int kTravel = 318;
inline constexpr int kOffice = 320;
inline constexpr int kMaintenance = 321;
inline constexpr int kFuel = 316;
inline constexpr int kBankFees = 350;
inline constexpr int kLoanInterest = 351;
inline constexpr int kIof = 352;
}  // namespace account

// Code tables.
namespace code {
// especie_movimento
inline constexpr int kCredit = 1;
inline constexpr int kDebit = 2;
// historico_bancario
inline constexpr int kHistReceipt = 1;
inline constexpr int kHistPayment = 2;
inline constexpr int kHistTransfer = 3;
inline constexpr int kHistBankFees = 4;
inline constexpr int kHistIof = 5;
inline constexpr int kHistInvestment = 6;
inline constexpr int kHistUndefinedCredit = 7;
inline constexpr int kHistCreditRefund = 8;
inline constexpr int kHistResult = 9;
inline constexpr int kHistCustomerAdvance = 10;
inline constexpr int kHistSundry = 11;
inline constexpr int kHistCreditReversal = 12;
inline constexpr int kHistChequeDeposit = 13;
// tipo_baixa
inline constexpr int kSettlement = 1;
inline constexpr int kCancellation = 2;
inline constexpr int kBadDebt = 3;
inline constexpr int kConversion = 4;
inline constexpr int kOffset = 5;
inline constexpr int kReturnRebate = 6;
inline constexpr int kAgreement = 7;
// especie_cobranca
inline constexpr int kBoleto = 1;
inline constexpr int kWallet = 2;
inline constexpr int kCheque = 3;
inline constexpr int kDeposit = 4;
// especie_titulo
inline constexpr int kTradeBill = 1;
inline constexpr int kServiceBill = 2;
inline constexpr int kPromissoryNote = 3;
inline constexpr int kReceipt = 4;
inline constexpr int kContract = 5;
// categoria_nota_entrada
inline constexpr int kCatMerchandise = 1;
inline constexpr int kCatSalesReturn = 2;
inline constexpr int kCatServices = 3;
inline constexpr int kCatConsumption = 4;
// objeto_custo
inline constexpr int kCostAdmin = 1;
inline constexpr int kCostSales = 2;
inline constexpr int kCostLogistics = 3;
inline constexpr int kCostFinance = 4;
inline constexpr int kCostBoard = 5;
inline constexpr int kCostFleet = 6;
inline constexpr int kCostStores = 7;
inline constexpr int kCostIt = 8;
// indice
inline constexpr int kReal = 1;
inline constexpr int kDollar = 2;
}  // namespace code

struct Company {
    int code = 0;
    std::string cnpjDigits;
    double share = 0;                      // of the group's sales
    std::array<double, 9> familyWeight{};  // by family code 1..8
    std::vector<int> warehouses;           // indexes into Generator::warehouses_
    std::vector<int> bankAccounts;  // indexes into Generator::bankAccounts_ (in the cash flow)
    int nextExitNumber = 0;
    double expectedMonthlySales = 0;
    std::array<double, 13> salesByMonth{};  // 1..12
};

struct Warehouse {
    int code = 0;
    int company = 0;  // index into companies_
    bool main = false;
    std::vector<int> stocked;  // indexes into Generator::slots_
    WeightedPicker picker;     // over slots, by expected demand
    std::vector<int> reorderQueue;
};

struct Material {
    int code = 0;
    int family = 0;
    int group = 0;
    double pieceWeight = 0;  // kg
    double costKg = 0;       // purchase cost at the start of 2025
    double markup = 1;
    double popularity = 1;
    const char* purchaseUnit = "PC";
    double ipiRate = 0;
    double stRate = 0;
};

// A material stocked in a warehouse: the simulation's stock, mirrored by movimento_estoque.
struct StockSlot {
    int material = 0;   // index into materials_
    int warehouse = 0;  // index into warehouses_
    double pieces = 0;
    double target = 0;
    double reorder = 0;
    bool queued = false;
};

// Entries of a material in a company, as the average cost routine sums them.
struct CostBook {
    double value = 0;
    double weight = 0;
};

struct BankAccount {
    int sequencial = 0;
    int company = 0;  // index into companies_
    double balance = 0;
};

struct Allocation {
    int account = 0;
    std::optional<int> costObject;
    double value = 0;
};

// Titles are kept in memory and written once the year is over, with their final write-off date.
struct Receivable {
    Id sequencial = 0;
    int company = 0;            // index
    std::optional<int> client;  // code
    char origin = 'F';
    std::string number;
    double value = 0;
    Day issue = 0;
    Day due = 0;
    int account = account::kClients;
    int collection = code::kBoleto;
    int kind = code::kTradeBill;
    std::optional<Id> contract;
    std::optional<Id> exitInvoice;  // sequencial_nota_saida
    double settled = 0;             // receipts (valor_bruto) and write-offs
    double abated = 0;              // abatement instructions not reversed
    std::optional<Day> closedOn;
    bool renegotiated = false;
    double open() const { return value - settled - abated; }
};

struct Payable {
    Id sequencial = 0;
    int company = 0;  // index
    std::optional<int> supplier;
    char origin = 'M';
    char approval = 'A';
    std::string number;
    double value = 0;
    Day issue = 0;
    Day due = 0;
    std::optional<Id> entryInvoice;
    std::optional<Id> contract;
    std::optional<int> index;
    double closingRate = 0;
    std::vector<Allocation> allocations;
    double settled = 0;  // payments (valor_bruto) and write-offs
    double abated = 0;   // abatement occurrences
    std::optional<Day> closedOn;
    double open() const { return value - settled - abated; }
};

struct Instalment {  // orvex_mat.vencimentos_nota
    Id id = 0;
    Id entryInvoice = 0;
    std::optional<Id> payable;  // index into payables_ when set
    std::optional<Id> advanceRecord;
    int number = 1;
    Day due = 0;
    double value = 0;
    bool paidByAdvance = false;
};

struct UndefinedCredit {
    Id id = 0;
    Id movement = 0;
    int company = 0;
    int bankAccount = 0;  // index
    std::optional<int> client;
    char type = 'I';
    double value = 0;
    double used = 0;
    std::optional<Day> identifiedOn;
    std::optional<Day> reversedOn;
    std::optional<Day> refundedOn;
    Day date = 0;
};

struct SupplierAdvance {
    Id record = 0;
    Id payable = 0;  // index into payables_
    int company = 0;
    int supplier = 0;
    Day date = 0;
    double value = 0;
    enum class Fate { Invoice, OtherTitle, Refund, Occurrence, Open, ServiceInvoice };
    Fate fate = Fate::Invoice;
    bool used = false;
};

struct SaleLine {
    int slot = 0;
    double pieces = 0;
    double priceKg = 0;
};

struct SaleRecord {  // kept only for invoices that will see a return
    Id exitInvoice = 0;
    int company = 0;
    int client = 0;
    int number = 0;
    std::vector<SaleLine> lines;
    std::vector<Id> receivables;  // indexes
};

struct PurchaseLine {
    int slot = 0;
    double pieces = 0;
    double costPerPiece = 0;
};

struct PurchaseRecord {  // kept only for invoices that will see a return
    Id entryInvoice = 0;
    int company = 0;
    int supplier = 0;
    std::vector<PurchaseLine> lines;
    std::vector<Id> payables;  // indexes
};

struct SalesReturn {
    Id entryInvoice = 0;
    Id report = 0;  // boletim_ocorrencia_dev
    int company = 0;
    int client = 0;
    Day date = 0;
    double value = 0;
    int saleRecord = 0;
};

enum class EventKind {
    Collect,            // ref: receivable; mode: CollectMode
    Abate,              // ref: receivable; amount: abatement; mode: instruction code
    Pay,                // ref: payable; mode: PayMode
    IdentifyCredit,     // ref: credit; extra: receivable (or -1)
    RefundCredit,       // ref: credit
    AdvanceSale,        // ref: credit (customer advance)
    SalesReturnStart,   // ref: sale record
    SettleSalesReturn,  // ref: sales return; mode: ReturnSettlement
    PurchaseReturn,     // ref: purchase record
    AdvanceOffset,      // ref: supplier advance
};

enum class CollectMode { OnTime, Early, Late, UndefinedCredit, WriteOff, Renegotiate };
enum class PayMode { OnTime, Early, Late, AbatementThenPay, PartialCancel };
enum class ReturnSettlement { Abatement, Offset, BankRefund, PayableRefund, ReversedAbatement };

struct Event {
    EventKind kind;
    Id ref = 0;
    int mode = 0;
    double amount = 0;
    Id extra = -1;
};

struct Writers;

// An amount as users type it in a complement field ("1234,56").
std::string amountComplement(double value);

// Builds the demo year. One instance per database; run() does everything.
class Generator {
public:
    Generator(sqlite3* db, const DemoOptions& options);
    ~Generator();
    DemoSummary run();

private:
    // catalogue (demo_catalogue.cpp)
    void writeCodeTables();
    void writeCompanies();
    void writeAccounts();
    void writeBanks();
    void writeMaterials();
    void writePartners();
    void planStock();
    void writeOpeningStock();
    void writeIndexes();

    // trade (demo_trade.cpp)
    void sellDay(Day day);
    void makeSale(Day day, int company, std::optional<int> forcedClient,
                  std::optional<Id> advanceCredit);
    void buyDay(Day day);
    void makePurchase(Day day, int company);
    void makeConsumptionPurchase(Day day, int company);
    void startSalesReturn(Day day, Id record);
    void settleSalesReturn(Day day, Id returnIndex, ReturnSettlement mode);
    void makePurchaseReturn(Day day, Id record);
    void stockMove(Day day, int slot, char type, double pieces, double value, const char* origin,
                   Id document);
    double averageCost(int material, int company) const;
    double purchaseCostKg(const Material& m, Day day);
    void queueIfLow(int slot);

    // finance (demo_finance.cpp)
    Id newReceivable(Receivable r);
    Id newPayable(Payable p);
    void scheduleCollection(Id receivable);
    void schedulePayment(Id payable);
    void collect(Day day, Id receivable, CollectMode mode);
    void abate(Day day, Id receivable, double amount, int instruction);
    void pay(Day day, Id payable, PayMode mode);
    Id receipt(Day day, Id receivable, std::optional<Id> movement, double gross, double discount,
               double addition, int writeOffType);
    void payment(Day day, Id payable, double gross, double discount, double addition);
    Id bankMovement(Day day, int bankAccount, int kind, int history, double value, char origin,
                    std::optional<int> accountCode, std::optional<int> costObject,
                    const std::string& complement, const std::string& document = {});
    Id collectionBatch(Day movementDay, int bankAccount, double value);
    void flushBatches(Day upTo);
    int paymentAccount(int company) const;
    int receivingAccount(int company);
    void balanceAccounts(Day day);
    void receivableWriteOff(Day day, Id receivable, double amount, int type);
    Id payableWriteOff(Day day, Id payable, double amount, int type);
    void identifyCredit(Day day, Id credit, Id receivable);
    void refundCredit(Day day, Id credit);
    void monthlyFinance(Day day, int month);
    void monthEnd(Day day, int month);
    void financeDay(Day day);
    void openingBalances();
    void writeLoans();
    void customerAdvance(Day day, int company);
    void supplierAdvance(Day day, int company, bool travel, bool foreign);
    void advanceOffset(Day day, Id advance, Id target);
    void serviceAdvance(Day day, int company);
    void sundryCredits(Day day);
    void strangerCredit(Day day, int company, int kind, int refundAfter);
    void finishTitles();
    void writeResultAccounts();

    // helpers
    void schedule(Day day, Event event);
    void runEvents(Day day);
    void report(const QString& phase, int percent);
    int pickSupplier(int family);
    int pickServiceSupplier(const char* kind);
    std::string titleNumber(const char* prefix, Id number, int part);
    double dollarRate(Day day) const;
    void addResult(Day day, double value);
    // Amounts that do not grow with the volume (fees, petty cash, advances) shrink with it in
    // the small demos of the tests, so that a tenth of a year stays solvent.
    double fixedScale() const { return options_.scale < 1 ? options_.scale : 1.0; }

    sqlite3* db_;
    DemoOptions options_;
    Random random_;

    std::vector<Company> companies_;
    std::vector<Warehouse> warehouses_;
    std::vector<Material> materials_;
    std::vector<StockSlot> slots_;
    std::vector<std::vector<CostBook>> costs_;  // [company][material]
    std::vector<BankAccount> bankAccounts_;
    std::map<int, int> bankAccountIndex_;  // sequencial -> index
    std::vector<int> clients_;
    WeightedPicker clientPicker_;
    std::vector<std::vector<int>> suppliersByFamily_;  // family 1..8 -> supplier codes
    std::map<std::string, std::vector<int>> serviceSuppliers_;

    std::vector<Receivable> receivables_;
    std::vector<Payable> payables_;
    std::vector<Instalment> instalments_;
    std::vector<UndefinedCredit> credits_;
    std::vector<SupplierAdvance> advances_;
    std::vector<SaleRecord> saleRecords_;
    std::vector<PurchaseRecord> purchaseRecords_;
    std::vector<SalesReturn> salesReturns_;
    std::vector<std::vector<Id>> openAdvancesByCompany_;
    std::vector<std::vector<Event>> agenda_;  // by day from kYearStart
    struct Batch {
        Id movement = 0;
        double value = 0;
    };
    std::map<std::pair<Day, int>, Batch> batches_;  // (day, bank account) -> receipts credited
    std::array<double, 13> monthResult_{};
    double openingEquity_ = 0;  // what the balance sheet shows on the eve of the year
    std::map<int, std::vector<int>> receivingAccounts_;  // company index -> bank accounts
    std::vector<int> consumptionMaterials_;
    std::vector<Id> travelAdvances_;  // advance records

    Id nextMovement_ = 1;
    Id nextExitInvoice_ = 1;
    Id nextEntryInvoice_ = 1;
    Id nextTransaction_ = 1;
    Id nextReport_ = 1;
    int nextEntryNumber_ = 1;
    Day today_ = 0;

    std::unique_ptr<Writers> w_;
};

}  // namespace orvex::suite::demo
