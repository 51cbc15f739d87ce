// The design-file chooser: the files of the design folder through the kept
// filter, each file's digest as vela_ak reads it, and on OK the folder, the
// file and the filter in the data module; nothing else changes.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ConfFixture.h"
#include "DorvConf.h"
#include "QtText.h"
#include "TFormSelectAkFile.h"

namespace {

QStringList Listed(const TFormSelectAkFile& form) {
  QStringList names;
  for (int row = 0; row < form.ListFiles->count(); ++row) names << form.ListFiles->item(row)->text();
  return names;
}

// A design the chooser can read, under the name given.
bool PutDesign(const QString& path) {
  return QFile::copy(SampleDesignFolder() + QStringLiteral("/ok.dat"), path);
}

class SelectAkFileTest : public ConfTest {
 protected:
  void PutFolder(const QString& folder) {
    PutText(Data().AkDir, QFile::encodeName(folder).constData());
  }
};

TEST_F(SelectAkFileTest, EveryDesignShowsItsDigest) {
  const std::vector<QString> folders = FoldersWithDatFiles();
  ASSERT_FALSE(folders.empty()) << "no *.dat under " << SampleDir();
  int designs = 0;
  for (const QString& folder : folders) {
    SCOPED_TRACE(folder.toStdString());
    PutFolder(folder);
    dialogs.On<TFormSelectAkFile>([&](TFormSelectAkFile& form) {
      EXPECT_EQ(form.EditFolder->text(), folder);
      for (int row = 0; row < form.ListFiles->count(); ++row) {
        const QString name = form.ListFiles->item(row)->text();
        SCOPED_TRACE(name.toStdString());
        form.ListFiles->setCurrentRow(row);
        int32_t value = 0;
        char pilot[kDigestTextSize] = {}, owner[kDigestTextSize] = {}, ownerId[kDigestTextSize] = {};
        const QByteArray dir = QFile::encodeName(folder) + '/';
        const bool read =
            ak_.MakeDigest(dir.constData(), QFile::encodeName(name).constData(), &value, pilot, owner, ownerId) == 0;
        TAkData record{};
        const bool loads = ak_.LoadAkData(&record, (dir + QFile::encodeName(name)).constData()) == 0;
        if (read) {
          ++designs;
          EXPECT_EQ(form.LabelValue->text(), QString::number(value) + QStringLiteral(" Ｃｒ"));
          EXPECT_EQ(form.LabelOwner->text(), cp932::ToQString(owner));
          EXPECT_EQ(form.LabelOwnerId->text(), cp932::ToQString(ownerId));
          EXPECT_EQ(form.LabelPilot->text(), cp932::ToQString(pilot));
          EXPECT_TRUE(form.LabelNote->text().isEmpty());
        } else {
          EXPECT_TRUE(form.LabelValue->text().isEmpty());
          EXPECT_EQ(form.LabelNote->text(), loads ? QStringLiteral("ファイルの内容を表示できません。")
                                                  : QStringLiteral("ＡＫデータファイルとして読めません。"));
        }
        EXPECT_EQ(form.ButtonOk->isEnabled(), loads);
      }
      return static_cast<int>(DialogBase::mrCancel);
    });
    EXPECT_EQ(SelectAkFile(nullptr, Handle()), 0);
  }
  EXPECT_GE(designs, 4);  // the sample's designs, whichever folder they are in
}

TEST_F(SelectAkFileTest, OkKeepsTheFolderFileAndFilterAndNothingElse) {
  const QString folder = SampleDesignFolder();
  PutFolder(folder);
  PutText(Data().AkFileName, "oldver.dat");
  const std::vector<uint8_t> before = Bytes();
  dialogs.On<TFormSelectAkFile>([](TFormSelectAkFile& form) {
    EXPECT_EQ(form.ListFiles->currentItem()->text(), QStringLiteral("oldver.dat"));  // the design in use
    form.ComboFilter->setCurrentIndex(1);
    emit form.ComboFilter->activated(1);
    EXPECT_EQ(form.ListFiles->currentItem()->text(), QStringLiteral("oldver.dat"));
    form.ListFiles->setCurrentItem(form.ListFiles->findItems(QStringLiteral("ok.dat"), Qt::MatchExactly).value(0));
    form.ButtonOk->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  EXPECT_EQ(SelectAkFile(nullptr, Handle()), 1);
  EXPECT_EQ(QFile::decodeName(Data().AkDir), folder);
  EXPECT_STREQ(Data().AkFileName, "ok.dat");
  EXPECT_EQ(Data().ExtIndex, 1);
  EXPECT_TRUE(SameOutside(before, ChooserRegions(Data())));
  // The editor opens the file named by the two fields.
  EXPECT_TRUE(QFile::exists(QFile::decodeName(Data().AkDir) + QStringLiteral("/") + QFile::decodeName(Data().AkFileName)));

  // Cancel changes nothing, the filter chosen on the way included.
  const std::vector<uint8_t> kept = Bytes();
  dialogs.On<TFormSelectAkFile>([](TFormSelectAkFile& form) {
    form.ComboFilter->setCurrentIndex(2);
    emit form.ComboFilter->activated(2);
    form.ButtonCancel->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  EXPECT_EQ(SelectAkFile(nullptr, Handle()), 0);
  EXPECT_TRUE(SameOutside(kept, {}));
}

// The keys a player uses: the list has the focus, the arrows move in it and
// Enter opens the file highlighted, never one that is not.
TEST_F(SelectAkFileTest, TheKeysWorkOnTheListFromTheStart) {
  QTemporaryDir dir;
  for (const char* name : {"a.dat", "b.dat", "c.dat"}) {
    ASSERT_TRUE(PutDesign(dir.path() + QLatin1Char('/') + QString::fromLatin1(name)));
  }
  PutFolder(dir.path());
  PutText(Data().AkFileName, "a.dat");
  dialogs.On<TFormSelectAkFile>([](TFormSelectAkFile& form) {
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(form.focusWidget(), form.ListFiles);
    QTest::keyClick(form.focusWidget(), Qt::Key_Down);
    QTest::keyClick(form.focusWidget(), Qt::Key_Down);
    QTest::keyClick(form.focusWidget(), Qt::Key_Up);
    EXPECT_EQ(form.ListFiles->currentItem()->text(), QStringLiteral("b.dat"));
    EXPECT_TRUE(form.ListFiles->currentItem()->isSelected());
    QTest::keyClick(form.focusWidget(), Qt::Key_Return);
    return ScriptedDialogRunner::kClosedWith;
  });
  EXPECT_EQ(SelectAkFile(nullptr, Handle()), 1);
  EXPECT_STREQ(Data().AkFileName, "b.dat");

  // The highlight taken off the current file: Enter opens nothing.
  dialogs.On<TFormSelectAkFile>([](TFormSelectAkFile& form) {
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(form.ListFiles->currentItem()->text(), QStringLiteral("b.dat"));
    QTest::keyClick(form.ListFiles, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_FALSE(form.ListFiles->currentItem()->isSelected());
    EXPECT_FALSE(form.ButtonOk->isEnabled());
    QTest::keyClick(form.ListFiles, Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
    QTest::keyClick(form.ListFiles, Qt::Key_Space, Qt::ControlModifier);  // back on
    EXPECT_TRUE(form.ButtonOk->isEnabled());
    form.ButtonCancel->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  EXPECT_EQ(SelectAkFile(nullptr, Handle()), 0);
  EXPECT_STREQ(Data().AkFileName, "b.dat");

  // The folder cannot be typed into, looks it, and says what sets it.
  TFormSelectAkFile form(nullptr, nullptr);
  EXPECT_TRUE(form.EditFolder->isReadOnly());
  EXPECT_EQ(form.EditFolder->palette().color(QPalette::Base), form.palette().color(QPalette::Window));
  EXPECT_TRUE(form.EditFolder->toolTip().contains(form.ButtonFolder->text()));
}

// A file the window has just called unreadable is never taken: OK, Enter and
// a double click leave the window open on it, so that the player picks
// another in the same folder; a design beside it is taken as usual.
TEST_F(SelectAkFileTest, AFileItCannotReadIsNotTaken) {
  QTemporaryDir dir;
  ASSERT_TRUE(PutDesign(dir.path() + QStringLiteral("/good.dat")));
  const struct {
    const char* name;
    QByteArray bytes;
  } unreadable[] = {
      {"empty.dat", {}},
      {"notes.dat", QByteArrayLiteral("memo\r\nno figures here\r\n")},
      {"binary.dat", QByteArray("\x00\x01\xff\xfe\x1a", 5)},
  };
  for (const auto& u : unreadable) {
    QFile file(dir.path() + QLatin1Char('/') + QString::fromLatin1(u.name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(u.bytes), u.bytes.size());
  }
  PutFolder(dir.path());
  PutText(Data().AkFileName, "good.dat");
  auto highlight = [](TFormSelectAkFile& form, const char* name) {
    QListWidgetItem* item = form.ListFiles->findItems(QString::fromLatin1(name), Qt::MatchExactly).value(0);
    EXPECT_NE(item, nullptr) << name;
    form.ListFiles->setCurrentItem(item);
    return item;
  };
  dialogs.On<TFormSelectAkFile>([&](TFormSelectAkFile& form) {
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(form.ButtonOk->isEnabled());
    for (const auto& u : unreadable) {
      SCOPED_TRACE(u.name);
      QListWidgetItem* item = highlight(form, u.name);
      EXPECT_EQ(form.LabelNote->text(), QStringLiteral("ＡＫデータファイルとして読めません。"));
      EXPECT_FALSE(form.ButtonOk->isEnabled());
      QTest::keyClick(form.ListFiles, Qt::Key_Return);
      EXPECT_TRUE(form.isVisible());
      const QRect place = form.ListFiles->visualItemRect(item);
      QTest::mouseDClick(form.ListFiles->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
      EXPECT_TRUE(form.isVisible());
      form.ButtonOk->click();
      EXPECT_TRUE(form.isVisible());
      EXPECT_EQ(form.ListFiles->currentItem(), item);  // still where the player left it
    }
    highlight(form, "good.dat");
    EXPECT_TRUE(form.ButtonOk->isEnabled());
    EXPECT_TRUE(form.LabelNote->text().isEmpty());
    QTest::keyClick(form.ListFiles, Qt::Key_Return);
    return ScriptedDialogRunner::kClosedWith;
  });
  EXPECT_EQ(SelectAkFile(nullptr, Handle()), 1);
  EXPECT_EQ(QFile::decodeName(Data().AkDir), dir.path());
  EXPECT_STREQ(Data().AkFileName, "good.dat");
  EXPECT_TRUE(boxes.Boxes().empty());
}

// A file is taken when the loader reads a design from it, whatever the
// digest makes of its head: a hand-edited header line led by more blanks
// than the digest reads at once opens, only without its summary; one led by
// more than the loader reads finds no design there either.
TEST_F(SelectAkFileTest, AFileIsTakenByTheLoadersRuleNotTheDigests) {
  QTemporaryDir dir;
  QFile sample(SampleDesignFolder() + QStringLiteral("/ok.dat"));
  ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
  const QByteArray design = sample.readAll();
  const struct {
    const char* name;
    int blanks;  // before the header line's figures
    bool summarised;
    bool taken;
  } cases[] = {
      {"few.dat", 20, true, true},
      {"many.dat", 130, false, true},
      {"across.dat", 124, false, true},  // the figures cut by the digest's piece
      {"too-many.dat", 300, false, false},
  };
  for (const auto& c : cases) {
    QFile file(dir.path() + QLatin1Char('/') + QString::fromLatin1(c.name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(c.blanks, ' ') + design);
  }
  PutFolder(dir.path());
  dialogs.On<TFormSelectAkFile>([&](TFormSelectAkFile& form) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      const QString name = QString::fromLatin1(c.name);
      form.ListFiles->setCurrentItem(form.ListFiles->findItems(name, Qt::MatchExactly).value(0));
      TAkData record{};
      const QByteArray path = QFile::encodeName(dir.path() + QLatin1Char('/') + name);
      EXPECT_EQ(ak_.LoadAkData(&record, path.constData()) == 0, c.taken);  // the loader agrees
      EXPECT_EQ(form.ButtonOk->isEnabled(), c.taken);
      EXPECT_EQ(form.LabelValue->text().isEmpty(), !c.summarised);
      EXPECT_EQ(form.LabelNote->text(), c.summarised ? QString()
                                        : c.taken    ? QStringLiteral("ファイルの内容を表示できません。")
                                                     : QStringLiteral("ＡＫデータファイルとして読めません。"));
    }
    form.ListFiles->setCurrentItem(form.ListFiles->findItems(QStringLiteral("many.dat"), Qt::MatchExactly).value(0));
    form.ButtonOk->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  EXPECT_EQ(SelectAkFile(nullptr, Handle()), 1);
  EXPECT_STREQ(Data().AkFileName, "many.dat");
  EXPECT_TRUE(boxes.Boxes().empty());
}

// A file type the window does not know is shown as the first and kept until
// the player picks one.
TEST_F(SelectAkFileTest, AnUnknownFileTypeStaysStored) {
  PutFolder(SampleDesignFolder());
  Data().ExtIndex = 7;
  dialogs.On<TFormSelectAkFile>([](TFormSelectAkFile& form) {
    EXPECT_EQ(form.ComboFilter->currentIndex(), 0);
    form.ButtonOk->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  EXPECT_EQ(SelectAkFile(nullptr, Handle()), 1);
  EXPECT_EQ(Data().ExtIndex, 7);
}

TEST_F(SelectAkFileTest, TheFiltersListTheirFilesWithoutRegardToCase) {
  QTemporaryDir dir;
  for (const char* name : {"a.dat", "B.DAT", "c.da1", "d.txt", "e.dat.bak"}) {
    QFile file(dir.path() + QLatin1Char('/') + QString::fromLatin1(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QDir(dir.path()).mkdir(QStringLiteral("sub.dat"));  // a folder is no file
  struct Case {
    int32_t extIndex;
    QStringList listed;
  } cases[] = {
      {0, {QStringLiteral("a.dat"), QStringLiteral("B.DAT")}},
      {1, {QStringLiteral("a.dat"), QStringLiteral("B.DAT"), QStringLiteral("c.da1")}},
      {2, {QStringLiteral("a.dat"), QStringLiteral("B.DAT"), QStringLiteral("c.da1"), QStringLiteral("d.txt"),
           QStringLiteral("e.dat.bak")}},
      {9, {QStringLiteral("a.dat"), QStringLiteral("B.DAT")}},  // a kept value out of range: the first filter
  };
  PutFolder(dir.path());
  for (const Case& c : cases) {
    Data().ExtIndex = c.extIndex;
    dialogs.On<TFormSelectAkFile>([&c](TFormSelectAkFile& form) {
      EXPECT_EQ(Listed(form), c.listed) << c.extIndex;
      // Not a design: the chooser says so and does not take it.
      EXPECT_EQ(form.LabelNote->text(), QStringLiteral("ＡＫデータファイルとして読めません。"));
      EXPECT_FALSE(form.ButtonOk->isEnabled());
      return static_cast<int>(DialogBase::mrCancel);
    });
    EXPECT_EQ(SelectAkFile(nullptr, Handle()), 0);
  }
}

TEST_F(SelectAkFileTest, AnotherFolderAndAFolderThatDoesNotFit) {
  // The folder is changed through the folder chooser.
  QTemporaryDir dir;
  ASSERT_TRUE(PutDesign(dir.path() + QStringLiteral("/x.dat")));
  folders.Choose(dir.path());
  dialogs.On<TFormSelectAkFile>([](TFormSelectAkFile& form) {
    form.ButtonFolder->click();
    EXPECT_EQ(Listed(form), QStringList{QStringLiteral("x.dat")});
    form.ButtonOk->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  EXPECT_EQ(SelectAkFile(nullptr, Handle()), 1);
  EXPECT_EQ(QFile::decodeName(Data().AkDir), dir.path());
  EXPECT_STREQ(Data().AkFileName, "x.dat");

  // A folder whose path is longer than AkDir holds is refused with a message.
  QString deep = dir.path();
  while (QFile::encodeName(deep).size() <= kPathSize) deep += QStringLiteral("/folder-of-a-long-path");
  ASSERT_TRUE(QDir().mkpath(deep));
  ASSERT_TRUE(PutDesign(deep + QStringLiteral("/y.dat")));
  const std::vector<uint8_t> before = Bytes();
  folders.Choose(deep);
  dialogs.On<TFormSelectAkFile>([this](TFormSelectAkFile& form) {
    form.ButtonFolder->click();
    form.ButtonOk->click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    form.ButtonCancel->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  EXPECT_EQ(SelectAkFile(nullptr, Handle()), 0);
  EXPECT_TRUE(SameOutside(before, {}));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text.rfind("パスが長すぎます", 0), 0u);

  // An empty folder: nothing to take.
  QTemporaryDir empty;
  PutFolder(empty.path());
  dialogs.On<TFormSelectAkFile>([](TFormSelectAkFile& form) {
    EXPECT_EQ(form.ListFiles->count(), 0);
    EXPECT_FALSE(form.ButtonOk->isEnabled());
    EXPECT_EQ(form.LabelNote->text(), QStringLiteral("このフォルダには該当するファイルがありません。"));
    return static_cast<int>(DialogBase::mrCancel);
  });
  EXPECT_EQ(SelectAkFile(nullptr, Handle()), 0);
}

}  // namespace
