<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>Statements</name>
    <message>
        <source>Montando as páginas do relatório</source>
        <translation>Armando las páginas del informe</translation>
    </message>
    <message>
        <source>Empresas e almoxarifados selecionados</source>
        <translation>Empresas y almacenes seleccionados</translation>
    </message>
    <message>
        <source>Saldos do balanço</source>
        <translation>Saldos del balance</translation>
    </message>
    <message>
        <source>Movimento de estoque por família e grupo</source>
        <translation>Movimiento de stock por familia y grupo</translation>
    </message>
    <message>
        <source>Despesas por conta contábil</source>
        <translation>Gastos por cuenta contable</translation>
    </message>
    <message>
        <source>Lucro bruto atualizado</source>
        <translation>Utilidad bruta actualizada</translation>
    </message>
    <message>
        <source>Lucro líquido</source>
        <translation>Utilidad neta</translation>
    </message>
    <message>
        <source>Demonstrativo do Resultado do Exercício</source>
        <translation>Estado de Resultados del Ejercicio</translation>
    </message>
    <message>
        <source>Balanço Patrimonial (Financeiro)</source>
        <translation>Balance General (Financiero)</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Fecha Base</translation>
    </message>
    <message>
        <source>Quebrar por Objeto de Custo</source>
        <translation>Separar por Objeto de Costo</translation>
    </message>
    <message>
        <source>Pesquisar empresa (%1)</source>
        <translation>Buscar empresa (%1)</translation>
    </message>
    <message>
        <source>"%1" não é uma data válida. Informe a data no formato dd/mm/aaaa ou deixe o campo vazio.</source>
        <translation>"%1" no es una fecha válida. Informe la fecha en el formato dd/mm/aaaa o deje el campo vacío.</translation>
    </message>
    <message>
        <source>Processando</source>
        <translation>Procesando</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelando...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Tempo decorrido: %1:%2</source>
        <translation>Tiempo transcurrido: %1:%2</translation>
    </message>
    <message>
        <source>Linha %1: &apos;%2&apos; não é um código de empresa.</source>
        <translation>Línea %1: &apos;%2&apos; no es un código de empresa.</translation>
    </message>
    <message>
        <source>Informe ao menos uma empresa.</source>
        <translation>Informe al menos una empresa.</translation>
    </message>
    <message>
        <source>Informe a data inicial do período.</source>
        <translation>Indique la fecha inicial del período.</translation>
    </message>
    <message>
        <source>Informe a data final do período.</source>
        <translation>Indique la fecha final del período.</translation>
    </message>
    <message>
        <source>A data inicial (%1) é posterior à data final (%2).</source>
        <translation>La fecha inicial (%1) es posterior a la fecha final (%2).</translation>
    </message>
    <message>
        <source>Informe a data base.</source>
        <translation>Indique la fecha base.</translation>
    </message>
    <message>
        <source>Informe a segunda data base.</source>
        <translation>Indique la segunda fecha base.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um código de empresa</source>
        <translation>&apos;%1&apos; no es un código de empresa</translation>
    </message>
    <message>
        <source>%1: sem permissão</source>
        <translation>%1: sin permiso</translation>
    </message>
    <message>
        <source>%1: empresa inexistente</source>
        <translation>%1: empresa inexistente</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Consolidado</source>
        <translation>Consolidado</translation>
    </message>
    <message>
        <source>A comparação mês a mês abrange no máximo %1 meses; o período informado abrange %2.</source>
        <translation>La comparación mes a mes abarca como máximo %1 meses; el período informado abarca %2.</translation>
    </message>
    <message>
        <source>Comparar com</source>
        <translation>Comparar con</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Período anterior de mesma duração</source>
        <translation>Período anterior de igual duración</translation>
    </message>
    <message>
        <source>Mesmo período do ano anterior</source>
        <translation>Mismo período del año anterior</translation>
    </message>
    <message>
        <source>Mês a mês</source>
        <translation>Mes a mes</translation>
    </message>
    <message>
        <source>Empresa por empresa</source>
        <translation>Empresa por empresa</translation>
    </message>
    <message>
        <source>Segunda data base</source>
        <translation>Segunda fecha base</translation>
    </message>
    <message>
        <source>Período atual</source>
        <translation>Período actual</translation>
    </message>
    <message>
        <source>Período anterior</source>
        <translation>Período anterior</translation>
    </message>
    <message>
        <source>Ano anterior</source>
        <translation>Año anterior</translation>
    </message>
    <message>
        <source>Variação</source>
        <translation>Variación</translation>
    </message>
    <message>
        <source>Variação %</source>
        <translation>Variación %</translation>
    </message>
    <message>
        <source>Demonstrativo por família e grupo e demonstrativo de despesas: somente a coluna %1, %2.</source>
        <translation>Demostrativo por familia y grupo y demostrativo de gastos: solo la columna %1, %2.</translation>
    </message>
    <message>
        <source>Demonstrativo por família e grupo e demonstrativo de despesas: somente o período atual, %1.</source>
        <translation>Demostrativo por familia y grupo y demostrativo de gastos: solo el período actual, %1.</translation>
    </message>
