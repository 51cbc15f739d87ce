// The parts detail texts: three bought parts a family, each with its name, a
// rule, its figures from the design and the description of the catalogue
// record found for it.
#include <array>
#include <cstring>
#include <functional>

#include "AkText.h"
#include "Cp932.h"
#include "DetailText.h"
#include "PartsData.h"
#include "VelaAk.h"

namespace {

// How a part's catalogue record is recognised.
enum class Match {
  Exact,    // the record's name equals the part name up to its first "／"
  Contains  // the record's name contains the part name
};

// The description of the first catalogue record that matches the part name,
// or null when there is none or it has no description. The table is walked
// up to its first null entry, never past its last record.
template <typename Record>
const char* FindDoc(void* const* table, const std::string& partName, Match match) {
  std::string key = partName;
  if (match == Match::Exact) {
    const int32_t slash = cp932::Find(key.c_str(), "／");
    if (slash >= 0) key.resize(static_cast<size_t>(slash));
  }
  for (int32_t i = 0; i < kMaxCatalogRecords; ++i) {
    const auto* record = static_cast<const Record*>(CatalogEntry(table, i));
    if (record == nullptr) break;
    const std::string name = FieldText(record->Name);
    const bool found = match == Match::Exact ? name == key : cp932::Find(name.c_str(), key.c_str()) >= 0;
    if (found) return record->Doc;
  }
  return nullptr;
}

// One part's block: heading, then for a bought part its name, a rule as long
// as the heading line, its figure lines and the comment line with the
// description of its catalogue record; for a part not bought "未購入" and a
// rule; then the block's ending.
struct PartBlock {
  const char* heading;
  char const (&name)[80];
  int32_t price;  // above 0: bought
  void* const* table;
  Match match;
  const char* ending;
};

template <typename Record>
void AppendPart(const PartBlock& block, TextBuilder& out, const std::function<void(TextBuilder&)>& figures) {
  const std::string name = FieldText(block.name);
  const bool bought = block.price > 0;
  out.Append(block.heading);
  std::string line = bought ? std::string(" ").append(name).append("\r\n") : std::string("未購入\r\n");
  out.Append(line.c_str());
  FillRuleLine(line, std::strlen(block.heading));
  out.Append(line.c_str());
  if (bought) {
    figures(out);
    out.Append("　　コメント： ");
    const char* doc = FindDoc<Record>(block.table, name, block.match);
    if (doc != nullptr) out.Append(doc);
    out.Append("\r\n");
  }
  out.Append(block.ending);
}

// "　　価格： %8sＣｒ    重量： %s", as most blocks begin their figures.
void AppendPriceWeight(int32_t price, int32_t weight, TextBuilder& out) {
  out.Appendf("　　価格： %8sＣｒ    重量： %s", WideNumber(price).c_str(), WideNumber(weight).c_str());
}

void AppendAttackEvasion(int32_t attack, int32_t evasion, TextBuilder& out) {
  out.Appendf("　　攻撃修正： %6s    防御修正： %6s\r\n", WideNumber(attack).c_str(), WideNumber(evasion).c_str());
}

// Three lines of per-body-part values in the order head and torso, right and
// left arm, right and left leg.
void AppendBodyRows(const char* title, const std::array<int32_t, 6>& v, TextBuilder& out) {
  out.Appendf("　　%s  頭部：%6s  胴部：%6s\r\n", title, WideNumber(v[bpHead]).c_str(), WideNumber(v[bpTorso]).c_str());
  out.Appendf("　　　　　　右腕：%6s  左腕：%6s\r\n", WideNumber(v[bpRightArm]).c_str(),
              WideNumber(v[bpLeftArm]).c_str());
  out.Appendf("　　　　　　右脚：%6s  左脚：%6s\r\n", WideNumber(v[bpRightLeg]).c_str(),
              WideNumber(v[bpLeftLeg]).c_str());
}

}  // namespace

void FillRuleLine(std::string& line, size_t count) {
  size_t m = line.size();
  if (m > 2) m -= 2;
  line.assign(count + m, '-');
  line += "\r\n";
}

