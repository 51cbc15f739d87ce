// Captions of the editor's message boxes.
#pragma once

constexpr char kCaptionWarning[] = "ＤＯＲＶ警告メッセージ";
constexpr char kCaptionQuestion[] = "ＤＯＲＶ確認メッセージ";
constexpr char kCaptionError[] = "ＤＯＲＶエラーメッセージ";
