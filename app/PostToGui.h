#pragma once

#include "server/WindowActions.h"

class QObject;

// Hands a command server's window actions to the GUI thread: each task runs
// there later, in the order handed over, as long as the window exists. The
// caller never waits.
server::PostToGui PostToGuiThreadOf(QObject* window);
