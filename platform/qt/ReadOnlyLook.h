// Fields that the user cannot type into because another control sets them
// (a folder chosen with 参照..., a count set with its track bar) look it: the
// platform's read-only look, the face colour of the window behind the text,
// and a tool tip that names the control that sets them.
#pragma once

#include <QString>

#include "PlatformQtApi.h"

class QWidget;

// A line edit also becomes read-only; a label loses a background of its own.
PLATFORM_QT_API void ShowAsReadOnly(QWidget* field, const QString& setBy);
