/*
 * Defines vela_wp's messages as pairs of id and text, wrapped in one constant table.
 */
#include "VelaWpStrings.h"

namespace {
const StringEntry kEntries[] = {
    {41000, "この操作はできません"},
    {41007, "メモリが不足しています。武装データの読みこみが失敗しました"},
    {41040, "武装データファイル(%s)が読みこめません"},
    {41041, "武装データファイル(%s)の形式が不正です"},
    {41042, "パーツデータファイル(%s)が読みこめません"},
    {41043, "武装データのバージョンファイル(%s)が読みこめません"},
    {41060, "範囲「%s」は数で入力してください（例: 100）"},
};
}  // namespace

// The count comes from the array, so it follows added entries.
const StringTable kVelaWpStrings(kEntries, sizeof kEntries / sizeof kEntries[0]);
