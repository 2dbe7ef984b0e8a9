#pragma once

#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>

// The game window's size modes.
enum GameWindowMode : std::int32_t {
    gmScaled = 0,   // 90% of the work area, centred
    gmWorkArea = 1, // the whole work area
    gmToggle = 2,   // the other of the two
};

// n scaled by the single-precision 0.9 (0x3F666666 = 7549747 / 2^23), truncated: 1920 gives 1727.
std::int32_t ScaledDimension(std::int32_t n);

struct WindowModeGeometry {
    bool fullWorkArea = false;
    QRect frame;
};

// Where a mode puts the window inside the work area, or nothing for an unknown mode.
std::optional<WindowModeGeometry> GeometryForMode(std::int32_t mode, bool fullWorkArea, const QRect& workArea);

// The mode a game address asks for: the whole work area when it holds "windowsize=max".
GameWindowMode StartModeForAddress(const QString& address);
