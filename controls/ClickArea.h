#pragma once

#include <QPoint>
#include <QSize>
#include <Qt>

// Whether a mouse release on a TGraphicButton raises its OnClick. The area is the normal
// picture's size, not the button's, and both far edges count as inside. Releases outside the
// button still arrive here because a press grabs the mouse, so the bounds must reject them.
bool IsAcceptedClick(Qt::MouseButton releasedButton, bool handlerAssigned, QSize normalPictureSize,
                     QPoint releasePoint);
