#pragma once

#include <QObject>
#include <QPointer>

namespace tolvaren {

class FrameTicker;

// A fixed-length animation driven by the frame ticker: progress runs linearly
// from 0 to 1 over the duration; every frame emits ticked(progress) and the
// last one also finished(). It holds a ticker subscription only while running.
class FrameAnimation : public QObject {
    Q_OBJECT

public:
    explicit FrameAnimation(int durationMs, FrameTicker* ticker = nullptr, QObject* parent = nullptr);
    ~FrameAnimation() override;

    int durationMs() const { return m_durationMs; }
    double progress() const { return m_progress; }
    bool isRunning() const { return m_handle != 0; }

    // Starts over from progress 0 (emitting ticked(0) at once).
    void start();
    // Stops where it is, without finished().
    void stop();
    // Jumps to the end: progress 1, ticked(1) and finished().
    void complete();

signals:
    void ticked(double progress);
    void finished();

private:
    void onFrame(qint64 nowMs);

    int m_durationMs;
    QPointer<FrameTicker> m_ticker;
    qint64 m_startMs = 0;
    double m_progress = 0.0;
    int m_handle = 0;
};

}  // namespace tolvaren
