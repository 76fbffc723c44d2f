select ORVEX.PKG_ORVEX.Get_Empresa EMPRESA from dual
