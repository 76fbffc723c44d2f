// The demo's master data: code tables, companies, chart of accounts, banks, materials, clients,
// suppliers and the opening stock.
#include "suite/demo_generator.h"
#include "suite/demo_logo.h"
#include "suite/demo_names.h"

#include <algorithm>
#include <cmath>

namespace orvex::suite::demo {

namespace {

// Annual sales per unit of scale and the shape of an invoice; the stock plan sizes itself on
// them so that purchases follow sales.
constexpr double kExitInvoicesPerYear = 12000;
// With 12000 invoices this makes 42000 sales lines a year at scale 1, before planStock applies the
// company's share and the split between main warehouse and store.
constexpr double kLinesPerInvoice = 3.5;
// Median and sigma describe a log-normal line value. Its mean lies above the median: planStock
// computes 800 * exp(0.9 * 0.9 / 2), about 1199.
constexpr double kLineMedian = 800;
constexpr double kLineSigma = 0.9;
// Divides a year's pieces into pieces per business day; with the cover below, a slot aims at
// 45/249 of its yearly sales, about 18 percent.
constexpr double kBusinessDays = 249;
constexpr double kCoverDays = 45;  // stock kept, in business days of sales

// One entry feeds both the chart of accounts and the commitment table in writeAccounts. The group
// must be one of the codes 1 to 7 that writeCodeTables puts in orvex_ger.grupo_empenho.
struct AccountDef {
    int conta;
    const char* descricao;
    int grupo;
};

// grupo_empenho: 1 current assets, 2 current liabilities, 3 long-term liabilities, 4 revenue,
// 5 operating expenses, 6 financial expenses, 7 clearing accounts.
const AccountDef kAccounts[] = {
    {10, "CLIENTES - DUPLICATAS A RECEBER", 1},
    {11, "CLIENTES - SERVIÇOS A RECEBER", 1},
    {131, "EMPRÉSTIMOS A EMPRESAS LIGADAS", 1},
    {150, "DEVOLUÇÕES DE COMPRAS A RECEBER", 1},
    {160, "RESSARCIMENTOS DE ADIANTAMENTOS", 1},
    {57, "FORNECEDORES DE MERCADORIAS", 2},
    {49, "EMPRÉSTIMOS BANCÁRIOS - CAPITAL DE GIRO", 2},
    {1008, "CONTA GARANTIDA", 2},
    {1071, "CONSÓRCIOS A PAGAR", 2},
    {1073, "DESCONTO DE DUPLICATAS", 2},
    {128, "ARRENDAMENTO MERCANTIL (LEASING)", 3},
    {362, "FINANCIAMENTO DE VEÍCULOS", 3},
    {1006, "EMPRÉSTIMOS DE EMPRESAS LIGADAS", 3},
    {1021, "FINAME - MÁQUINAS E EQUIPAMENTOS", 3},
    {1061, "PARCELAMENTO DE TRIBUTOS FEDERAIS", 3},
    {1067, "PARCELAMENTO DE ICMS", 3},
    {401, "RECEITA DE ALUGUÉIS", 4},
    {402, "VENDA DE SUCATA", 4},
    {403, "RECUPERAÇÃO DE DESPESAS", 4},
    {404, "RENDIMENTOS DE APLICAÇÕES FINANCEIRAS", 4},
    {301, "SALÁRIOS E ORDENADOS", 5},
    {302, "ENCARGOS SOCIAIS (INSS / FGTS)", 5},
    {303, "BENEFÍCIOS A EMPREGADOS", 5},
    {310, "ALUGUÉIS E CONDOMÍNIOS", 5},
    {311, "ENERGIA ELÉTRICA", 5},
    {312, "ÁGUA E ESGOTO", 5},
    {313, "TELEFONIA E INTERNET", 5},
    {315, "FRETES E CARRETOS SOBRE VENDAS", 5},
    {316, "COMBUSTÍVEIS E LUBRIFICANTES", 5},
    {317, "MANUTENÇÃO DE VEÍCULOS", 5},
    {318, "DESPESAS DE VIAGEM", 5},
    {320, "MATERIAL DE ESCRITÓRIO E CONSUMO", 5},
    {321, "MANUTENÇÃO PREDIAL E DE EQUIPAMENTOS", 5},
    {325, "SERVIÇOS DE TERCEIROS - PESSOA JURÍDICA", 5},
    {326, "HONORÁRIOS CONTÁBEIS E ADVOCATÍCIOS", 5},
    {327, "SISTEMAS E LICENÇAS DE SOFTWARE", 5},
    {330, "COMISSÕES SOBRE VENDAS", 5},
    {335, "IMPOSTOS E TAXAS DIVERSAS", 5},
    {336, "SEGUROS", 5},
    {340, "PUBLICIDADE E PROPAGANDA", 5},
    {350, "TARIFAS BANCÁRIAS", 6},
    {351, "JUROS SOBRE EMPRÉSTIMOS E FINANCIAMENTOS", 6},
    {352, "IOF", 6},
    {1074, "TRANSFERÊNCIAS ENTRE CONTAS (DESCONSIDERAR)", 7},
};

// The reduced code differs from the account number, as in the suite, so that a join on the
// wrong column finds nothing.
int reducedCode(int conta) {
    // Account 57 becomes 20057. The numbers in kAccounts run from 10 to 1074, so the reduced
    // codes, 20010 to 21074, never meet them; an account of 20010 or more would break that.
    return 20000 + conta;
}

}  // namespace

// Fixed rows only: nothing here draws from random_, so adding or reordering rows leaves the random
// data of the other tables as it was.
void Generator::writeCodeTables() {
    TableWriter especie(db_, "orvex_fin.especie_movimento",
                        {"codigo_especie_movimento", "descricao", "tipo"});
    especie.row(code::kCredit, "CRÉDITO", "C");
    especie.row(code::kDebit, "DÉBITO", "D");
    especie.row(3, "SALDO DE IMPLANTAÇÃO (INFORMATIVO)", "S");

    TableWriter history(db_, "orvex_fin.historico_bancario",
                        {"codigo_historico", "descricao", "codigo_empenho", "transferencia"});
    // The third value is the commitment account that the history implies, null where it implies
    // none. The last one, transferencia, is 1 on the transfer row alone.
    history.row(code::kHistReceipt, "RECEBIMENTO DE TÍTULOS", null, 0);
    history.row(code::kHistPayment, "PAGAMENTO DE TÍTULOS", null, 0);
    history.row(code::kHistTransfer, "TRANSFERÊNCIA ENTRE CONTAS", fixed::kIgnoredAccount, 1);
    history.row(code::kHistBankFees, "TARIFAS BANCÁRIAS", account::kBankFees, 0);
    history.row(code::kHistIof, "IOF", account::kIof, 0);
    history.row(code::kHistInvestment, "RENDIMENTO DE APLICAÇÃO FINANCEIRA",
                account::kInvestmentIncome, 0);
    history.row(code::kHistUndefinedCredit, "CRÉDITO NÃO IDENTIFICADO", null, 0);
    history.row(code::kHistCreditRefund, "DEVOLUÇÃO DE CRÉDITO", null, 0);
    history.row(code::kHistResult, "APURAÇÃO DO RESULTADO", null, 0);
    history.row(code::kHistCustomerAdvance, "ADIANTAMENTO DE CLIENTE", null, 0);
    history.row(code::kHistSundry, "DESPESAS DIVERSAS", null, 0);
    history.row(code::kHistCreditReversal, "ESTORNO DE CRÉDITO", null, 0);
    history.row(code::kHistChequeDeposit, "DEPÓSITO DE CHEQUES PRÉ-DATADOS", null, 0);
    // This row points to the same ignored account as the transfer history but keeps transferencia
    // at 0, so the flag still tells the two apart.
    history.row(fixed::kReturnRefundHistory, "RESSARCIMENTO DE DEVOLUÇÃO DE VENDA",
                fixed::kIgnoredAccount, 0);

    TableWriter collection(db_, "orvex_fin.especie_cobranca", {"id_especie_cobranca", "descricao"});
    collection.row(code::kBoleto, "BOLETO BANCÁRIO");
    collection.row(code::kWallet, "CARTEIRA");
    collection.row(code::kCheque, "CHEQUE PRÉ-DATADO");
    collection.row(code::kDeposit, "DEPÓSITO / PIX");

    TableWriter kind(db_, "orvex_fin.especie_titulo", {"codigo_especie_titulo", "descricao"});
    kind.row(code::kTradeBill, "DUPLICATA MERCANTIL");
    kind.row(code::kServiceBill, "DUPLICATA DE SERVIÇO");
    kind.row(code::kPromissoryNote, "NOTA PROMISSÓRIA");
    kind.row(code::kReceipt, "RECIBO");
    kind.row(code::kContract, "CONTRATO");

    // The letter in tipo groups the write-offs: settlement, conversion and offset share V, while
    // cancellation, loss, return rebate and agreement each have their own. Code that filters on V
    // therefore takes in three codes, not one.
    TableWriter writeOff(db_, "orvex_fin.tipo_baixa", {"codigo_tipo_baixa", "descricao", "tipo"});
    writeOff.row(code::kSettlement, "LIQUIDAÇÃO", "V");
    writeOff.row(code::kCancellation, "CANCELAMENTO", "C");
    writeOff.row(code::kBadDebt, "PERDA - CRÉDITO INCOBRÁVEL", "P");
    writeOff.row(code::kConversion, "CONVERSÃO EM RENEGOCIAÇÃO", "V");
    writeOff.row(code::kOffset, "COMPENSAÇÃO", "V");
    writeOff.row(code::kReturnRebate, "ABATIMENTO POR DEVOLUÇÃO DE COMPRA", "D");
    writeOff.row(code::kAgreement, "BAIXA POR ACORDO COM FORNECEDOR", "A");

    TableWriter contractType(db_, "orvex_fin.tipo_contrato",
                             {"codigo_tipo_contrato", "descricao", "tipo"});
    contractType.row(1, "EMPRÉSTIMO CONCEDIDO (MÚTUO)", "CL");
    contractType.row(2, "EMPRÉSTIMO / FINANCIAMENTO BANCÁRIO", "FO");
    contractType.row(3, "ARRENDAMENTO MERCANTIL", "FO");
    contractType.row(4, "CONTRATO DE FORNECIMENTO", "OU");

    TableWriter instruction(
        db_, "orvex_fin.instrucao_cobranca",
        {"codigo_instrucao_cobranca", "descricao", "campo_modificacao", "tipo_modificacao"});
    // In this table the rows that grant an abatement carry type A and the reversal S. In
    // ocorrencia_pagar below, the abatement itself carries S and the increase A, so the letter
    // cannot be read the same way in both.
    instruction.row(fixed::kInstructionAbatement, "CONCESSÃO DE ABATIMENTO", "A", "A");
    instruction.row(fixed::kInstructionReturnAbatement, "ABATIMENTO POR DEVOLUÇÃO DE VENDA", "A",
                    "A");
    instruction.row(fixed::kInstructionReversal, "ESTORNO DE ABATIMENTO", "A", "S");
    instruction.row(20, "PRORROGAÇÃO DE VENCIMENTO", "V", "A");
    instruction.row(fixed::kInstructionTradeAgreement, "ABATIMENTO - ACORDO COMERCIAL", "A", "A");

    TableWriter occurrence(db_, "orvex_fin.ocorrencia_pagar",
                           {"id_ocorrencia_pagar", "descricao", "atualiza_titulo",
                            "campo_modificacao", "tipo_modificacao"});
    occurrence.row(1, "PRORROGAÇÃO DE VENCIMENTO", 1, "V", "A");
    occurrence.row(fixed::kOccurrenceAbatement, "ABATIMENTO", 1, "A", "S");
    occurrence.row(6, "ACRÉSCIMO", 1, "A", "A");
    // The only occurrence with atualiza_titulo at 0. writeCompanies stores the same code for every
    // company as ocorrencia_adiantamento, so the two must stay in step.
    occurrence.row(fixed::kOccurrenceAdvanceOffset, "COMPENSAÇÃO DE ADIANTAMENTO", 0, "A", "S");

    TableWriter category(db_, "orvex_mat.categoria_nota_entrada",
                         {"codigo_categoria_nota_entrada", "descricao"});
    category.row(code::kCatMerchandise, "COMPRA DE MERCADORIAS PARA REVENDA");
    category.row(code::kCatSalesReturn, "DEVOLUÇÃO DE VENDA");
    category.row(code::kCatServices, "PRESTAÇÃO DE SERVIÇOS");
    category.row(code::kCatConsumption, "MATERIAL DE USO E CONSUMO");

    TableWriter costObject(db_, "orvex_ger.objeto_custo", {"codigo_objeto_custo", "descricao"});
    costObject.row(code::kCostAdmin, "ADMINISTRATIVO");
    costObject.row(code::kCostSales, "COMERCIAL");
    costObject.row(code::kCostLogistics, "LOGÍSTICA E EXPEDIÇÃO");
    costObject.row(code::kCostFinance, "FINANCEIRO");
    costObject.row(code::kCostBoard, "DIRETORIA");
    costObject.row(code::kCostFleet, "FROTA");
    costObject.row(code::kCostStores, "LOJAS");
    costObject.row(code::kCostIt, "TECNOLOGIA DA INFORMAÇÃO");

    // These codes are the group numbers used in kAccounts. Revenue and both expense groups share
    // type R; the clearing group has a null type, so a filter on any letter leaves it out.
    TableWriter commitmentGroup(db_, "orvex_ger.grupo_empenho",
                                {"codigo_grupo_empenho", "descricao", "tipo"});
    commitmentGroup.row(1, "ATIVO CIRCULANTE", "A");
    commitmentGroup.row(2, "PASSIVO CIRCULANTE", "P");
    commitmentGroup.row(3, "PASSIVO NÃO CIRCULANTE", "P");
    commitmentGroup.row(4, "RECEITAS", "R");
    commitmentGroup.row(5, "DESPESAS OPERACIONAIS", "R");
    commitmentGroup.row(6, "DESPESAS FINANCEIRAS", "R");
    commitmentGroup.row(7, "CONTAS TRANSITÓRIAS", null);
}

void Generator::writeIndexes() {
    TableWriter index(db_, "orvex_fin.indice", {"codigo_indice", "descricao", "sigla"});
    index.row(code::kReal, "REAL", "BRL");
    index.row(code::kDollar, "DÓLAR DOS ESTADOS UNIDOS", "USD");
    index.row(3, "EURO", "EUR");
    // The real gets no quotes, only the dollar and the euro do.
    TableWriter quote(db_, "orvex_fin.cotacao_indice", {"codigo_indice", "data", "valor"});
    // Quotes begin two months before the demo year, so conversions dated late in 2024 find one as
    // well.
    for (Day d = dayOf(2024, 11, 1); d <= kYearEnd; ++d) {
        // Weekends and holidays get no row, so a join on the exact date finds nothing for them.
        if (!isBusinessDay(d)) continue;
        quote.row(code::kDollar, static_cast<double>(d), dollarRate(d));
        // The euro is derived from the dollar rate already rounded to four places and is then
        // rounded again: 5.8000 gives 6.2930.
        quote.row(3, static_cast<double>(d), std::round(dollarRate(d) * 1.0850 * 10000) / 10000);
    }
}

double Generator::dollarRate(Day day) const {
    // A smooth path from 5.80 to 5.35 with a wobble; no chance involved, so the quote table and
    // the conversions agree whatever else is drawn.
    const double t = (day - dayOf(2024, 11, 1)) / 425.0;
    // t is 0 on 01/11/2024 and 1 on 31/12/2025, 425 days later. The two sines together move the
    // rate by at most 0.13 either way, so within that span it stays between 5.22 and 5.93.
    const double rate = 5.80 - 0.45 * t + 0.08 * std::sin(day / 9.0) + 0.05 * std::sin(day / 31.0);
    return std::round(rate * 10000) / 10000;
}

// Fills companies_ and warehouses_ as well as the tables, so it has to run before writeBanks and
// planStock, which index them. Warehouses and bank accounts find their company at code minus 1;
// names::companies() must therefore list codes 1, 2, 3 and 4 first and in that order.
void Generator::writeCompanies() {
    TableWriter company(
        db_, "orvex_fis.empresa",
        {"codigo_empresa", "razao_social", "nome_fantasia", "cnpj", "cidade", "uf", "logotipo"});
    TableWriter params(db_, "orvex_ger.param_balanco_empresa", {"codigo_empresa", "almoxarifados"});
    TableWriter warehouse(db_, "orvex_mat.almoxarifado",
                          {"codigo_almoxarifado", "codigo_empresa", "nome"});
    TableWriter finance(db_, "orvex_fin.parametros", {"codigo_empresa", "ocorrencia_adiantamento"});

    struct WarehouseDef {
        int company;
        const char* name;
        bool main;
    };
    const WarehouseDef warehouses[] = {
        {1, "DEPÓSITO CENTRAL - CAMPINAS", true}, {1, "FILIAL HORTOLÂNDIA", false},
        {2, "DEPÓSITO SOROCABA", true},           {2, "LOJA VOTORANTIM", false},
        {3, "DEPÓSITO RIBEIRÃO PRETO", true},     {3, "LOJA SERTÃOZINHO", false},
    };

    int variant = 0;
    for (const names::CompanyProfile& profile : names::companies()) {
        company.row(profile.code, profile.legalName, profile.tradeName,
                    names::cnpj(profile.cnpjBase), profile.city.name, profile.city.uf,
                    companyLogo(profile.color, variant++));
        finance.row(profile.code, fixed::kOccurrenceAdvanceOffset);
        Company c;
        c.code = profile.code;
        // The table keeps the text as names::cnpj returns it; the copy in memory keeps the digits
        // alone.
        for (char ch : names::cnpj(profile.cnpjBase)) {
            if (ch >= '0' && ch <= '9') c.cnpjDigits += ch;
        }
        c.share = profile.share;
        // Family codes start at 1 while the profile's list starts at 0: its first weight goes to
        // familyWeight[1]. planStock then looks weights up directly by a material's family code.
        for (std::size_t f = 0; f < profile.families.size(); ++f) {
            c.familyWeight[f + 1] = profile.families[f];
        }
        companies_.push_back(c);
    }

    int code = 1;
    for (const WarehouseDef& def : warehouses) {
        Warehouse wh;
        // Codes 1 to 6 follow the order of the array. The parameter rows at the end name them as
        // text, so a warehouse inserted in the middle means changing those strings too.
        wh.code = code++;
        // From here on the company is a position in companies_, not a code: company 3 is stored as
        // 2.
        wh.company = def.company - 1;
        wh.main = def.main;
        warehouse.row(wh.code, def.company, def.name);
        // The size before the push_back is the position this warehouse is about to take; swapping
        // the two lines would make each company point one too far.
        companies_[wh.company].warehouses.push_back(static_cast<int>(warehouses_.size()));
        warehouses_.push_back(wh);
    }
    // The balance parameters list the warehouses in the ways people type them; the holding has
    // no stock and no parameters.
    params.row(1, "1,2");
    // Whatever reads this text has to trim each piece: splitting on the comma alone leaves " 4"
    // here and " 5 " in the next row.
    params.row(2, "3, 4");
    params.row(3, " 5 ,6");
}

void Generator::writeAccounts() {
    TableWriter account(db_, "orvex_fis.conta_contabil",
                        {"conta", "codigo_conta_contabil", "descricao", "codigo_grupo_empenho"});
    TableWriter commitment(
        db_, "orvex_ger.empenho",
        {"codigo_empenho", "descricao", "codigo_conta_contabil", "codigo_grupo_empenho"});
    for (const AccountDef& def : kAccounts) {
        account.row(def.conta, reducedCode(def.conta), def.descricao, def.grupo);
        // The commitment keeps the plain account number as its own code and refers to the ledger
        // account by the reduced one: 350 is linked through 20350.
        commitment.row(def.conta, def.descricao, reducedCode(def.conta), def.grupo);
    }
}

void Generator::writeBanks() {
    TableWriter bank(db_, "orvex_fin.banco", {"codigo_banco", "nome"});
    bank.row(101, "BANCO HORIZONTE S.A.");
    bank.row(205, "BANCO COOPERATIVO DO VALE");
    bank.row(318, "BANCO REGIONAL PAULISTA S.A.");
    bank.row(999, "CAIXA DA EMPRESA");

    // The agency codes 1 to 8 are referred to by number in the accounts array below, so the two
    // lists have to change together.
    TableWriter agency(db_, "orvex_fin.agencia",
                       {"codigo_agencia", "codigo_banco", "numero", "nome"});
    agency.row(1, 101, "0412", "CAMPINAS - CENTRO");
    agency.row(2, 205, "3071", "CAMPINAS - TAQUARAL");
    agency.row(3, 318, "0088", "CAMPINAS - CAMBUÍ");
    agency.row(4, 101, "0655", "SOROCABA - CENTRO");
    agency.row(5, 318, "0193", "SOROCABA - CAMPOLIM");
    agency.row(6, 101, "0987", "RIBEIRÃO PRETO - CENTRO");
    agency.row(7, 205, "3320", "RIBEIRÃO PRETO - JARDIM BOTÂNICO");
    agency.row(8, 999, "0000", "TESOURARIA");

    // Inside this function the name hides the file-level AccountDef, which has other fields.
    struct AccountDef {
        int sequencial;
        // Company code as in the tables, counted from 1; it is turned into a position when the
        // BankAccount is filled.
        int company;
        int agency;
        const char* number;
        const char* digit;
        const char* name;
        const char* active;
        // Goes to incide_fluxo. With 0 the account is written but stays out of the company's
        // working accounts.
        int flow;
        double opening;  // per unit of scale
        bool receives;   // takes collections
    };
    const AccountDef accounts[] = {
        {1, 1, 1, "12845", "7", "HORIZONTE - CONTA MOVIMENTO", "S", 1, 1'600'000, true},
        {2, 1, 2, "48210", "3", "COOPERATIVO - CONTA MOVIMENTO", "S", 1, 650'000, true},
        {3, 1, 3, "900231", nullptr, "REGIONAL - APLICAÇÃO AUTOMÁTICA", "S", 1, 900'000, false},
        {4, 2, 4, "22719", "0", "HORIZONTE - CONTA MOVIMENTO", "S", 1, 900'000, true},
        {5, 2, 5, "310455", "X", "REGIONAL - CONTA MOVIMENTO", "S", 1, 420'000, true},
        {6, 3, 6, "30412", "5", "HORIZONTE - CONTA MOVIMENTO", "S", 1, 600'000, true},
        {7, 3, 7, "77104", "1", "COOPERATIVO - CONTA MOVIMENTO", "S", 1, 280'000, true},
        {8, 4, 3, "900877", "2", "REGIONAL - CONTA MOVIMENTO", "S", 1, 350'000, false},
        {9, 1, 8, "1", nullptr, "CAIXA INTERNO - TESOURARIA", "S", 1, 8'000, false},
        {10, 2, 4, "19001", "4", "HORIZONTE - CONTA ENCERRADA", "N", 1, 1'250, false},
        {11, 1, 1, "12999", "0", "HORIZONTE - CONTA VINCULADA (GARANTIA)", "S", 0, 150'000, false},
        {fixed::kResultAccount66, 1, 1, "66", nullptr,
         "RESULTADO DO PERÍODO - EXERCÍCIOS ANTERIORES", "S", 1, 0, false},
        {fixed::kResultAccount76, 1, 1, "76", nullptr, "APURAÇÃO DO RESULTADO 2025", "S", 1, 0,
         false},
    };
    TableWriter writer(
        db_, "orvex_fin.conta_corrente",
        {"sequencial_conta_corrente", "codigo_empresa", "codigo_agencia", "numero_conta", "digito",
         "nome", "ativa", "incide_fluxo", "saldo_inicial"});
    const double scale = options_.scale;
    const double fixedScale = std::min(1.0, scale);
    for (const AccountDef& def : accounts) {
        // Accounts from 9 on shrink with a small demo but do not grow with a large one. At scale
        // 0.25 the cash box opens with 2000; at scale 4 it stays at 8000, while account 1 rises to
        // 6400000.
        const double opening = money(def.opening * (def.sequencial >= 9 ? fixedScale : scale));
        // A missing check digit is passed as nullopt, because building a std::string from a null
        // pointer is undefined behaviour.
        writer.row(def.sequencial, def.company, def.agency, def.number,
                   def.digit ? std::optional<std::string>(def.digit) : std::nullopt, def.name,
                   def.active, def.flow, opening);
        BankAccount account;
        account.sequencial = def.sequencial;
        account.company = def.company - 1;
        account.balance = opening;
        // Taken before the push_back below, so the size is this account's own position. The map
        // leads from sequencial to that position for code that knows only the fixed number.
        bankAccountIndex_[def.sequencial] = static_cast<int>(bankAccounts_.size());
        // Account 10 drops out as inactive and 11 through its flow of 0. The two result accounts
        // are active and have flow 1, so only the limit of 9 can keep them out.
        const bool working = def.sequencial <= 9 && std::string(def.active) == "S" && def.flow == 1;
        // Only working accounts add their opening balance to openingEquity_; writeOpeningStock
        // later adds the value of the stock to the same total.
        if (working) {
            companies_[account.company].bankAccounts.push_back(
                static_cast<int>(bankAccounts_.size()));
            if (def.active[0] == 'S' && def.flow == 1) openingEquity_ += opening;
        }
        // Company 4 has no receiving account, so nothing is added for position 3 and code that
        // picks one must expect an empty list there.
        if (def.receives)
            receivingAccounts_[account.company].push_back(static_cast<int>(bankAccounts_.size()));
        bankAccounts_.push_back(account);
    }
}

// Builds the catalogue and fills materials_, which planStock needs. Each material takes a fixed
// series of draws from random_, so adding, removing or moving a draw changes every later random
// value and with it the rest of the demo.
void Generator::writeMaterials() {
    TableWriter family(db_, "orvex_mat.familia", {"codigo_familia", "nome"});
    TableWriter group(db_, "orvex_mat.grupo", {"codigo_grupo", "codigo_familia", "nome"});
    TableWriter material(db_, "orvex_mat.material",
                         {"codigo_material", "descricao", "tipo_material", "aplicacao_direta",
                          "codigo_familia", "codigo_grupo", "unidade"});
    TableWriter product(db_, "orvex_ven.produto",
                        {"codigo_produto", "codigo_material", "descricao"});
    TableWriter conversion(db_, "orvex_mat.conversao_unidade",
                           {"codigo_material", "unidade", "fator"});
    // Units every material shares.
    conversion.row(null, "TON", 1000.0);
    // A factor is the number of kilograms in one unit: 1000 for a tonne, 0.001 for a gram. The
    // null material marks a rule for all of them.
    conversion.row(null, "G", 0.001);

    int code = 10001;
    for (const names::FamilyProfile& f : names::families()) {
        family.row(f.code, f.name);
        for (const names::GroupProfile& g : f.groups) {
            group.row(g.code, f.code, g.name);
            // Fifty materials per group: every stem in every size, in a few variants.
            const std::size_t combos = g.stems.size() * g.sizes.size() * g.variants.size();
            // Each group needs at least one stem, one size and one variant: with no combinations
            // the remainder taken below would divide by zero.
            std::vector<std::size_t> order(combos);
            for (std::size_t i = 0; i < combos; ++i) order[i] = i;
            // Shuffles the combinations from the back, swapping each place with one at or before
            // it. Taking the first fifty then gives a mixed selection without repeats, as long as
            // there are that many.
            for (std::size_t i = combos; i > 1; --i)
                std::swap(order[i - 1], order[random_.index(i)]);
            for (int n = 0; n < 50; ++n) {
                // With fewer than fifty combinations the list starts over: with 30, materials 31
                // to 50 repeat the first 20 names, under new codes and with their own weights and
                // prices.
                const std::size_t k = order[static_cast<std::size_t>(n) % combos];
                // Splits k into three positions, the stem changing fastest and the variant
                // slowest. With 4 stems and 3 sizes, k = 17 gives stem 1, size 1 and variant 1,
                // since 1 + 4 * (1 + 3 * 1) = 17.
                const std::size_t stem = k % g.stems.size();
                const std::size_t size = (k / g.stems.size()) % g.sizes.size();
                const std::size_t variant = k / (g.stems.size() * g.sizes.size());
                const std::string name =
                    g.stems[stem] + " " + g.sizes[size] + " " + g.variants[variant];
                Material m;
                m.code = code++;
                m.family = f.code;
                m.group = g.code;
                // Bigger sizes weigh more: geometric between the family's bounds, with noise.
                const double position = (static_cast<double>(size) + random_.unit()) /
                                        static_cast<double>(g.sizes.size());
                // With bounds of 1 and 100 kg, a position of 0.5 gives 10 kg, and the noise
                // spreads that from 8.5 to 11.5. The result is rounded to the gram. The lower
                // bound must be above zero because it is a divisor.
                m.pieceWeight =
                    std::round(f.minWeight * std::pow(f.maxWeight / f.minWeight, position) *
                               (0.85 + 0.3 * random_.unit()) * 1000) /
                    1000;
                // Within 20 percent of the family's cost either way, rounded to the cent; the
                // markup below varies by 6 percent.
                m.costKg = std::round(f.costKg * (0.8 + 0.4 * random_.unit()) * 100) / 100;
                m.markup = f.markup * (0.94 + 0.12 * random_.unit());
                // A few best sellers, a long tail.
                m.popularity = 1.0 / std::pow(1.0 + random_.uniform(0, 49), 0.9);
                const double u = random_.unit();
                int unit = 0;
                // Picks one of three units by cumulative weight; the third takes whatever the
                // first two leave. With weights 0.6 and 0.3, a draw of 0.5 gives unit 0, 0.8 gives
                // unit 1 and 0.95 gives unit 2.
                if (u > f.unitWeights[0]) unit = u > f.unitWeights[0] + f.unitWeights[1] ? 2 : 1;
                m.purchaseUnit = f.units[unit];
                m.ipiRate = f.ipiRate;
                m.stRate = f.stRate;
                material.row(m.code, name, "P", 0, f.code, g.code, "KG");
                // Product codes are the material code plus 500000, so material 10001 is sold as
                // 510001. The direct items further down follow the same rule.
                product.row(m.code + 500000, m.code, name);
                // Kilograms are the stock unit and tonnes have the shared rule above, so only the
                // other units need a factor of their own: the weight of one piece.
                if (std::string(m.purchaseUnit) != "KG" && std::string(m.purchaseUnit) != "TON") {
                    conversion.row(m.code, m.purchaseUnit, m.pieceWeight);
                }
                // Stock slots refer to a material by its position in this list, not by its code,
                // so the list must not be reordered once planStock has run.
                materials_.push_back(m);
            }
        }
    }
    // Consumption materials and direct-application items: bought, never stocked for sale.
    const char* consumption[] = {
        "PAPEL SULFITE A4 - CX 10 RESMAS",
        "TONER IMPRESSORA LASER",
        "CAFÉ TORRADO 500G",
        "COPO DESCARTÁVEL 200ML - CX 2500",
        "FITA ADESIVA EMPACOTAMENTO",
        "PALETE DE MADEIRA PBR",
        "FILME STRETCH 500MM",
        "CINTA DE POLIÉSTER PARA AMARRAÇÃO",
        "ÓLEO HIDRÁULICO 68 - BALDE 20L",
        "LUVA NITRÍLICA - CX 100",
        "DETERGENTE INDUSTRIAL 5L",
        "LÂMPADA TUBULAR LED 18W",
    };
    // These get type C, no family or group and no product row. Only their codes are remembered;
    // staying out of materials_ is what keeps planStock from giving them a slot.
    for (const char* name : consumption) {
        consumptionMaterials_.push_back(code);
        material.row(code++, name, "C", 0, null, null, "UN");
    }
    const char* direct[] = {"CHAPA CORTADA SOB ENCOMENDA", "SERVIÇO DE CORTE A PLASMA",
                            "SERVIÇO DE DOBRA CNC"};
    // These are marked for direct application and do get a product row, but they too stay out of
    // materials_. Family 1 and group 105 are literals, so names::families() has to go on providing
    // them for joins to match.
    for (const char* name : direct) {
        material.row(code, name, "P", 1, 1, 105, "KG");
        product.row(code + 500000, code, name);
        ++code;
    }
}

void Generator::writePartners() {
    TableWriter client(db_, "orvex_fin.cliente",
                       {"codigo_cliente", "razao_social", "cnpj_cpf", "cidade", "uf"});
    TableWriter supplier(db_, "orvex_mat.fornecedor",
                         {"codigo_fornecedor", "razao_social", "cnpj_cpf", "cidade", "uf"});
    const auto& cities = names::cities();
    std::vector<double> weights;
    for (int code = 1; code <= 900; ++code) {
        const names::City& city = cities[random_.index(cities.size())];
        // Every fifth client is a person with a CPF, the others are companies with a CNPJ: 180 of
        // the 900 are persons.
        const bool person = code % 5 == 0;
        client.row(code, names::clientName(random_, code),
                   person ? names::randomCpf(random_) : names::randomCnpj(random_), city.name,
                   city.uf);
        // clients_ and weights grow together, so a position drawn from clientPicker_ is also the
        // position of the client's code in clients_.
        clients_.push_back(code);
        // Some clients buy every week, most a few times a year.
        weights.push_back(1.0 / std::pow(1.0 + random_.uniform(0, 899), 0.85));
    }
    clientPicker_ = WeightedPicker(weights);

    // Nine lists for the family codes 1 to 8; list 0 stays empty so that a code can be used as the
    // index.
    suppliersByFamily_.assign(9, {});
    int code = 1;
    for (int family = 1; family <= 8; ++family) {
        // Eight suppliers per family, numbered on without a gap: codes 1 to 64, with family 3
        // holding 17 to 24.
        for (int i = 0; i < 8; ++i) {
            const names::City& city = cities[random_.index(cities.size())];
            supplier.row(code, names::supplierName(random_, family), names::randomCnpj(random_),
                         city.name, city.uf);
            suppliersByFamily_[static_cast<std::size_t>(family)].push_back(code++);
        }
    }
    // Service suppliers start at 101, clear of the 64 merchandise suppliers, and are grouped by
    // kind rather than by family.
    code = 101;
    for (const names::ServiceSupplier& s : names::serviceSuppliers()) {
        const names::City& city = cities[random_.index(cities.size())];
        supplier.row(code, s.name, names::randomCnpj(random_), city.name, city.uf);
        serviceSuppliers_[s.kind].push_back(code++);
    }
}

// Decides what each warehouse carries, how much it aims to hold and how often each material is
// sold. It reads companies_, warehouses_ and materials_, so writeCompanies and writeMaterials must
// have run. The pieces set here are a plan, which writeOpeningStock turns into movements.
void Generator::planStock() {
    TableWriter stock(db_, "orvex_mat.estoque",
                      {"codigo_almoxarifado", "codigo_material", "estoque_minimo"});
    // One cost book per company and material, not per warehouse, so the warehouses of a company
    // share its costs.
    costs_.assign(companies_.size(), std::vector<CostBook>(materials_.size()));
    const double lineMean = kLineMedian * std::exp(kLineSigma * kLineSigma / 2);

    // A small demo carries a smaller range: a single piece of each material would otherwise be
    // years of its sales.
    const double carried = std::min(1.0, std::sqrt(options_.scale * 4));
    for (std::size_t w = 0; w < warehouses_.size(); ++w) {
        // A reference, because the slots and the picker set below must end up in warehouses_ and
        // not in a copy.
        Warehouse& wh = warehouses_[w];
        const Company& company = companies_[static_cast<std::size_t>(wh.company)];
        // Which materials the warehouse carries: the main one most of the catalogue of the
        // company's families, the store a selection.
        std::vector<int> stocked;
        for (std::size_t m = 0; m < materials_.size(); ++m) {
            const double familyFactor = std::clamp(
                company.familyWeight[static_cast<std::size_t>(materials_[m].family)] * 8.0, 0.25,
                1.5);
            // A family with 0.125 of the sales has factor 1, so a main warehouse carries each of
            // its materials with probability 0.62 and a store with 0.22. Larger shares stop at
            // factor 1.5, small ones at 0.25. The carried factor is 1 from scale 0.25 up; at scale
            // 0.01 it is 0.2, which brings 0.62 down to 0.124.
            const double p = std::min(1.0, (wh.main ? 0.62 : 0.22) * familyFactor) * carried;
            if (random_.chance(p)) stocked.push_back(static_cast<int>(m));
        }
        // Sales weight of each slot: the family's share of the company's sales, split among
        // the family's materials in the warehouse by popularity.
        std::array<double, 9> familyPopularity{};
        // The totals need a full pass of their own before any weight can be worked out. Popularity
        // is always above zero, so the total of a family with a stocked material is too, and the
        // division below is sound.
        for (int m : stocked) {
            familyPopularity[static_cast<std::size_t>(
                materials_[static_cast<std::size_t>(m)].family)] +=
                materials_[static_cast<std::size_t>(m)].popularity;
        }
        // A company with 0.4 of the sales has 16800 lines a year at scale 1: 11760 from the main
        // warehouse and 5040 from the store. The 0.7 and 0.3 add up because each stocked company
        // has exactly one of each.
        const double annualLines = kExitInvoicesPerYear * options_.scale * company.share *
                                   kLinesPerInvoice * (wh.main ? 0.7 : 0.3);
        std::vector<double> weights;
        for (int m : stocked) {
            const Material& mat = materials_[static_cast<std::size_t>(m)];
            const auto f = static_cast<std::size_t>(mat.family);
            // With a family share of 0.2, a popularity of 0.5 and a family total of 10, the weight
            // is 0.01, or one line in a hundred.
            const double weight = company.familyWeight[f] * mat.popularity / familyPopularity[f];
            const double lines = annualLines * weight;
            const double piecePrice = mat.pieceWeight * mat.costKg * mat.markup;
            // A line holds as many pieces as its mean value buys, but at least one: about 4 at a
            // piece price of 300, and 1 when a piece costs more than the mean line.
            const double pieces = lines * std::max(1.0, lineMean / piecePrice);
            StockSlot slot;
            slot.material = m;
            slot.warehouse = static_cast<int>(w);
            // Kept as a fraction, because the opening pieces depend on it. With a cover of 0.4 and
            // a first draw of 0.5, the slot opens with one piece only when the second draw reaches
            // 0.8.
            const double cover = pieces * kCoverDays / kBusinessDays;
            // At least one piece, so that even the slowest material has something to be restocked
            // to.
            slot.target = std::max(1.0, std::ceil(cover));
            // Rounded down: a target of 10 gives a minimum of 3, and targets of 1 or 2 give 0. The
            // same figure is written to the table as estoque_minimo.
            slot.reorder = std::floor(slot.target * 0.35);
            // Between the minimum and the target, as a warehouse usually is; a material that
            // sells less than a piece per period is there or not, by chance.
            slot.pieces = std::min(slot.target,
                                   std::floor(cover * random_.uniform(0.45, 0.9) + random_.unit()));
            // Stored before the slot is added, so the size is its position. wh.stocked and weights
            // grow in step: a draw from the picker is a position in wh.stocked, which in turn
            // leads to the slot.
            wh.stocked.push_back(static_cast<int>(slots_.size()));
            weights.push_back(weight);
            stock.row(wh.code, mat.code, slot.reorder);
            slots_.push_back(slot);
        }
        wh.picker = WeightedPicker(weights);
    }
}

void Generator::writeOpeningStock() {
    // The stock on the eve of the year, valued at the costs of late 2024.
    const Day eve = kYearStart - 1;
    // Covers the slots of all warehouses, so planStock must have filled the list first.
    for (std::size_t s = 0; s < slots_.size(); ++s) {
        StockSlot& slot = slots_[s];
        const double opening = slot.pieces;
        // The planned quantity is taken out and the slot set to zero before stockMove gets it, so
        // the opening enters as a movement instead of a preset balance.
        slot.pieces = 0;
        // A slot planned with no pieces gets no movement at all, rather than one of quantity zero.
        if (opening <= 0) continue;
        const Material& m = materials_[static_cast<std::size_t>(slot.material)];
        const double weight = std::round(opening * m.pieceWeight * 1000) / 1000;
        // Ten pieces of 12.5 kg weigh 125 kg; at 8.00 per kg less 1.5 percent they are worth
        // 985.00.
        const double value = money(weight * m.costKg * 0.985);
        stockMove(eve, static_cast<int>(s), 'E', opening, value, "SI", 0);
        // The same value that went into the movement is added, so the opening equity agrees with
        // the stock it stands for.
        openingEquity_ += value;
    }
}

}  // namespace orvex::suite::demo
