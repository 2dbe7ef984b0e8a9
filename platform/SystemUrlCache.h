#pragma once

#include "platform/UrlCache.h"

#include <memory>

namespace platform {

// The system-wide URL cache that the system's own web components share
// (WinINet on Windows); nullptr where the system keeps none.
std::unique_ptr<UrlCache> OpenSystemUrlCache();

}  // namespace platform
