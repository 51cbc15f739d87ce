// The design-file chooser: the AK data files of a folder, with the digest of
// the file selected (value, owner, owner ID, pilot) read from its head. A file
// in which the loader would find no design cannot be taken.
#pragma once

#include <QString>
#include <cstdint>

#include "ConfVelaAk.h"
#include "DialogBase.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class TFormSelectAkFile : public DialogBase {
  Q_OBJECT

 public:
  // vela: the digest reader; null shows no digest.
  TFormSelectAkFile(QWidget* owner, const ConfVelaAkImports* vela);

  QLineEdit* EditFolder;
  QPushButton* ButtonFolder;
  QListWidget* ListFiles;
  QLabel* LabelValue;
  QLabel* LabelOwner;
  QLabel* LabelOwnerId;
  QLabel* LabelPilot;
  QLabel* LabelNote;
  QComboBox* ComboFilter;

  // Inputs, then the results after OK: the folder, the file name in it, the
  // filter (0 "*.dat", 1 "*.da?", 2 all files).
  QString Folder;
  QString FileName;
  int32_t ExtIndex = 0;

  // Lists the files of Folder through ExtIndex's filter and selects
  // FileName (else the first file).
  void FormInitial();

 protected:
  bool InputAcceptable() override;

 private:
  QListWidgetItem* Chosen() const;  // the highlighted file, if any
  int32_t Filter() const;  // ExtIndex, or the first type for one unknown
  void FillList(const QString& select);
  void HighlightChanged();
  // The digest of the highlighted file; whether the loader would read it.
  bool ShowDigest();
  void ButtonFolderClick();
  void ComboFilterChange(int index);

  const ConfVelaAkImports* vela_;
  bool takeable_ = false;  // the highlighted file, as ShowDigest judged it
};
