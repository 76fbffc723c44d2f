select tmp.codigo_empresa,
       tmp.descricao,
       tmp.razao_social
  from (select empresa.codigo_empresa,
               empresa.razao_social descricao,
               '('||to_char(empresa.codigo_empresa,'00')||') '||empresa.razao_social razao_social
          from orvex_fis.empresa
         where orvex.permissao_empresa(empresa.codigo_empresa) = 1) tmp
 order by tmp.codigo_empresa
