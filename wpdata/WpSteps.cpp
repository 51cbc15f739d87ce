// The dialog steps: what each dialog shows, and how its answer is checked and
// stored in the settings before a new list is made.

#include "WpSteps.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Cp932.h"
#include "KanaConv.h"
#include "LoaderState.h"
#include "MessageBox.h"
#include "VelaWpStrings.h"
#include "VelaWp.h"
#include "WeaponValues.h"
#include "WpPrompter.h"

namespace {

constexpr char kRangeCaption[] = "範囲を入力してください";
// The bound edits take 16 bytes, the divisor 20 and the name text 60.
constexpr int32_t kBoundBytes = 16;
constexpr int32_t kDivisorBytes = 20;
constexpr int32_t kNameTextBytes = 60;
// Typed bounds are narrowed into buffers of this size before they are read.
constexpr size_t kNarrowSize = 20;

// Full-width digits and signs become half-width ones, so "５０" reads as 50.
std::string Narrow(const std::string& text, size_t size) {
  std::vector<char> buffer(size);
  ZenToHan(text.c_str(), buffer.data(), size);
  return buffer.data();
}

int32_t Clamp16(int32_t value) {
  return std::clamp<int32_t>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
}

void MakeList(TWpSelectBuffer* buffer, TWpPredicate test) {
  WpPredicate = test;
  NewListFromCurrent(buffer);
}

WpRangeRequest RangeRequest(std::string lowLabel, std::string highLabel, std::string lowText, std::string highText) {
  WpRangeRequest request;
  request.caption = kRangeCaption;
  request.lowLabel = std::move(lowLabel);
  request.highLabel = std::move(highLabel);
  request.lowText = std::move(lowText);
  request.highText = std::move(highText);
  request.maxBytes = kBoundBytes;
  return request;
}

// Whether a narrowed bound is a number as a whole: blanks around an optional
// sign and decimal digits. An empty bound counts, as each step gives it a
// meaning of its own.
bool IsTypedNumber(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return true;
  const size_t last = text.find_last_not_of(" \t");
  size_t i = first;
  if (text[i] == '+' || text[i] == '-') ++i;
  if (i > last) return false;
  for (; i <= last; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

// Asks for two numeric bounds until both are numbers: text that is none is
// answered with a message that names its bound by its label, and the dialog
// comes back holding what was typed, on that bound, so that a typing slip
// never filters by a number the user did not mean. The answer comes back
// narrowed to half-width characters.
int32_t AskNumbers(WpRangeRequest request, WpRangeAnswer& answer) {
  for (;;) {
    const int32_t result = CurrentPrompter().AskRange(DialogOwner, request, answer);
    if (result != kDialogOk) return result;
    const std::string low = Narrow(answer.lowText, kNarrowSize);
    const std::string high = Narrow(answer.highText, kNarrowSize);
    const bool lowNumber = IsTypedNumber(low);
    if (lowNumber && IsTypedNumber(high)) {
      answer = WpRangeAnswer{low, high};
      return result;
    }
    const std::string text = kVelaWpStrings.Filled(WPS_NOT_A_NUMBER, lowNumber ? request.highLabel : request.lowLabel);
    DorvMessageBox(DialogOwner, text.c_str(), kRangeCaption, MB_OK | MB_ICONEXCLAMATION);
    request.lowText = answer.lowText;
    request.highText = answer.highText;
    request.wrongEdit = lowNumber ? 1 : 0;
  }
}

}  // namespace

int32_t ReadTypedNumber(const char* text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  // One past the largest magnitude is enough to know where to stop.
  constexpr int64_t kLimit = int64_t{1} << 31;
  int64_t magnitude = 0;
  for (; *p >= '0' && *p <= '9'; ++p) magnitude = std::min(magnitude * 10 + (*p - '0'), kLimit);
  int64_t value = negative ? -magnitude : magnitude;
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t AskFirstChar(TWpSelectBuffer* buffer, TWpPredicate test) {
  TWpSelectSettings& s = *WpSettingsRef;
  WpRangeAnswer answer;
  if (CurrentPrompter().AskRange(DialogOwner, RangeRequest("開始の文字", "終了の文字", "０", "黑"), answer) !=
      kDialogOk)
    return 1;
  // One character is asked for; anything longer falls back to the default.
  const std::string low = answer.lowText.size() > 2 ? "０" : answer.lowText;
  const std::string high = answer.highText.size() > 2 ? "黑" : answer.highText;
  cp932::StoreText(s.Bounds.LowText, low);
  cp932::StoreText(s.Bounds.HighText, high);
  int32_t lo = FirstCharCode(s.Bounds.LowText);
  int32_t hi = FirstCharCode(s.Bounds.HighText);
  if (hi >= lo) {
    s.RangeLow = lo;
    s.RangeHigh = hi;
    MakeList(buffer, test);
  }
  return 0;
}

int32_t AskRange(TWpSelectBuffer* buffer, const char* label, TWpPredicate test) {
  TWpSelectSettings& s = *WpSettingsRef;
  WpPredicate = test;
  WpRangeAnswer answer;
  WpRangeRequest request = RangeRequest(std::string("下限の") + label, std::string("上限の") + label, "0", "32767");
  if (AskNumbers(request, answer) != kDialogOk) return 1;
  const std::string& low = answer.lowText;
  const std::string& high = answer.highText;
  // The bounds are 16-bit values of the records: a typed number beyond them
  // means "as far as it goes", never a wrapped number of the other sign.
  int32_t lo = low.empty() ? 0 : Clamp16(ReadTypedNumber(low.c_str()));
  int32_t hi = high.empty() ? std::numeric_limits<int16_t>::max() : Clamp16(ReadTypedNumber(high.c_str()));
  if (hi < lo) std::swap(lo, hi);
  s.RangeLow = lo;
  s.RangeHigh = hi;
  NewListFromCurrent(buffer);
  return 0;
}

int32_t AskDistance() {
  if (WpSettingsRef == nullptr) return kDialogCancel;
  TWpSelectSettings& s = *WpSettingsRef;
  WpRangeAnswer answer;
  int32_t result = AskNumbers(RangeRequest("距離(下限)", "距離(上限)", "1", "9"), answer);
  if (result != kDialogOk) return result;
  cp932::StoreText(s.Bounds.LowText, answer.lowText);
  cp932::StoreText(s.Bounds.HighText, answer.highText);
  int32_t lo = ReadTypedNumber(s.Bounds.LowText);
  int32_t hi = ReadTypedNumber(s.Bounds.HighText);
  if (hi < lo) std::swap(lo, hi);
  if (lo < 1 || hi > 9) return kDialogCancel;
  s.DistLow = lo - 1;
  s.DistHigh = hi - 1;
  return kDialogOk;
}

int32_t AskNameText(TWpSelectBuffer* buffer, TWpPredicate test) {
  WpTextRequest request;
  request.caption = "武装名の選択";
  request.prompt = "選択する文字を指定して下さい";
  request.maxBytes = kNameTextBytes;
  WpTextAnswer answer;
  if (CurrentPrompter().AskText(DialogOwner, request, answer) != kDialogOk) return 1;
  // The text starts at Bounds.HighText and runs on over Bounds.LowText.
  cp932::StoreText(WpSettingsRef->SearchText, kNameTextBytes + 1, answer.text);
  MakeList(buffer, test);
  return 0;
}

int32_t AskDivisor(TWpSelectBuffer* buffer, const char* caption, TWpPredicate test) {
  WpTextRequest request;
  request.caption = caption;
  request.prompt = "数を指定して下さい（１以上）";
  request.maxBytes = kDivisorBytes;
  WpTextAnswer answer;
  if (CurrentPrompter().AskText(DialogOwner, request, answer) != kDialogOk) return 1;
  int32_t divisor = ReadTypedNumber(Narrow(answer.text, kDivisorBytes + 1).c_str());
  if (divisor < 1) return 1;
  WpSettingsRef->RangeHigh = divisor;
  MakeList(buffer, test);
  return 0;
}

int32_t AskPlaces(TWpSelectBuffer* buffer, TWpPredicate test) {
  WpPlaceRequest request;
  request.caption = "武装を装備する位置を選んでください";
  WpPlaceChoice answer = request.initial;
  if (CurrentPrompter().AskPlaces(DialogOwner, request, answer) != kDialogOk) return 1;
  uint8_t* flags = WpSettingsRef->PlaceFlags;
  flags[wmOneHand] = answer.hand && answer.oneHand;
  flags[wmOneOrTwoHands] = answer.hand && answer.bothHands;
  flags[wmTwoHands] = answer.hand && answer.twoHands;
  flags[wmArm] = answer.arm;
  flags[wmShoulder] = answer.shoulder;
  MakeList(buffer, test);
  return 0;
}

int32_t AskAttribs(TWpSelectBuffer* buffer, TWpPredicate test) {
  WpAttribRequest request;
  request.caption = "武装の属性を指定します";
  request.hint = "武装データのディレクトリに、partsdoc.dat があれば、ここに説明を表示します。";
  if (WpAttribInfoRef != nullptr) {
    const TWpAttribInfo& info = *WpAttribInfoRef;
    const int32_t stored = info.Count;  // copied: a packed field binds no reference
    const int32_t count = std::clamp(stored, 0, kAttribCells);
    // The description lines lie in the record pool: read them only while it
    // holds the data they were found for.
    bool docs = RecordPool.State == TMemPool::Locked;
    for (int32_t i = 0; i < count; ++i) {
      request.chars.emplace_back(info.Chars[i], strnlen(info.Chars[i], sizeof info.Chars[i]));
      const char* doc = docs ? info.Docs[i] : nullptr;
      request.docs.emplace_back(doc != nullptr ? doc : "");
    }
  } else {
    // Without the attribute block the characters of the loaded data serve.
    size_t length = strnlen(WpAttribChars, sizeof WpAttribChars);
    for (size_t i = 0; i < length; i += 2) {
      request.chars.emplace_back(WpAttribChars + i, std::min<size_t>(2, length - i));
      request.docs.emplace_back();
    }
  }
  WpAttribAnswer answer;
  if (CurrentPrompter().AskAttribs(DialogOwner, request, answer) != kDialogOk) return 1;
  std::memcpy(WpSettingsRef->AttribFlags, answer.flags, sizeof answer.flags);
  MakeList(buffer, test);
  return 0;
}

int32_t AskCharClasses(TWpSelectBuffer* buffer, TWpPredicate test) {
  WpChoiceRequest request;
  request.caption = "文字コードの種別を指定してください";
  request.items = {"漢字", "カタカナ", "ひらがな", "数字", "英記号", "その他"};
  request.initial.assign(request.items.size(), false);
  WpChoiceAnswer answer;
  if (CurrentPrompter().AskChoices(DialogOwner, request, answer) != kDialogOk) return 1;
  for (size_t i = 0; i < request.items.size(); ++i) {
    WpSettingsRef->CharClassFlags[i] = i < answer.ticked.size() && answer.ticked[i] ? 1 : 0;
  }
  MakeList(buffer, test);
  return 0;
}

VELA_WP_API int32_t DispRangeSelect() { return AskDistance(); }
