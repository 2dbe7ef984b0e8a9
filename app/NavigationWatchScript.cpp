#include "app/NavigationWatchScript.h"

#include "app/ClientScheme.h"
#include "app/WebBrowserChannel.h"

#include <QFile>
#include <QLatin1StringView>
#include <QRandomGenerator>

// The resources of a static library must be registered by hand.
static void RegisterBrowserResources()
{
    Q_INIT_RESOURCE(browser);
}

namespace {

QString ResourceText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing resource %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

// Tags the frames' reports to the top-level document. Drawn once per process
// from the system's generator; it exists only in C++ and the application world.
const QString& FrameReportSecret()
{
    static const QString secret = [] {
        quint32 words[4];
        QRandomGenerator::system()->fillRange(words);
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex());
    }();
    return secret;
}

} // namespace

QWebEngineScript NavigationWatchScript()
{
    RegisterBrowserResources();
    QString watch = ResourceText(QStringLiteral(":/browser/NavigationWatch.js"));
    watch.replace(QLatin1StringView("@SECRET@"), FrameReportSecret())
        .replace(QLatin1StringView("@CLIENT_SCHEME@"), QLatin1StringView(ClientSchemeName))
        .replace(QLatin1StringView("@OBJECT_NAME@"), QLatin1StringView(WebBrowserChannel::ObjectName));

    QWebEngineScript script;
    script.setName(QStringLiteral("lumivar-navigation-watch"));
    script.setSourceCode(ResourceText(QStringLiteral(":/qtwebchannel/qwebchannel.js")) + u'\n' + watch);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(true);
    return script;
}
