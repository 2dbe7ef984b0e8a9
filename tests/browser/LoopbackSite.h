#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// A tiny HTTP/1.1 responder on 127.0.0.1 that serves fixed HTML pages by path
// (the query is ignored); unknown paths get 404.
class LoopbackSite : public QObject {
    Q_OBJECT
public:
    explicit LoopbackSite(QObject* parent = nullptr);

    void AddPage(const QString& path, const QByteArray& html);
    // "http://127.0.0.1:<port>" followed by the path.
    QString Address(const QString& path) const;

private:
    void Answer(QTcpSocket* socket);

    QTcpServer m_server;
    QHash<QString, QByteArray> m_pages;
};
