#include "TFormSelectAkFile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "AkHeader.h"
#include "ConfSettings.h"
#include "ConfText.h"
#include "FolderBrowser.h"
#include "QtText.h"
#include "ReadOnlyLook.h"

namespace {

QLabel* DigestLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setMinimumWidth(180);
  return label;
}

}  // namespace

TFormSelectAkFile::TFormSelectAkFile(QWidget* owner, const ConfVelaAkImports* vela)
    : DialogBase(owner, 600, 380, true), vela_(vela) {
  setObjectName(QStringLiteral("FormSelectAkFile"));
  setWindowTitle(QStringLiteral("ＡＫデータファイルを開く"));

  auto* folderRow = new QHBoxLayout;
  auto* folderLabel = new QLabel(QStringLiteral("フォルダ："), this);
  EditFolder = new QLineEdit(this);
  EditFolder->setObjectName(QStringLiteral("EditFolder"));
  ShowAsReadOnly(EditFolder, QStringLiteral("フォルダは［参照...］で選びます"));
  // Not a stop on the way to the list: the folder is chosen with the button.
  EditFolder->setFocusPolicy(Qt::ClickFocus);
  ButtonFolder = new QPushButton(QStringLiteral("参照..."), this);
  ButtonFolder->setObjectName(QStringLiteral("ButtonFolder"));
  ButtonFolder->setAutoDefault(false);
  folderRow->addWidget(folderLabel);
  folderRow->addWidget(EditFolder, 1);
  folderRow->addWidget(ButtonFolder);

  ListFiles = new QListWidget(this);
  ListFiles->setObjectName(QStringLiteral("ListFiles"));
  ListFiles->setSelectionMode(QAbstractItemView::SingleSelection);

  auto* digest = new QGroupBox(QStringLiteral("ファイルの内容"), this);
  LabelValue = DigestLabel(digest, "LabelValue");
  LabelOwner = DigestLabel(digest, "LabelOwner");
  LabelOwnerId = DigestLabel(digest, "LabelOwnerId");
  LabelPilot = DigestLabel(digest, "LabelPilot");
  LabelNote = DigestLabel(digest, "LabelNote");
  LabelNote->setWordWrap(true);
  auto* form = new QFormLayout(digest);
  form->addRow(QStringLiteral("機体価値："), LabelValue);
  form->addRow(QStringLiteral("オーナー名："), LabelOwner);
  form->addRow(QStringLiteral("オーナーID："), LabelOwnerId);
  form->addRow(QStringLiteral("パイロット名："), LabelPilot);
  form->addRow(LabelNote);

  auto* middle = new QHBoxLayout;
  middle->addWidget(ListFiles, 1);
  middle->addWidget(digest, 1);

  ComboFilter = new QComboBox(this);
  ComboFilter->setObjectName(QStringLiteral("ComboFilter"));
  for (const TExtension& extension : kExtensions) ComboFilter->addItem(QString::fromUtf16(extension.label));
  auto* bottom = ButtonRow();
  bottom->insertWidget(0, new QLabel(QStringLiteral("ファイルの種類："), this));
  bottom->insertWidget(1, ComboFilter);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(folderRow);
  layout->addLayout(middle, 1);
  layout->addLayout(bottom);
  setTabOrder(ListFiles, ComboFilter);
  // The list has the focus when the window opens, so that the arrow keys move
  // in it and Enter opens the file they highlight.
  ListFiles->setFocus();

  connect(ButtonFolder, &QPushButton::clicked, this, &TFormSelectAkFile::ButtonFolderClick);
  // The highlight moves before the current row does: both are followed.
  connect(ListFiles, &QListWidget::currentRowChanged, this, [this] { HighlightChanged(); });
  connect(ListFiles, &QListWidget::itemSelectionChanged, this, [this] { HighlightChanged(); });
  connect(ListFiles, &QListWidget::itemDoubleClicked, this, [this] { ButtonOk->click(); });
  connect(ComboFilter, &QComboBox::activated, this, &TFormSelectAkFile::ComboFilterChange);
}

