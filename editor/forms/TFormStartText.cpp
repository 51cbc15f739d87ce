/*
 * Shows a text file read-only in a small dialog with one closing button. The constructor builds
 * the controls first, then reads the file through ReadText, keeps the outcome in loaded_ and fills
 * the memo with the decoded text.
 */
#include "TFormStartText.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ControlText.h"
#include "FileBounds.h"
#include "FormSupport.h"
#include "ModulePath.h"
#include "TextReader.h"

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 420;

// The whole file in code page 932 with LF line ends; false when unreadable.
bool ReadText(const std::string& path, std::string& text) {
  TextReader reader;
  if (!reader.Open(path.c_str(), kStartTextMaxBytes)) return false;
  for (int c = reader.GetChar(); c != EOF; c = reader.GetChar()) text += static_cast<char>(c);
  // The loop ends at EOF whether the file is finished or a read went wrong; Failed() tells the two
  // apart.
  return !reader.Failed();
}

}  // namespace

std::string TFormStartText::DefaultPath() { return ProgramDir() + "/start.txt"; }

TFormStartText::TFormStartText(const std::string& path, QWidget* owner) : DialogBase(owner, Qt::Dialog) {
  setObjectName(QStringLiteral("FormStartText"));
  // The title is the bare file name: "/opt/ed/start.txt" gives "start.txt". Without a slash rfind
  // returns npos, and npos + 1 wraps to 0, so the whole path is taken.
  setWindowTitle(QFile::decodeName(path.substr(path.rfind('/') + 1).c_str()));
  setFont(forms::DialogFont());

  CONTROL(MemoText, new QPlainTextEdit(this));
  MemoText->setReadOnly(true);
  MemoText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  MemoText->setFont(forms::FixedFont(14));

  CONTROL(ButtonClose, MakeButtonOk());
  ButtonClose->setText(QStringLiteral("閉じる"));
  ButtonClose->setMinimumWidth(90);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(ButtonClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(MemoText, 1);
  layout->addLayout(bottom);
  resize(kWidth, kHeight);

  std::string text;
  loaded_ = ReadText(path, text);
  MemoText->setPlainText(UiText(text));
}
