// Export marker of libplatform_qt.so.
#pragma once

#define PLATFORM_QT_API __attribute__((visibility("default")))