int32_t TFormSelectAkFile::Filter() const {
  return (ExtIndex >= 0 && ExtIndex < kExtensionChoices) ? ExtIndex : 0;
}

void TFormSelectAkFile::FormInitial() {
  // A stored choice this window does not know lists the design files and
  // stays stored until the player picks a type.
  ComboFilter->setCurrentIndex(Filter());
  FillList(FileName);
}

void TFormSelectAkFile::FillList(const QString& select) {
  EditFolder->setText(QDir::toNativeSeparators(Folder));
  ListFiles->clear();
  QStringList names;
  if (!Folder.isEmpty()) {
    // Names match as on Windows, without regard to case (design files copied
    // from there may be called "AK.DAT").
    names = QDir(Folder).entryList({QString::fromUtf16(kExtensions[Filter()].pattern)}, QDir::Files,
                                   QDir::Name | QDir::IgnoreCase);
  }
  ListFiles->addItems(names);
  const int row = names.indexOf(select);
  ListFiles->setCurrentRow(row >= 0 ? row : (names.isEmpty() ? -1 : 0));
  HighlightChanged();
}

QListWidgetItem* TFormSelectAkFile::Chosen() const {
  // Only a highlighted file counts: the list's current item may be one that
  // the user has taken the highlight off.
  QListWidgetItem* item = ListFiles->currentItem();
  return item != nullptr && item->isSelected() ? item : nullptr;
}

void TFormSelectAkFile::HighlightChanged() {
  // A file the loader would refuse would close the window only for the
  // editor to refuse it, far from this folder: it is not taken.
  takeable_ = ShowDigest();
  ButtonOk->setEnabled(takeable_);
}

bool TFormSelectAkFile::ShowDigest() {
  for (QLabel* label : {LabelValue, LabelOwner, LabelOwnerId, LabelPilot, LabelNote}) label->clear();
  QListWidgetItem* item = Chosen();
  if (item == nullptr) {
    LabelNote->setText(QStringLiteral("このフォルダには該当するファイルがありません。"));
    return false;
  }
  QByteArray folder = QFile::encodeName(Folder);
  if (!folder.endsWith('/')) folder += '/';
  const QByteArray name = QFile::encodeName(item->text());
  // The loader's rule decides; the digest reads less of a file's head (a
  // header line led by many blanks), and then only the summary is missing.
  if (!AkFileHasHeader((folder + name).constData())) {
    LabelNote->setText(QStringLiteral("ＡＫデータファイルとして読めません。"));
    return false;
  }
  int32_t value = 0;
  char pilot[kDigestTextSize] = {};
  char owner[kDigestTextSize] = {};
  char ownerId[kDigestTextSize] = {};
  if (vela_ == nullptr || vela_->MakeDigest(folder.constData(), name.constData(), &value, pilot, owner, ownerId) != 0) {
    LabelNote->setText(QStringLiteral("ファイルの内容を表示できません。"));
    return true;
  }
  LabelValue->setText(QString::number(value) + QStringLiteral(" Ｃｒ"));
  LabelOwner->setText(cp932::ToQString(owner));
  LabelOwnerId->setText(cp932::ToQString(ownerId));
  LabelPilot->setText(cp932::ToQString(pilot));
  return true;
}

void TFormSelectAkFile::ButtonFolderClick() {
  QString chosen;
  if (!FolderBrowser::Current().Browse(this, QStringLiteral("フォルダの選択"), Folder, chosen)) return;
  Folder = chosen;
  FillList(QString());
}

void TFormSelectAkFile::ComboFilterChange(int index) {
  if (index < 0 || index >= kExtensionChoices) return;
  ExtIndex = index;
  QListWidgetItem* item = Chosen();
  FillList(item != nullptr ? item->text() : QString());
}

bool TFormSelectAkFile::InputAcceptable() {
  QListWidgetItem* item = Chosen();
  if (item == nullptr || !takeable_) return false;
  if (!PathFits(ListFiles, Folder) || !PathFits(ListFiles, item->text())) return false;
  FileName = item->text();
  return true;
}
