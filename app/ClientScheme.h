#pragma once

#include <QString>

// The scheme of the landing page's hand-off addresses. No loader serves it: the
// browser reports a navigation to it as completed and stays where it is.
inline constexpr char ClientSchemeName[] = "client";

// True when the address starts with "client:", in any letter case (schemes are
// case-insensitive).
bool IsClientSchemeAddress(const QString& address);
