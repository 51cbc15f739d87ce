# comment line
Íß²Û¯Ä	„
ƒƒ^ƒV@‚   „‚½‚¿
