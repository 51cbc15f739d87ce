// Compiled with -Wpedantic -Werror (see the top CMakeLists.txt): the record
// headers stay ISO C++, so every compiler lays the records out alike.
#include "PartsRecords.h"
#include "Records.h"
#include "WpRecords.h"
