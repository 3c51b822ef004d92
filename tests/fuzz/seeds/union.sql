/* c */ select a || b from t {IF ORA} x {FI} union all select top 1 * from u inner join v on a = b;
@
(SELECT A FROM B) C