select * from orvex.orvex_session where name like '*BDE*%' order by n_value
