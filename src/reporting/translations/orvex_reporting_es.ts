<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>TF_Preview</name>
    <message>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cierre la ventana</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Paginación</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Ancho de página</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Página entera</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Tamaño normal</translation>
    </message>
    <message>
        <source>Miniaturas</source>
        <translation>Miniaturas</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar as miniaturas das páginas</source>
        <translation>Mostrar u ocultar las miniaturas de las páginas</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Imprime</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Ir a página ...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Nenhum relatório para salvar.</source>
        <translation>Ningún informe para guardar.</translation>
    </message>
    <message>
        <source>'%1' não é um número de página válido.</source>
        <translation>'%1' no es un número de página válido.</translation>
    </message>
    <message>
        <source>Localizar:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Localizar a próxima ocorrência</source>
        <translation>Buscar la siguiente ocurrencia</translation>
    </message>
    <message>
        <source>Fechar a busca</source>
        <translation>Cerrar la búsqueda</translation>
    </message>
    <message>
        <source>Texto não encontrado: &quot;%1&quot;.</source>
        <translation>Texto no encontrado: &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>SaveAs</name>
    <message>
        <source>Salvar como</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Excel (*.xlsx)</source>
        <translation>Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Salvar como...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Salvar o relatório em PDF ou Excel</source>
        <translation>Guardar el informe en PDF o Excel</translation>
    </message>
    <message>
        <source>Relatório exportado com sucesso</source>
        <translation>Informe exportado con éxito</translation>
    </message>
</context>
<context>
    <name>TF_RelatorioExportar</name>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Caminho</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Não foi informado o caminho para salvar o arquivo. Por favor, verifique!</source>
        <translation>No se informó la ruta para guardar el archivo. Por favor, ¡verifique!</translation>
    </message>
</context>
<context>
    <name>TF_Consult_Form5</name>
    <message>
        <source>Fechar a janela</source>
        <translation>Cierre la ventana</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Ver detalles del elemento seleccionado</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir os dados da consulta</source>
        <translation>Imprimir los datos de la consulta</translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>Exibir o gráfico da consulta</source>
        <translation>Ver el gráfico de la consulta</translation>
    </message>
</context>
<context>
    <name>FigureDetailWindow</name>
    <message>
        <source>Composição do valor</source>
        <translation>Composición del valor</translation>
    </message>
    <message>
        <source>&amp;Localizar:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Total das linhas: %1</source>
        <translation>Total de las líneas: %1</translation>
    </message>
    <message>
        <source>confere com o valor do relatório</source>
        <translation>coincide con el valor del informe</translation>
    </message>
    <message>
        <source>difere do valor do relatório em %1</source>
        <translation>difiere del valor del informe en %1</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>RowsListing</name>
    <message>
        <source>Total das linhas</source>
        <translation>Total de las líneas</translation>
    </message>
</context>
</TS>
