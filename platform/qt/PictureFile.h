// Pictures read at start (the splash, the tool bar): a plain QImage load
// first opens every image format plugin installed to ask whether it knows
// the file, a good share of a start. The format named by the file's suffix
// is asked first; only a file it cannot read goes through the full search,
// so every file that loaded before still loads.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

#include "PlatformQtApi.h"

// A null image when the file is missing, no format can read it, or it is
// refused as every reader refuses a file (no regular file, or more than
// maxBytes, see FileBounds.h) before anything of it is read. A path of the
// program's resources (":/...") names a picture built into the program.
PLATFORM_QT_API QImage ReadPicture(const QString& path, uint64_t maxBytes);
