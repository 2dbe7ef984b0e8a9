#pragma once

#include <QObject>
#include <QString>

// The one object the navigation watch script reaches over the web channel. It
// lives in the application world, so page scripts cannot call it; every public
// slot is callable from that script, so it offers nothing else.
class WebBrowserChannel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Name under which the script finds this object.
    static constexpr char ObjectName[] = "navigationWatch";

public slots:
    // A document was created at this address (a committed navigation).
    void ReportDocumentCreated(const QString& address, bool topLevel);
    // The page asked for a client-scheme address; the script has cancelled it.
    void ReportClientSchemeNavigation(const QString& address);
    // A document finished loading; the title is the top-level document's.
    void ReportDocumentComplete(const QString& topLevelTitle);

signals:
    void DocumentCreated(const QString& address, bool topLevel);
    void ClientSchemeNavigation(const QString& address);
    void DocumentComplete(const QString& topLevelTitle);
};
