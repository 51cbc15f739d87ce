// The failure messages of vela_ak: string `id` of the library's table with
// the path in place of its "%s", captioned "この操作はできません".
#pragma once

#include <cstdint>

void ShowAkMessage(int32_t id, const char* path);
