select orvex.permissao_empresa(:empresa) PERMITIDA from dual
