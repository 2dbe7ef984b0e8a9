#pragma once

#include <QByteArray>
#include <QString>

// The text of a freedesktop Desktop Entry file (UTF-8) that starts the program
// at `programPath` with no arguments.
QByteArray DesktopEntryText(const QString& programPath, const QString& name, const QString& comment,
    const QString& iconPath);

// `argument` as one argument of an Exec key, quoted and escaped for the
// Desktop Entry rules (field-code percent signs, quoting, string escapes).
QString ExecArgument(const QString& argument);
