// The failure messages of vela_ak about a design file that cannot be read or
// written: string `id` of the library's table with the path in place of its
// "%s" and the reason noted for the failure (FileFailure.h) as a second line,
// captioned "この操作はできません".
#pragma once

#include <cstdint>

void ShowAkMessage(int32_t id, const char* path);
