#pragma once

#include "app/FrameHitTest.h"

class QWidget;

// Windows only: answers the system's hit-test message for the window's own
// surface with the hit-test function, so the system moves, resizes and sets
// the cursor as over a real frame. The window owns what this installs.
void AnswerNativeHitTests(QWidget& window, HitTestFunction hitTest);
