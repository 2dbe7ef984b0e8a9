#pragma once

#include <QObject>

#include <functional>

class QEvent;

// The application's message filter: one event filter on qApp that offers the
// events it may swallow to whichever window installed its handler last. The
// game window's handler replaces the launcher's for the rest of the process.
class ApplicationMessageHook : public QObject {
public:
    // Returns true to drop the event before it reaches its target.
    using Handler = std::function<bool(QObject* target, QEvent* event)>;

    static ApplicationMessageHook& Instance();
    void Install(Handler handler);

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    ApplicationMessageHook();
    Handler m_handler;
};