</context>
<context>
    <name>BalanceSheetDrill</name>
    <message>
        <source>Saldo de cada conta: saldo anterior (SALDO_ANTERIOR) menos os débitos (VALOR_DEBITO) mais os créditos (VALOR_CREDITO) do dia; o valor é a soma dos saldos (VALOR).</source>
        <translation>Saldo de cada cuenta: saldo anterior (SALDO_ANTERIOR) menos los débitos (VALOR_DEBITO) más los créditos (VALOR_CREDITO) del día; el valor es la suma de los saldos (VALOR).</translation>
    </message>
    <message>
        <source>Cada título entra com o seu valor em aberto (VALOR_ABERTO) vezes a parte do rateio (PARTE), arredondado a 2 casas (VALOR); o valor é a soma.</source>
        <translation>Cada título entra con su valor pendiente (VALOR_ABERTO) por la parte del prorrateo (PARTE), redondeado a 2 decimales (VALOR); el valor es la suma.</translation>
    </message>
    <message>
        <source>Cada material entra com a quantidade (QUANTIDADE) vezes o custo médio (CUSTO_MEDIO), arredondado a 6 casas (VALOR); o valor é a soma, arredondada a 2 casas.</source>
        <translation>Cada material entra con la cantidad (QUANTIDADE) por el costo medio (CUSTO_MEDIO), redondeado a 6 decimales (VALOR); el valor es la suma, redondeada a 2 decimales.</translation>
    </message>
    <message>
        <source>As linhas deste valor ainda não podem ser abertas.</source>
        <translation>Las líneas de este valor todavía no se pueden abrir.</translation>
    </message>
    <message>
        <source>O valor junta %1 linhas do relatório com o mesmo texto.</source>
        <translation>El valor reúne %1 líneas del informe con el mismo texto.</translation>
    </message>
    <message>
        <source>O relatório não tem esta linha.</source>
        <translation>El informe no tiene esta línea.</translation>
    </message>
    <message>
        <source>Soma das linhas abaixo; cada linha abre as suas.</source>
        <translation>Suma de las líneas de abajo; cada línea abre las suyas.</translation>
    </message>
    <message>
        <source>Subtotal de %1</source>
        <translation>Subtotal de %1</translation>
    </message>
    <message>
        <source>Total de %1</source>
        <translation>Total de %1</translation>
    </message>
    <message>
        <source>Resultado do balanço</source>
        <translation>Resultado del balance</translation>
    </message>
    <message>
        <source>Movimentos da conta %1 %2</source>
        <translation>Movimientos de la cuenta %1 %2</translation>
    </message>
    <message>
        <source>O saldo da conta é o saldo inicial mais os créditos e menos os débitos até a data base (VALOR). O relatório lê o saldo anterior ao dia do total corrido que a suíte mantém destes movimentos (orvex_fin.saldo_anterior) e soma a ele os débitos e créditos do dia.</source>
        <translation>El saldo de la cuenta es el saldo inicial más los créditos y menos los débitos hasta la fecha base (VALOR). El informe lee el saldo anterior al día del total acumulado que la suite mantiene de estos movimientos (orvex_fin.saldo_anterior) y le suma los débitos y créditos del día.</translation>
    </message>
    <message>
        <source>Baixas do título %1 de %2</source>
        <translation>Bajas del título %1 de %2</translation>
    </message>
    <message>
        <source>O valor em aberto é o da rotina da suíte (%1): o valor do título menos as baixas até a data base (VALOR), nunca abaixo de zero.</source>
        <translation>El valor pendiente es el de la rutina de la suite (%1): el valor del título menos las bajas hasta la fecha base (VALOR), nunca por debajo de cero.</translation>
    </message>
    <message>
        <source>A linha entra no balanço com a parte do rateio (PARTE) deste valor.</source>
        <translation>La línea entra en el balance con la parte del prorrateo (PARTE) de este valor.</translation>
    </message>
