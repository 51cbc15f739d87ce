// The eight part dialogs as one table, for the tests that hold for each of
// them: how to make the form, and the sample database's records as the
// dialog must list them.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../SampleFixture.h"
#include "QtText.h"
#include "TColorListBox.h"
#include "TFormSelectComp.h"
#include "TFormSelectDisk.h"
#include "TFormSelectEngine.h"
#include "TFormSelectEsc.h"
#include "TFormSelectFrame.h"
#include "TFormSelectMove.h"
#include "TFormSelectSensor.h"
#include "TFormSelectTurbo.h"
#include "TStatusRow.h"

struct PartMemberCase {
  const char* label;
  TPartKind kind;
  std::function<std::unique_ptr<TPartDialog>()> make;
  const char* caption;      // with the sample's count
  const char* line1;        // the line of record 1, code page 932
  const char* doc1;         // the description of record 1
  std::vector<int> blue;    // the sample's blue rows
};

template <class Form>
std::unique_ptr<TPartDialog> Make() {
  return std::make_unique<Form>();
}

inline const std::vector<PartMemberCase>& PartMemberCases() {
  static const std::vector<PartMemberCase> cases = {
      {"frame", pkFrame, Make<TFormSelectFrame>, "ムーバルフレーム (9 種類)",
       "ＲＶＬ−２０    " "  1100" "   130" "   16" "    40" "    45" "    85" "    55" "    6",
       "軽量級の量産フレーム。回避に優れる", {5, 6, 7, 8}},
      {"engine", pkEngine, Make<TFormSelectEngine>, "エンジン (8 種類)",
       "　　ＧＸ−４      " "     250" "      40" "     400", "小型の省エネルギー機関", {6, 7}},
      {"computer", pkComp, Make<TFormSelectComp>, "コンピュータ (6 種類)",
       "ＣＰ−２          " "     400" "      10" "     2", "量産型の戦闘用コンピュータ", {4, 5}},
      {"disk", pkDisk, Make<TFormSelectDisk>, "ミッションディスク (7 種類)",
       "射撃特化ディスク    " "    400" "        5" "       -2" "        2", "射撃戦闘を補助する", {4, 5, 6}},
      {"sensor", pkSensor, Make<TFormSelectSensor>, "センサー (6 種類)",
       "広角カメラ              " "     400" "       5" "       2" "       2", "視野の広い光学センサー", {5}},
      {"propulsion", pkMove, Make<TFormSelectMove>, "補助推進装置 (5 種類)",
       "バーニアスラスター      " "   900" "      15" "      1" "      4" "       1", "姿勢制御用の小型推進器", {4}},
      {"escape", pkEsc, Make<TFormSelectEsc>, "脱出装置 (5 種類)",
       "射出座席          " "     400" "       8" "      20", "座席ごと射出する", {4}},
      {"amplifier", pkTurbo, Make<TFormSelectTurbo>, "反応増幅装置 (4 種類)",
       "ブーストＩ        " "     300" "       5" "      10", "反応を一時的に高める", {3}},
  };
  return cases;
}

inline void PrintTo(const PartMemberCase& c, std::ostream* os) { *os << c.label; }

inline std::string PartCaseName(const ::testing::TestParamInfo<PartMemberCase>& info) { return info.param.label; }

// The catalogue record i of a kind, writable (the loaded sample lives in
// vela_wp's pool; each test loads it afresh).
inline void* Record(TPartKind kind, int i) { return gData->Catalogs[PartMember(kind).Catalog].Entry[i]; }

// A record's price and weight (the disk weighs nothing: null).
inline int32_t& RecordPrice(TPartKind kind, int i) {
  void* r = Record(kind, i);
  switch (kind) {
    case pkFrame: return static_cast<TFrameData*>(r)->Price;
    case pkEngine: return static_cast<TEngineData*>(r)->Price;
    case pkComp: return static_cast<TCompData*>(r)->Price;
    case pkDisk: return static_cast<TDiskData*>(r)->Price;
    case pkSensor: return static_cast<TSenData*>(r)->Price;
    case pkMove: return static_cast<TMoveData*>(r)->Price;
    case pkEsc: return static_cast<TEscData*>(r)->Price;
    default: return static_cast<TTurboData*>(r)->Price;
  }
}

inline int32_t* RecordWeight(TPartKind kind, int i) {
  void* r = Record(kind, i);
  switch (kind) {
    case pkFrame: return &static_cast<TFrameData*>(r)->Weight;
    case pkEngine: return &static_cast<TEngineData*>(r)->Weight;
    case pkComp: return &static_cast<TCompData*>(r)->Weight;
    case pkDisk: return nullptr;
    case pkSensor: return &static_cast<TSenData*>(r)->Weight;
    case pkMove: return &static_cast<TMoveData*>(r)->Weight;
    case pkEsc: return &static_cast<TEscData*>(r)->Weight;
    default: return &static_cast<TTurboData*>(r)->Weight;
  }
}

inline std::string Bytes(const QString& text) {
  std::string out;
  EXPECT_TRUE(cp932::FromQString(text, out)) << text.toStdString();
  return out;
}

inline QString Q(const char* cp932Text) { return cp932::ToQString(cp932Text); }

// A user's highlight of a row (as a click or an arrow key would make it).
inline void Highlight(TPartDialog& form, int row) { form.ColorListBox1->setCurrentRow(row); }

// Scripts the next run of the form's own class (the runner knows a dialog
// by its class).
inline void OnForm(ScriptedDialogRunner& dialogs, const TPartDialog& form, std::function<int(TPartDialog&)> script) {
  dialogs.On(form.metaObject()->className(),
             [script](QDialog& shown) { return script(*qobject_cast<TPartDialog*>(&shown)); });
}

inline TColor RowColor(const TPartDialog& form, int row) { return form.ColorListBox1->ItemColor(row); }
