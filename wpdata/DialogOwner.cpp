// The window that owns the library's dialogs. The editor sets it around each
// filter or sort command; it is never used to reach the window otherwise.

#include "SelectState.h"
#include "VelaWp.h"

void* DialogOwner = nullptr;

VELA_WP_API int32_t SetDialogHandle(void* owner) {
  DialogOwner = owner;
  return 0;
}

VELA_WP_API int32_t ResetDialogHandle() {
  DialogOwner = nullptr;
  return 0;
}
