#include "platform/SystemUrlCache.h"

namespace platform {

// Desktops other than Windows have no cache shared by the system's web
// components: each browser keeps its own.
std::unique_ptr<UrlCache> OpenSystemUrlCache()
{
    return nullptr;
}

}  // namespace platform
