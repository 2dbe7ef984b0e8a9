#pragma once

#include "platform/UrlCache.h"

namespace platform {

// Deletes every entry the cache's enumeration returns, cookies excepted. One
// entry buffer, 4096 bytes at first, is regrown to exactly the size a call
// asks for and that call retried; it never shrinks. Failed deletions are
// skipped; any enumeration error other than a too-small buffer ends the walk
// quietly, and so does a too-small answer that asks for no more than the
// buffer has. The buffer and the enumeration are released at the end.
void ClearUrlCache(UrlCache& cache);

}  // namespace platform
