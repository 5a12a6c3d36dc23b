#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

namespace tolvaren::testing {

// One scripted answer of LocalHttpServer.
struct ScriptedAnswer {
    int status = 200;
    QByteArray body;
    bool sendContentLength = true;   // without it the body ends when the connection closes
    QList<QByteArray> extraHeaders;  // whole header lines without CRLF
    int delayMs = 0;                 // wait before answering
    int trickleMs = 0;               // send the body one byte at a time, this far apart
    bool silent = false;             // read the request and never answer
};

// An HTTP/1.1 server on 127.0.0.1 for tests: it records each request line
// and answers from a script, one answer per request (the last one repeats).
class LocalHttpServer : public QObject {
    Q_OBJECT

public:
    LocalHttpServer();

    // "http://127.0.0.1:<port>"
    QString baseUrl() const;
    void setAnswers(QList<ScriptedAnswer> answers);
    void setAnswer(ScriptedAnswer answer) { setAnswers({std::move(answer)}); }

    int requestCount() const { return requestLines_.size(); }
    const QList<QByteArray>& requestLines() const { return requestLines_; }

private:
    void serve(class QTcpSocket* socket);
    void answer(QTcpSocket* socket, const ScriptedAnswer& script);

    QTcpServer server_;
    QList<ScriptedAnswer> answers_;
    QList<QByteArray> requestLines_;
};

}  // namespace tolvaren::testing