void MakeFrameEngineArmorDetail(const TAkData& ak, void* const* frames, void* const* engines, void* const* armors,
                                TextBuilder& out) {
  AppendPart<TFrameData>({"ムーバルフレーム：", ak.FrameName, ak.FramePrice, frames, Match::Exact, "\r\n\r\n"}, out,
                         [&](TextBuilder& o) {
                           AppendPriceWeight(ak.FramePrice, ak.FrameWeight, o);
                           o.Appendf("    回避修正： %s\r\n　　搭載可能なエンジンのレベル： %s  \r\n\r\n",
                                     WideNumber(ak.FrameEvasion).c_str(), WideNumber(ak.FrameLevel).c_str());
                           AppendBodyRows("耐久値", FieldValues<6>(ak.FrameDurability), o);
                         });

  AppendPart<TEngineData>({"エンジン：", ak.EngineName, ak.EnginePrice, engines, Match::Contains, "\r\n\r\n"}, out,
                          [&](TextBuilder& o) {
                            AppendPriceWeight(ak.EnginePrice, ak.EngineWeight, o);
                            o.Appendf("    パワー： %s\r\n", WideNumber(ak.EnginePower).c_str());
                          });

  AppendPart<TArmorData>({"装甲材：", ak.ArmorName, ak.ArmorUnitPrice, armors, Match::Contains, "\r\n"}, out,
                         [&](TextBuilder& o) {
                           AppendPriceWeight(ak.ArmorUnitPrice, ak.ArmorUnitWeight, o);
                           o.Append("\r\n\r\n");
                           AppendBodyRows("装甲値", FieldValues<6>(ak.ArmorPlates), o);
                         });
}

void MakeCompDiskSensorDetail(const TAkData& ak, void* const* comps, void* const* disks, void* const* sensors,
                              TextBuilder& out) {
  AppendPart<TCompData>({"コンピュータ：", ak.CompModel, ak.CompPrice, comps, Match::Contains, "\r\n\r\n"}, out,
                        [&](TextBuilder& o) {
                          AppendPriceWeight(ak.CompPrice, ak.CompWeight, o);
                          o.Appendf("\r\n    レベル： %s\r\n", WideNumber(ak.CompLevel).c_str());
                        });

  AppendPart<TDiskData>({"ミッションディスク：", ak.DiskName, ak.DiskPrice, disks, Match::Contains, "\r\n\r\n"}, out,
                        [&](TextBuilder& o) {
                          o.Appendf("　　価格： %8sＣｒ\r\n", WideNumber(ak.DiskPrice).c_str());
                          AppendAttackEvasion(ak.DiskAttack, ak.DiskEvasion, o);
                          o.Appendf("    レベル： %s\r\n", WideNumber(ak.DiskLevel).c_str());
                        });

  AppendPart<TSenData>({"センサー：", ak.SensorName, ak.SensorPrice, sensors, Match::Contains, "\r\n"}, out,
                       [&](TextBuilder& o) {
                         AppendPriceWeight(ak.SensorPrice, ak.SensorWeight, o);
                         o.Append("\r\n");
                         AppendAttackEvasion(ak.SensorAttack, ak.SensorEvasion, o);
                       });
}

void MakeEscMoveTurboDetail(const TAkData& ak, void* const* escs, void* const* moves, void* const* turbos,
                            TextBuilder& out) {
  AppendPart<TEscData>({"脱出装置：", ak.EscName, ak.EscPrice, escs, Match::Contains, "\r\n\r\n"}, out,
                       [&](TextBuilder& o) {
                         AppendPriceWeight(ak.EscPrice, ak.EscWeight, o);
                         o.Appendf("\r\n    脱出修正： %s\r\n", WideNumber(ak.EscRate).c_str());
                       });

  AppendPart<TMoveData>({"補助推進装置：", ak.MoveName, ak.MovePrice, moves, Match::Contains, "\r\n\r\n"}, out,
                        [&](TextBuilder& o) {
                          AppendPriceWeight(ak.MovePrice, ak.MoveWeight, o);
                          o.Append("\r\n");
                          AppendAttackEvasion(ak.MoveAttack, ak.MoveEvasion, o);
                          o.Appendf("    増加移動量： %s\r\n", WideNumber(ak.MoveAmount).c_str());
                        });

  AppendPart<TTurboData>({"反応増幅装置：", ak.TurboName, ak.TurboPrice, turbos, Match::Contains, "\r\n"}, out,
                         [&](TextBuilder& o) {
                           AppendPriceWeight(ak.TurboPrice, ak.TurboWeight, o);
                           o.Appendf("\r\n    反応増幅量： %s    増幅開始時間: %s 分\r\n",
                                     WideNumber(ak.TurboAmount).c_str(), WideNumber(ak.TurboStart).c_str());
                         });
}

int32_t MakePartsDetail(TAkData* ak, int32_t family, void** table1, void** table2, void** table3, char* text) {
  TextBuilder out(text, kDetailTextSize);
  if (family == 0) {
    MakeFrameEngineArmorDetail(*ak, table1, table2, table3, out);
  } else if (family == 1) {
    MakeCompDiskSensorDetail(*ak, table1, table2, table3, out);
  } else {
    MakeEscMoveTurboDetail(*ak, table1, table2, table3, out);
  }
  return 0;
}
