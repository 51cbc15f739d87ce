// Folders and files between the editor's path fields (bytes in the file
// system's encoding) and the settings library's widgets. Record texts go
// through cp932::FieldToQString and the store helper.
#pragma once

#include <QString>

#include "TgData.h"

class QWidget;

// A path field of kPathSize bytes.
QString PathText(const char* field);

// Whether a path fits a path field (256 bytes). A longer one is refused
// whole, since a cut path names another file: a message owned by
// `control`'s window says so and the focus goes back to `control` (when
// given).
bool PathFits(QWidget* control, const QString& path);

// Stores a path that fits into a path field, zero-filled; one that does not
// fit is refused as PathFits says and the field keeps its bytes.
bool StorePath(QWidget* control, const QString& path, char* field);

// A folder path joined with a file name, as the file system names it.
QString JoinPath(const QString& folder, const QString& name);
