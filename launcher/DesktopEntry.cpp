#include "launcher/DesktopEntry.h"

namespace {

// Escapes of a string value, applied to every value after any quoting.
QString EscapeValue(const QString& value)
{
    QString escaped;
    escaped.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\': escaped += QLatin1String("\\\\"); break;
        case '\n': escaped += QLatin1String("\\n"); break;
        case '\t': escaped += QLatin1String("\\t"); break;
        case '\r': escaped += QLatin1String("\\r"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

} // namespace

QString ExecArgument(const QString& argument)
{
    // Always quoted, so the reserved characters (space, quotes, ...) need no
    // list of their own; inside quotes ", `, $ and \ take a backslash.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

QByteArray DesktopEntryText(const QString& programPath, const QString& name, const QString& comment,
    const QString& iconPath)
{
    const QString text = QStringLiteral("[Desktop Entry]\n")
        + QStringLiteral("Type=Application\n")
        + QStringLiteral("Name=") + EscapeValue(name) + QLatin1Char('\n')
        + QStringLiteral("Comment=") + EscapeValue(comment) + QLatin1Char('\n')
        + QStringLiteral("Exec=") + EscapeValue(ExecArgument(programPath)) + QLatin1Char('\n')
        + QStringLiteral("Icon=") + EscapeValue(iconPath) + QLatin1Char('\n')
        + QStringLiteral("Terminal=false\n");
    return text.toUtf8();
}
