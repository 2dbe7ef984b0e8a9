/*
 * Serves fixed pages over HTTP on loopback using Qt's event loop. Each accepted socket is answered
 * once its request header is complete, and then closed.
 */
#include "LoopbackSite.h"

#include <QTcpSocket>

LoopbackSite::LoopbackSite(QObject* parent)
    : QObject(parent)
{
    // No port is given, so the system picks a free one, which Address reads back.
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("cannot listen on loopback");
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            // The socket is the context object, so its connections are removed when it is deleted.
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

void LoopbackSite::AddPage(const QString& path, const QByteArray& html)
{
    m_pages.insert(path, html);
}

QString LoopbackSite::Address(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
}

void LoopbackSite::Answer(QTcpSocket* socket)
{
    // Requests are small GETs: answer once the whole header has arrived.
    const QByteArray head = socket->peek(socket->bytesAvailable());
    // peek leaves the bytes buffered, so a later readyRead still sees the whole header.
    if (!head.contains("\r\n\r\n"))
        return;
    socket->readAll();
    // "GET /page?x HTTP/1.1" gives the target "/page?x", which is looked up as "/page".
    const QString target = QString::fromLatin1(head.split(' ').value(1));
    const auto page = m_pages.constFind(target.section(u'?', 0, 0));
    const bool found = page != m_pages.cend();
    const QByteArray body = found ? *page : QByteArray("not found");
    socket->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n")
        + QByteArray("Content-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: ")
        + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    socket->disconnectFromHost();
}
