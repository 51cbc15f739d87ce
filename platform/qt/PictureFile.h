// Pictures read at start (the splash, the tool bar): a plain QImage load
// first opens every image format plugin installed to ask whether it knows
// the file, a good share of a start. The format named by the file's suffix
// is asked first; only a file it cannot read goes through the full search,
// so every file that loaded before still loads.
#pragma once

#include <QImage>
#include <QString>

#include "PlatformQtApi.h"

// A null image when the file is missing or no format can read it.
PLATFORM_QT_API QImage ReadPicture(const QString& path);
