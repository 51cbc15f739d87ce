# a b
/ a b
x
p 1
q 2 r
