// The three exports. Each works on the editor's data module in place and
// never on a field the editor does not expect it to change.
#include "DorvConf.h"

#include "ConfSettings.h"
#include "ConfText.h"
#include "ConfVelaAk.h"
#include "DialogRunner.h"
#include "TFormAkDetail.h"
#include "TFormConfigure.h"
#include "TFormSelectAkFile.h"
#include "TgData.h"

#include <QDir>

int32_t ConfigureDorv(QWidget* owner, TgData** data) {
  if (data == nullptr || *data == nullptr) return 0;
  TFormConfigure form(owner, ConfSettings::From(**data));
  if (RunDialog(form) != DialogBase::mrOk) return 0;
  return form.Settings.WriteTo(**data) ? 1 : 0;
}

int32_t SelectAkFile(QWidget* owner, TgData** data) {
  if (data == nullptr || *data == nullptr) return 0;
  TgData& d = **data;
  const ConfVelaAkImports* vela = ConfVelaAk(owner);
  if (vela == nullptr) return 0;
  TFormSelectAkFile form(owner, vela);
  form.Folder = PathText(d.AkDir);
  if (form.Folder.isEmpty()) form.Folder = QDir::homePath();
  form.FileName = PathText(d.AkFileName);
  form.ExtIndex = d.ExtIndex;
  form.FormInitial();
  if (RunDialog(form) != DialogBase::mrOk) return 0;
  // The form has checked that both fit their fields.
  if (!StorePath(owner, form.Folder, d.AkDir) || !StorePath(owner, form.FileName, d.AkFileName)) return 0;
  d.ExtIndex = form.ExtIndex;
  return 1;
}

int32_t DispAkDetail(QWidget* owner, TgData** data, QWidget* mainWindow) {
  if (data == nullptr || *data == nullptr) return 0;
  QWidget* parent = mainWindow != nullptr ? mainWindow : owner;
  const ConfVelaAkImports* vela = ConfVelaAk(parent);
  if (vela == nullptr) return 0;
  TFormAkDetail form(parent, (*data)->Ak, *vela);
  RunDialog(form);
  return 0;
}
