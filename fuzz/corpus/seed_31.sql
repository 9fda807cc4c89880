select 1 /* nested /* comment */ */ -- line
