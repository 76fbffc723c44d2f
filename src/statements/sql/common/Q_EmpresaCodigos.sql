select empresa.codigo_empresa
  from orvex_fis.empresa
