#pragma once

#include <QString>

// Whether an address that a local client sent with "jumpto" may be opened in
// the launcher's browser: web pages, the blank page and hand-off addresses.
// Script and local-file addresses are refused, so another program on the
// machine cannot run code inside the publisher's page or show local files in it.
bool IsAllowedJumpAddress(const QString& address);
