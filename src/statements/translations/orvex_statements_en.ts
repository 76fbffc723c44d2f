<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>Statements</name>
    <message>
        <source>Montando as páginas do relatório</source>
        <translation>Laying out the report pages</translation>
    </message>
    <message>
        <source>Empresas e almoxarifados selecionados</source>
        <translation>Selected companies and warehouses</translation>
    </message>
    <message>
        <source>Saldos do balanço</source>
        <translation>Balance sheet balances</translation>
    </message>
    <message>
        <source>Movimento de estoque por família e grupo</source>
        <translation>Stock movement by family and group</translation>
    </message>
    <message>
        <source>Despesas por conta contábil</source>
        <translation>Expenses by ledger account</translation>
    </message>
    <message>
        <source>Lucro bruto atualizado</source>
        <translation>Adjusted gross profit</translation>
    </message>
    <message>
        <source>Lucro líquido</source>
        <translation>Net profit</translation>
    </message>
    <message>
        <source>Demonstrativo do Resultado do Exercício</source>
        <translation>Income Statement</translation>
    </message>
    <message>
        <source>Balanço Patrimonial (Financeiro)</source>
        <translation>Balance Sheet (Financial)</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Base Date</translation>
    </message>
    <message>
        <source>Quebrar por Objeto de Custo</source>
        <translation>Break by Cost Object</translation>
    </message>
    <message>
        <source>Pesquisar empresa (%1)</source>
        <translation>Search company (%1)</translation>
    </message>
    <message>
        <source>"%1" não é uma data válida. Informe a data no formato dd/mm/aaaa ou deixe o campo vazio.</source>
        <translation>"%1" is not a valid date. Enter the date as dd/mm/yyyy or leave the field empty.</translation>
    </message>
    <message>
        <source>Processando</source>
        <translation>Working</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancelando...</source>
        <translation>Cancelling...</translation>
    </message>
    <message>
        <source>Tempo decorrido: %1:%2</source>
        <translation>Elapsed time: %1:%2</translation>
    </message>
    <message>
        <source>Linha %1: &apos;%2&apos; não é um código de empresa.</source>
        <translation>Line %1: &apos;%2&apos; is not a company code.</translation>
    </message>
    <message>
        <source>Informe ao menos uma empresa.</source>
        <translation>Enter at least one company.</translation>
    </message>
    <message>
        <source>Informe a data inicial do período.</source>
        <translation>Enter the start date of the period.</translation>
    </message>
    <message>
        <source>Informe a data final do período.</source>
        <translation>Enter the end date of the period.</translation>
    </message>
    <message>
        <source>A data inicial (%1) é posterior à data final (%2).</source>
        <translation>The start date (%1) is after the end date (%2).</translation>
    </message>
    <message>
        <source>Informe a data base.</source>
        <translation>Enter the base date.</translation>
    </message>
    <message>
        <source>Informe a segunda data base.</source>
        <translation>Enter the second base date.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um código de empresa</source>
        <translation>&apos;%1&apos; is not a company code</translation>
    </message>
    <message>
        <source>%1: sem permissão</source>
        <translation>%1: not permitted</translation>
    </message>
    <message>
        <source>%1: empresa inexistente</source>
        <translation>%1: no such company</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Consolidado</source>
        <translation>Consolidated</translation>
    </message>
    <message>
        <source>A comparação mês a mês abrange no máximo %1 meses; o período informado abrange %2.</source>
        <translation>A month-by-month comparison covers at most %1 months; the period given covers %2.</translation>
    </message>
    <message>
        <source>Comparar com</source>
        <translation>Compare with</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Período anterior de mesma duração</source>
        <translation>Previous period of the same length</translation>
    </message>
    <message>
        <source>Mesmo período do ano anterior</source>
        <translation>Same period of the previous year</translation>
    </message>
    <message>
        <source>Mês a mês</source>
        <translation>Month by month</translation>
    </message>
    <message>
        <source>Empresa por empresa</source>
        <translation>Company by company</translation>
    </message>
    <message>
        <source>Segunda data base</source>
        <translation>Second base date</translation>
    </message>
    <message>
        <source>Período atual</source>
        <translation>Current period</translation>
    </message>
    <message>
        <source>Período anterior</source>
        <translation>Previous period</translation>
    </message>
    <message>
        <source>Ano anterior</source>
        <translation>Previous year</translation>
    </message>
    <message>
        <source>Variação</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Variação %</source>
        <translation>Variation %</translation>
    </message>
    <message>
        <source>Demonstrativo por família e grupo e demonstrativo de despesas: somente a coluna %1, %2.</source>
        <translation>Statement by family and group and statement of expenses: column %1 only, %2.</translation>
    </message>
    <message>
        <source>Demonstrativo por família e grupo e demonstrativo de despesas: somente o período atual, %1.</source>
        <translation>Statement by family and group and statement of expenses: current period only, %1.</translation>
    </message>
