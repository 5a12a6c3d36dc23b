#pragma once

#include "core/audio/audio_player.h"

#include <QAudioFormat>
#include <QBuffer>
#include <QObject>

#include <memory>

class QAudioOutput;
class QAudioSink;
class QMediaPlayer;

namespace tolvaren {

// AudioPlayer over Qt Multimedia: in-memory WAV effects through a QAudioSink
// reading a QBuffer, asset files through QMediaPlayer and QAudioOutput. With
// no audio output device a play request fails quietly and nothing sounds.
class QtAudioPlayer final : public QObject, public AudioPlayer {
    Q_OBJECT

public:
    explicit QtAudioPlayer(QObject* parent = nullptr);
    ~QtAudioPlayer() override;

    void setReleaseModeStop(Done done) override;
    void setVolume(double volume, Done done) override;
    void stop(Done done) override;
    void playBytes(const QByteArray& wav, Done done) override;
    void playAsset(const QString& relativePath, Done done) override;
    void setCompletionHandler(std::function<void()> onComplete) override;

private:
    // Completes a request on a later turn of the event loop.
    void finish(Done done, bool ok);
    bool ensureMediaPlayer();
    void stopAll();

    double volume_ = 1.0;
    std::function<void()> onComplete_;
    // Declared so that the sink goes before the buffer it reads, and the
    // buffer before the bytes it wraps.
    QByteArray pcm_;
    QBuffer sinkBuffer_;
    QAudioFormat sinkFormat_;
    std::unique_ptr<QAudioSink> sink_;
    QMediaPlayer* mediaPlayer_ = nullptr;
    QAudioOutput* audioOutput_ = nullptr;
};

}  // namespace tolvaren
