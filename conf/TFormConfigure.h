// The settings dialog: money limits, screen and input options, the twenty
// teams with their folders, team 0's folders and the registered design files,
// on a copy of the settings. Only what the user edits is stored back into the
// copy, each text through the store helper, each folder or file only when it
// fits its field.
#pragma once

#include <QString>

#include "ConfSettings.h"
#include "DialogBase.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

class TFormConfigure : public DialogBase {
  Q_OBJECT

 public:
  TFormConfigure(QWidget* owner, const ConfSettings& settings);

  // The copy; after OK it holds the settings as edited.
  ConfSettings Settings;

  QTabWidget* PageControl;

  // Page 0: money, screen, input.
  QLineEdit* EditCrInitial;
  QLineEdit* EditCrMax;
  QComboBox* ComboResolution;
  QLineEdit* EditMsgColumns;
  QCheckBox* CheckFixDialog;
  QCheckBox* CheckDispSplash;
  QCheckBox* CheckChrConvert;
  QCheckBox* CheckWpOriginal;
  QCheckBox* CheckWpOutRange;
  QComboBox* ComboExtIndex;

  // Page 1: teams (row 0 is the built-in one: its folders only).
  QListWidget* ListTeams;
  QLineEdit* EditComment;
  QLineEdit* EditOwner;
  QLineEdit* EditID;
  QLineEdit* EditName;
  QPlainTextEdit* MemoProfile;
  QLineEdit* EditAkDir;
  QPushButton* ButtonAkDir;
  QLineEdit* EditWpDir;
  QPushButton* ButtonWpDir;

  // Page 2: registered design files.
  QTreeWidget* ListRegist;
  QComboBox* ComboRegistTeam;
  QPushButton* ButtonRegistFile;
  QPushButton* ButtonRegistClear;
  QPushButton* ButtonRegistUp;
  QPushButton* ButtonRegistDown;

 protected:
  bool InputAcceptable() override;

 private:
  QWidget* MakeGeneralPage();
  QWidget* MakeTeamsPage();
  QWidget* MakeFilesPage();

  void FillGeneral();
  bool StoreGeneral();
  bool ReadNumber(QLineEdit* edit, const QString& shown, const char* what, int32_t low, int32_t high,
                  int32_t& value);

  void FillTeam(int team);
  bool StoreTeam(int team);
  QString TeamLabel(int team) const;
  void ListTeamsChange(int row);
  void BrowseFolder(QLineEdit* edit, const QString& title);

  void FillRegist();
  void ShowRegistRow();
  int RegistRow() const;
  void ButtonRegistFileClick();
  void ButtonRegistClearClick();
  void MoveRegist(int step);
  void ComboRegistTeamChange(int team);

  void PageChange(int page);

  // What the general page showed, to tell the user's edits from the values.
  struct GeneralShown {
    QString crInitial, crMax, msgColumns;
    int resolution = 0, extIndex = 0;
  } generalShown_;
  // What the team editors showed for team_.
  struct TeamShown {
    QString comment, owner, id, name, profile, akDir, wpDir;
  } teamShown_;
  int team_ = 0;
  int page_ = 0;
};