</context>
<context>
    <name>BalanceSheetDrill</name>
    <message>
        <source>Saldo de cada conta: saldo anterior (SALDO_ANTERIOR) menos os débitos (VALOR_DEBITO) mais os créditos (VALOR_CREDITO) do dia; o valor é a soma dos saldos (VALOR).</source>
        <translation>Balance of each account: the previous balance (SALDO_ANTERIOR) less the day's debits (VALOR_DEBITO) plus its credits (VALOR_CREDITO); the figure is the sum of the balances (VALOR).</translation>
    </message>
    <message>
        <source>Cada título entra com o seu valor em aberto (VALOR_ABERTO) vezes a parte do rateio (PARTE), arredondado a 2 casas (VALOR); o valor é a soma.</source>
        <translation>Each title enters with its open value (VALOR_ABERTO) times the allocation's share (PARTE), rounded to 2 places (VALOR); the figure is the sum.</translation>
    </message>
    <message>
        <source>Cada material entra com a quantidade (QUANTIDADE) vezes o custo médio (CUSTO_MEDIO), arredondado a 6 casas (VALOR); o valor é a soma, arredondada a 2 casas.</source>
        <translation>Each material enters with its quantity (QUANTIDADE) times the average cost (CUSTO_MEDIO), rounded to 6 places (VALOR); the figure is the sum, rounded to 2 places.</translation>
    </message>
    <message>
        <source>As linhas deste valor ainda não podem ser abertas.</source>
        <translation>The rows of this figure cannot be opened yet.</translation>
    </message>
    <message>
        <source>O valor junta %1 linhas do relatório com o mesmo texto.</source>
        <translation>The figure joins %1 lines of the report with the same text.</translation>
    </message>
    <message>
        <source>O relatório não tem esta linha.</source>
        <translation>The report has no such line.</translation>
    </message>
    <message>
        <source>Soma das linhas abaixo; cada linha abre as suas.</source>
        <translation>Sum of the lines below; each line opens its own rows.</translation>
    </message>
    <message>
        <source>Subtotal de %1</source>
        <translation>Subtotal of %1</translation>
    </message>
    <message>
        <source>Total de %1</source>
        <translation>Total of %1</translation>
    </message>
    <message>
        <source>Resultado do balanço</source>
        <translation>Balance result</translation>
    </message>
    <message>
        <source>Movimentos da conta %1 %2</source>
        <translation>Movements of account %1 %2</translation>
    </message>
    <message>
        <source>O saldo da conta é o saldo inicial mais os créditos e menos os débitos até a data base (VALOR). O relatório lê o saldo anterior ao dia do total corrido que a suíte mantém destes movimentos (orvex_fin.saldo_anterior) e soma a ele os débitos e créditos do dia.</source>
        <translation>The account's balance is the opening balance plus the credits and less the debits up to the base date (VALOR). The report reads the balance before the day from the running total the suite keeps of these movements (orvex_fin.saldo_anterior) and adds the day's debits and credits to it.</translation>
    </message>
    <message>
        <source>Baixas do título %1 de %2</source>
        <translation>Settlements of title %1 of %2</translation>
    </message>
    <message>
        <source>O valor em aberto é o da rotina da suíte (%1): o valor do título menos as baixas até a data base (VALOR), nunca abaixo de zero.</source>
        <translation>The open value is the suite routine's (%1): the title's value less its settlements up to the base date (VALOR), never below zero.</translation>
    </message>
    <message>
        <source>A linha entra no balanço com a parte do rateio (PARTE) deste valor.</source>
        <translation>The row enters the balance sheet with the allocation's share (PARTE) of this value.</translation>
    </message>
</context>
<context>
    <name>IncomeStatementDrill</name>
    <message>
        <source>Cada documento entra com a sua parte (%1); o valor é a soma.</source>
        <translation>Each document enters with its share (%1); the figure is the sum.</translation>
    </message>
    <message>
        <source>Cada material entra com o seu saldo vezes o custo médio (%1); o valor é a soma.</source>
        <translation>Each material enters with its balance times the average cost (%1); the figure is the sum.</translation>
    </message>
    <message>
        <source>Soma das linhas abaixo, cada uma com o seu sinal; cada linha abre as suas.</source>
        <translation>Sum of the lines below, each with its sign; each line opens its own rows.</translation>
    </message>
    <message>
        <source>Saldo de cada conta a partir do saldo anterior e dos movimentos.</source>
        <translation>Balance of each account from the previous balance and the movements.</translation>
    </message>
    <message>
        <source>Este valor é uma proporção entre outros valores do demonstrativo, não uma soma de linhas.</source>
        <translation>This figure is a ratio between other figures of the statement, not a sum of rows.</translation>
    </message>
    <message>
        <source>Movimentos de estoque de %1 em %2</source>
        <translation>Stock movements of %1 in %2</translation>
    </message>
    <message>
        <source>O valor do estoque é o peso em estoque (a soma de PESO) vezes o custo médio (a soma de VALOR_ENTRADA sobre a soma de PESO_ENTRADA), arredondado a 6 casas. O relatório lê o peso e o custo médio das rotinas da suíte, dos saldos corridos que ela mantém destes movimentos.</source>
        <translation>The stock's value is the weight in stock (the sum of PESO) times the average cost (the sum of VALOR_ENTRADA over the sum of PESO_ENTRADA), rounded to 6 places. The report reads the weight and the average cost from the suite's routines, from the running balances it keeps of these movements.</translation>
    </message>
    <message>
        <source>%1 %2: a parte do item %3</source>
        <translation>%1 %2: the share of item %3</translation>
    </message>
    <message>
        <source>A parte do item é a soma dos títulos da nota (VALOR, em %1) vezes o total do item (TOTAL_ITEM) sobre o valor da nota (VALOR_NOTA); %2 traz todos os itens da nota, cada um com a sua parte.</source>
        <translation>The item's share is the sum of the invoice's titles (VALOR, in %1) times the item's total (TOTAL_ITEM) over the invoice's value (VALOR_NOTA); %2 lists every item of the invoice, each with its share.</translation>
    </message>
    <message>
        <source>A parte do item é o seu valor (VALOR_ITEM) vezes o rateio da nota: a soma dos rateios dos seus títulos na conta 57 (RATEIO, em %1); %2 traz todos os itens da nota, cada um com a sua parte.</source>
        <translation>The item's share is its value (VALOR_ITEM) times the invoice's allocation: the sum of the allocations of its titles to account 57 (RATEIO, in %1); %2 lists every item of the invoice, each with its share.</translation>
    </message>
</context>
</TS>
