// Fields that the user cannot type into because another control or the
// design sets them (a folder chosen with 参照..., a count set with its track
// bar, a figure the editor works out) look it: the platform's read-only look,
// the face colour of the window behind the text, and, where the control that
// sets them is not plain to see, a tool tip that names it.
#pragma once

#include <QString>

#include "PlatformQtApi.h"

class QWidget;

// A line edit also becomes read-only; any other field (a label) is filled
// with the face colour whatever stands behind it. An empty setBy leaves the
// tool tip alone (a field may use it for a text too long to show).
PLATFORM_QT_API void ShowAsReadOnly(QWidget* field, const QString& setBy = QString());
