/*
 * Implements the scripted test server. Each accepted socket is owned by the server object and
 * calls serve whenever bytes arrive. serve collects bytes in a socket property until a blank line
 * ends the request head, records the request line and picks the scripted answer. answer writes the
 * status line, the headers and the body, either at once or one byte per timer tick, and then
 * closes the connection.
 */
#include "local_http_server_fixture.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace tolvaren::testing {
namespace {

// Only the statuses the tests use get their usual phrase; any other status is sent with "Status".
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    // Port 0 lets the system choose a free port, which baseUrl reads back.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            // Parenting to the server means sockets still open are destroyed along with it.
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString LocalHttpServer::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
}

void LocalHttpServer::setAnswers(QList<ScriptedAnswer> answers) { answers_ = std::move(answers); }

void LocalHttpServer::serve(QTcpSocket* socket) {
    // A request head can arrive over several readyRead signals, so earlier bytes are kept in the
    // socket's "pendingRequest" property and joined with the new ones.
    const QByteArray buffer = socket->property("pendingRequest").toByteArray() + socket->readAll();
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        socket->setProperty("pendingRequest", buffer);
        return;
    }
    // Bytes after the blank line are kept as the start of the next request. Request bodies are not
    // parsed.
    socket->setProperty("pendingRequest", buffer.mid(headEnd + 4));
    requestLines_.append(buffer.left(buffer.indexOf("\r\n")));
    const ScriptedAnswer script =
        answers_.isEmpty() ? ScriptedAnswer{} : answers_.at(std::min(requestLines_.size(), answers_.size()) - 1);
    if (script.silent) return;
    // A socket may be deleted after disconnecting during the delay. QPointer turns it null, so the
    // delayed send is skipped.
    QPointer<QTcpSocket> guard(socket);
    auto send = [this, guard, script] {
        if (guard) answer(guard, script);
    };
    if (script.delayMs > 0) {
        QTimer::singleShot(script.delayMs, this, send);
    } else {
        send();
    }
}

void LocalHttpServer::answer(QTcpSocket* socket, const ScriptedAnswer& script) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(script.status) + " " + reasonPhrase(script.status) + "\r\n";
    if (script.sendContentLength) head += "Content-Length: " + QByteArray::number(script.body.size()) + "\r\n";
    for (const QByteArray& line : script.extraHeaders) head += line + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    if (script.trickleMs <= 0) {
        socket->write(script.body);
        socket->disconnectFromHost();
        return;
    }
    auto* timer = new QTimer(socket);
    // The offset is shared because the lambda is copied. Each tick writes one byte, and once the
    // whole body is out the timer stops and the connection closes. The timer is a child of the
    // socket and dies with it.
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body = script.body] {
        if (*sent >= body.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(body.mid((*sent)++, 1));
    });
    timer->start(script.trickleMs);
}

}  // namespace tolvaren::testing
