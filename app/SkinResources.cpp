#include "app/SkinResources.h"

#include <QtCore/qglobal.h>

#include <mutex>

static void InitialiseSkinResources()
{
    // Q_INIT_RESOURCE must be used outside any namespace.
    Q_INIT_RESOURCE(resources);
}

void LoadSkinResources()
{
    static std::once_flag once;
    std::call_once(once, InitialiseSkinResources);
}
