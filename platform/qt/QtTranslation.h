// Qt's own Japanese translation (qtbase_ja from qt6-translations-l10n), so
// that message boxes and standard dialogs show Japanese button texts.
#pragma once

#include "PlatformQtApi.h"

// Loads and installs it into the running application (call once a
// QApplication exists). False when the translation file is not installed.
PLATFORM_QT_API bool InstallJapaneseTranslation();
