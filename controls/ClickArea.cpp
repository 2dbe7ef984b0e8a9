/*
 * Only a left release with a handler counts, inside the closed box 0..width by 0..height. For
 * 50×20, x=50 passes and x=51 fails.
 */
#include "controls/ClickArea.h"

bool IsAcceptedClick(Qt::MouseButton releasedButton, bool handlerAssigned, QSize normalPictureSize,
                     QPoint releasePoint)
{
    return releasedButton == Qt::LeftButton && handlerAssigned
        && releasePoint.x() >= 0 && releasePoint.x() <= normalPictureSize.width()
        && releasePoint.y() >= 0 && releasePoint.y() <= normalPictureSize.height();
}