</context>
<context>
    <name>IncomeStatementDrill</name>
    <message>
        <source>Cada documento entra com a sua parte (%1); o valor é a soma.</source>
        <translation>Cada documento entra con su parte (%1); el valor es la suma.</translation>
    </message>
    <message>
        <source>Cada material entra com o seu saldo vezes o custo médio (%1); o valor é a soma.</source>
        <translation>Cada material entra con su saldo por el costo medio (%1); el valor es la suma.</translation>
    </message>
    <message>
        <source>Soma das linhas abaixo, cada uma com o seu sinal; cada linha abre as suas.</source>
        <translation>Suma de las líneas de abajo, cada una con su signo; cada línea abre las suyas.</translation>
    </message>
    <message>
        <source>Saldo de cada conta a partir do saldo anterior e dos movimentos.</source>
        <translation>Saldo de cada cuenta a partir del saldo anterior y de los movimientos.</translation>
    </message>
    <message>
        <source>Este valor é uma proporção entre outros valores do demonstrativo, não uma soma de linhas.</source>
        <translation>Este valor es una proporción entre otros valores del demostrativo, no una suma de líneas.</translation>
    </message>
    <message>
        <source>Movimentos de estoque de %1 em %2</source>
        <translation>Movimientos de existencias de %1 en %2</translation>
    </message>
    <message>
        <source>O valor do estoque é o peso em estoque (a soma de PESO) vezes o custo médio (a soma de VALOR_ENTRADA sobre a soma de PESO_ENTRADA), arredondado a 6 casas. O relatório lê o peso e o custo médio das rotinas da suíte, dos saldos corridos que ela mantém destes movimentos.</source>
        <translation>El valor de las existencias es el peso en existencia (la suma de PESO) por el costo medio (la suma de VALOR_ENTRADA sobre la suma de PESO_ENTRADA), redondeado a 6 decimales. El informe lee el peso y el costo medio de las rutinas de la suite, de los saldos acumulados que ella mantiene de estos movimientos.</translation>
    </message>
    <message>
        <source>%1 %2: a parte do item %3</source>
        <translation>%1 %2: la parte del ítem %3</translation>
    </message>
    <message>
        <source>A parte do item é a soma dos títulos da nota (VALOR, em %1) vezes o total do item (TOTAL_ITEM) sobre o valor da nota (VALOR_NOTA); %2 traz todos os itens da nota, cada um com a sua parte.</source>
        <translation>La parte del ítem es la suma de los títulos de la factura (VALOR, en %1) por el total del ítem (TOTAL_ITEM) sobre el valor de la factura (VALOR_NOTA); %2 trae todos los ítems de la factura, cada uno con su parte.</translation>
    </message>
    <message>
        <source>A parte do item é o seu valor (VALOR_ITEM) vezes o rateio da nota: a soma dos rateios dos seus títulos na conta 57 (RATEIO, em %1); %2 traz todos os itens da nota, cada um com a sua parte.</source>
        <translation>La parte del ítem es su valor (VALOR_ITEM) por el prorrateo de la factura: la suma de los prorrateos de sus títulos en la cuenta 57 (RATEIO, en %1); %2 trae todos los ítems de la factura, cada uno con su parte.</translation>
    </message>
</context>
</TS>
