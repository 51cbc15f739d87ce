/*
 * Condition letters and labels by message kind: label n names letter n, "-" has none.
 */
#include "Records.h"

const char CondLetters[mkCount][10] = {
    "DEK-", "-", "D-", "D-", "DK-", "S-", "-", "-", "-", "-", "-",
};

const char CondLabels[mkCount][5][16] = {
    {"破壊", "防御", "貫通"},
    {},
    {"相手殺害"},
    {"選手死亡"},
    {"自爆引き分け", "自爆道連れ"},
    {"脱出失敗"},
    {},
    {},
    {},
    {},
    {},
};
