/*
 * Queues each task as a functor call, with the window as its context object.
 */
#include "app/PostToGui.h"

#include <QMetaObject>
#include <QObject>

server::PostToGui PostToGuiThreadOf(QObject* window)
{
    return [window](server::GuiTask task) {
        QMetaObject::invokeMethod(window, std::move(task), Qt::QueuedConnection);
    };
}
