#include "app/ApplicationMessageHook.h"

#include <QApplication>
#include <QEvent>

ApplicationMessageHook& ApplicationMessageHook::Instance()
{
    static ApplicationMessageHook* hook = new ApplicationMessageHook;
    return *hook;
}

ApplicationMessageHook::ApplicationMessageHook() : QObject(qApp)
{
    qApp->installEventFilter(this);
}

void ApplicationMessageHook::Install(Handler handler)
{
    m_handler = std::move(handler);
}

bool ApplicationMessageHook::eventFilter(QObject* target, QEvent* event)
{
    // Every event of the application passes here: leave early for the ones no handler looks at.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
        return m_handler && m_handler(target, event);
    default:
        return false;
    }
}
