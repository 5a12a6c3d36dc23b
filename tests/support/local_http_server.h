#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

namespace tolvaren::testing {

// One request as LocalHttpServer received it.
struct RecordedRequest {
    QByteArray method;  // "GET", "PUT", ...
    QByteArray target;  // the request target exactly as sent, e.g. "/api/v1/x%2Fy"
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The value of the first header of that name (case-insensitive), or empty.
    QByteArray header(const QByteArray& name) const;
};

// One scripted answer of LocalHttpServer.
struct ScriptedAnswer {
    int status = 200;
    QByteArray body;
    bool sendContentLength = true;   // without it the body ends when the connection closes
    QList<QByteArray> extraHeaders;  // whole header lines without CRLF
    int delayMs = 0;                 // wait before answering
    int trickleMs = 0;               // send the body one byte at a time, this far apart
    bool silent = false;             // read the request and never answer
    bool flood = false;              // the status line and headers, then body bytes without end
};

// A small HTTP/1.1 server on 127.0.0.1 (an ephemeral port) for tests: it
// records every request and answers each from a script, one answer per
// request in order from the last setAnswers (the last one repeats; 404
// without a script). Connections
// are kept alive between requests unless an answer has no length.
class LocalHttpServer : public QObject {
    Q_OBJECT

public:
    LocalHttpServer();
    ~LocalHttpServer() override;

    // "http://127.0.0.1:<port>"
    QString baseUrl() const;
    quint16 port() const { return server_.serverPort(); }

    void setAnswers(QList<ScriptedAnswer> answers);
    void setAnswer(ScriptedAnswer answer) { setAnswers({std::move(answer)}); }

    int requestCount() const { return requests_.size(); }
    const QList<RecordedRequest>& requests() const { return requests_; }
    // "METHOD target" of every request, in order.
    QList<QByteArray> requestLines() const;
    // Body bytes written so far by trickling and flooding answers.
    qint64 streamedBytes() const { return streamedBytes_; }

private:
    struct Connection;

    void serve(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const ScriptedAnswer& script);
    void trickle(QTcpSocket* socket, QByteArray rest, int intervalMs);
    void flood(QTcpSocket* socket);

    QTcpServer server_;
    QList<ScriptedAnswer> answers_;
    qsizetype nextAnswer_ = 0;
    QList<RecordedRequest> requests_;
    qint64 streamedBytes_ = 0;
};

}  // namespace tolvaren::testing
