/*
 * Turns a window mode into the game window's frame inside the work area, resolving the toggle
 * against the current state, and picks the start mode from the game address.
 */
#include "game/WindowModes.h"

std::int32_t ScaledDimension(std::int32_t n)
{
    // Exact product, no intermediate rounding; integer division truncates toward zero.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(n) * 7549747 / 8388608);
}

std::optional<WindowModeGeometry> GeometryForMode(std::int32_t mode, bool fullWorkArea, const QRect& workArea)
{
    if (mode == gmToggle)
        mode = fullWorkArea ? gmScaled : gmWorkArea;
    if (mode == gmScaled) {
        const std::int32_t width = ScaledDimension(workArea.width());
        const std::int32_t height = ScaledDimension(workArea.height());
        // The window is centred by halving the leftover space: a 1920-wide area at left 0 gives
        // width 1727 and x = 0 + 193/2 = 96.
        const QPoint origin(workArea.left() + (workArea.width() - width) / 2,
            workArea.top() + (workArea.height() - height) / 2);
        return WindowModeGeometry{false, QRect(origin, QSize(width, height))};
    }
    if (mode == gmWorkArea)
        return WindowModeGeometry{true, workArea};
    return std::nullopt;
}

GameWindowMode StartModeForAddress(const QString& address)
{
    return address.contains(QLatin1String("windowsize=max"), Qt::CaseSensitive) ? gmWorkArea : gmScaled;
}
