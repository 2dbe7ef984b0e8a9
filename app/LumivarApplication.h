#pragma once

#include <QApplication>

// The application object. An exception escaping an event handler is shown in
// the error box and the message loop goes on.
class LumivarApplication : public QApplication {
public:
    LumivarApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
