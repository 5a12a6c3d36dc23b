/*
 * Serves scripted HTTP/1.1 answers on a loopback socket. The constructor listens and connects each
 * new socket's readyRead to serve. serve collects bytes until whole requests have arrived, records
 * each request, and takes the next scripted answer. answer then writes the head and the body,
 * either at once, one byte per timer tick (trickle) or in endless chunks (flood). Per-connection
 * state (unparsed bytes and a silenced flag) is kept as properties on the socket. The answer index
 * and the streamed byte count are shared by all connections.
 */
#include "support/local_http_server.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace tolvaren::testing {

namespace {

// A flood writes in chunks of this size. It keeps at most four chunks queued in the socket at a
// time.
constexpr qint64 kFloodChunk = 64 * 1024;
// A flood stops by itself after this much, in case a client never gives up.
constexpr qint64 kFloodLimit = 256 * 1024 * 1024;

// Only the text after the status code depends on this function. Any code not listed still goes out
// with its own number, followed by "Status".
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

}  // namespace

// A linear search that returns the first match, so a repeated header yields its earliest value.
QByteArray RecordedRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

LocalHttpServer::LocalHttpServer() {
    // Port 0 lets the system pick a free port. baseUrl and port read it back afterwards.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            // The socket is deleted once the peer disconnects. Its timers and lambdas are parented
            // to it, so they go with it.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

LocalHttpServer::~LocalHttpServer() = default;

QString LocalHttpServer::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
}

void LocalHttpServer::setAnswers(QList<ScriptedAnswer> answers) {
    // Resets the index, so the next request gets the first answer of the new list.
    answers_ = std::move(answers);
    nextAnswer_ = 0;
}

QList<QByteArray> LocalHttpServer::requestLines() const {
    QList<QByteArray> lines;
    for (const auto& request : requests_) {
        lines.append(request.method + ' ' + request.target);
    }
    return lines;
}

void LocalHttpServer::serve(QTcpSocket* socket) {
    // Bytes of a request that has not fully arrived wait in a property of the socket.
    QByteArray buffer = socket->property("pending").toByteArray() + socket->readAll();
    // Once an answer is silent, later requests on that connection are neither parsed nor recorded.
    // Their bytes pile up in pending.
    while (!socket->property("silenced").toBool()) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0) {
            break;
        }
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        RecordedRequest request;
        // For example, "GET /a?b HTTP/1.1" gives method "GET" and target "/a?b". Missing parts
        // become empty.
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        qsizetype contentLength = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon < 0) {
                continue;
            }
            const QByteArray name = lines[i].left(colon).trimmed();
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            request.headers.append({name, value});
            // A later Content-Length overwrites an earlier one. A value that does not parse gives
            // 0.
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
                contentLength = value.toLongLong();
            }
        }
        const qsizetype bodyStart = headerEnd + 4;
        // The body has not fully arrived, so the loop stops. The whole request stays in the buffer
        // and is parsed again on the next readyRead.
        if (buffer.size() - bodyStart < contentLength) {
            break;
        }
        request.body = buffer.mid(bodyStart, contentLength);
        // Removes exactly one request, so pipelined requests in the same buffer are handled by the
        // next loop pass.
        buffer.remove(0, bodyStart + contentLength);

        requests_.append(request);
        ScriptedAnswer script;
        if (answers_.isEmpty()) {
            script.status = 404;
        } else {
            // An index past the end repeats the last answer. With two answers, the third and later
            // requests all get the second one.
            script = answers_.value(nextAnswer_++, answers_.last());
        }
        if (script.silent) {
            socket->setProperty("silenced", true);
        } else if (script.delayMs > 0) {
            // The timer is parented to the socket, so a delayed answer is dropped if the socket is
            // deleted first.
            QTimer::singleShot(script.delayMs, socket, [this, socket, script] { answer(socket, script); });
        } else {
            answer(socket, script);
        }
    }
    socket->setProperty("pending", buffer);
}

void LocalHttpServer::answer(QTcpSocket* socket, const ScriptedAnswer& script) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(script.status) + ' ' + reasonPhrase(script.status) + "\r\n";
    // Without a Content-Length, the client can only find the end of the body when the connection
    // closes.
    const bool closes = script.flood || !script.sendContentLength;
    if (!closes) {
        head += "Content-Length: " + QByteArray::number(script.body.size()) + "\r\n";
    }
    for (const auto& line : script.extraHeaders) {
        head += line + "\r\n";
    }
    head += closes ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
    socket->write(head);
    if (script.flood) {
        flood(socket);
    } else if (script.trickleMs > 0) {
        trickle(socket, script.body, script.trickleMs);
    } else {
        socket->write(script.body);
        // disconnectFromHost lets pending writes go out before closing, so the body is not cut
        // short.
        if (closes) {
            socket->disconnectFromHost();
        }
    }
}

void LocalHttpServer::trickle(QTcpSocket* socket, QByteArray rest, int intervalMs) {
    auto* timer = new QTimer(socket);
    // Shared so that every timeout of the lambda consumes the same remaining bytes.
    auto remaining = std::make_shared<QByteArray>(std::move(rest));
    connect(timer, &QTimer::timeout, socket, [this, socket, timer, remaining] {
        if (remaining->isEmpty()) {
            timer->stop();
            return;
        }
        // Writes one byte per tick. The timer then idles once the bytes run out.
        socket->write(remaining->left(1));
        remaining->remove(0, 1);
        ++streamedBytes_;
    });
    timer->start(intervalMs);
}

void LocalHttpServer::flood(QTcpSocket* socket) {
    const QByteArray chunk(kFloodChunk, 'x');
    auto written = std::make_shared<qint64>(0);
    // Runs on each bytesWritten signal and tops the queue back up. It stops when the socket leaves
    // the connected state or the limit is reached.
    const auto more = [this, socket, chunk, written] {
        // Keep a few chunks queued; bytesWritten asks for more as they leave.
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 4 * kFloodChunk &&
               *written < kFloodLimit) {
            socket->write(chunk);
            *written += chunk.size();
            streamedBytes_ += chunk.size();
        }
    };
    // The first call below starts the stream. The bytesWritten signal keeps it going from then on.
    connect(socket, &QTcpSocket::bytesWritten, socket, more);
    more();
}

}  // namespace tolvaren::testing
