delete orvex.orvex_session where name like '*BDE*%'
