#pragma once

#include <QString>
#include <QWebEngineView>

class QWebEngineProfile;
class WebBrowserChannel;

// The embedded browser of a window, over Qt WebEngine. The widget itself is the
// browser's window: visibility, size and keyboard focus are QWidget's own
// (setVisible, resize, setFocus), and keyboard and mouse events go to its
// focusProxy() child.
//
// Completed navigations are reported by a watch script inside every document
// (top-level and frames), so addresses arrive exactly as the document or the
// page wrote them, hand-off addresses that QUrl cannot hold included.
class WebBrowser : public QWebEngineView {
    Q_OBJECT
public:
    explicit WebBrowser(QWidget* parent = nullptr);

    // Registers the client scheme; call before the QApplication exists.
    static void RegisterSchemes();
    // The profile every WebBrowser uses: a persistent HTTP cache and cookies
    // under the user's application data folder. Needs the QApplication.
    static QWebEngineProfile* SharedProfile();

    // Starts loading the address; it never waits. A client-scheme address is not
    // loaded: it is reported through OnNavigateComplete2 from the event loop and
    // the current page stays. An address that is no URL at all does nothing.
    void Navigate(const QString& address);
    void Stop();
    void Refresh();
    // The current address as text; "about:blank" exactly for the blank page.
    QString LocationURL() const;
    // True while a load is in progress.
    bool Busy() const;

    // Runs the script in the current top-level document, as the page's own
    // scripts would; the result and any error are ignored.
    void RunPageScript(const QString& script);
    // Empties the top-level document's body borderWidth style, if there is a body.
    void ClearBodyBorderWidth();
    // The title of the top-level document as it was at the latest
    // OnDocumentComplete; empty when the document has no title.
    QString DocumentTitle() const;

signals:
    // A navigation of the page or of one of its frames has completed (its
    // document exists), or the page asked for a client-scheme address.
    void OnNavigateComplete2(const QString& address);
    // A document, top-level or frame, has finished loading.
    void OnDocumentComplete();

private:
    void ReportDocumentCreated(const QString& address, bool topLevel);
    void ReportDocumentComplete(const QString& topLevelTitle);

    WebBrowserChannel* m_channel;
    QString m_documentTitle;
    bool m_busy = false;
};
