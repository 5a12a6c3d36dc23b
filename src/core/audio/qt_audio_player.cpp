/*
 * Implements AudioPlayer on Qt Multimedia with two separate output paths. playBytes parses a
 * 16-bit PCM WAV, copies its samples into pcm_ and streams them through a QAudioSink reading
 * sinkBuffer_. playAsset resolves a path through the application environment and hands it to a
 * lazily created QMediaPlayer. Volume set before either output exists is kept in volume_ and
 * applied when the output is created. Every request reports back through finish(), which queues
 * the callback on the event loop, and only the media player path reports track ends, through
 * onComplete_.
 */
#include "core/audio/qt_audio_player.h"

#include "core/providers/app_environment.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QAudioSink>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMetaObject>
#include <QUrl>

#include <cstdint>

namespace tolvaren {

namespace {

// Reads little-endian: the loop takes byte 3 first, so the bytes 01 00 00 00 give 1. The caller
// checks that offset+3 is in range.
std::uint32_t readU32(const QByteArray& bytes, qsizetype offset) {
    std::uint32_t value = 0;
    for (int k = 3; k >= 0; --k) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[offset + k]);
    }
    return value;
}

std::uint16_t readU16(const QByteArray& bytes, qsizetype offset) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[offset]) |
                                      (static_cast<std::uint8_t>(bytes[offset + 1]) << 8));
}

// Reads the canonical 44-byte header of a 16-bit PCM WAV file; false for
// anything else.
bool parsePcm16Wav(const QByteArray& wav, QAudioFormat& format, QByteArray& pcm) {
    // The size check comes first so that every fixed offset read below lies inside the 44 bytes.
    if (wav.size() < 44 || !wav.startsWith("RIFF") || wav.mid(8, 8) != "WAVEfmt " || wav.mid(36, 4) != "data") {
        return false;
    }
    const int channels = readU16(wav, 22);
    const auto rate = static_cast<int>(readU32(wav, 24));
    const int bits = readU16(wav, 34);
    const std::uint32_t dataSize = readU32(wav, 40);
    // Accepted input has format code 1, 16 bits, one or two channels, a positive rate, and a data
    // length no longer than what follows the header. A header claiming more data than exists is
    // rejected.
    if (readU16(wav, 20) != 1 || bits != 16 || channels < 1 || channels > 2 || rate <= 0 ||
        dataSize > static_cast<std::uint32_t>(wav.size() - 44)) {
        return false;
    }
    format.setSampleRate(rate);
    format.setChannelCount(channels);
    format.setSampleFormat(QAudioFormat::Int16);
    // Only the declared data bytes are copied; any trailing bytes after them are dropped.
    pcm = wav.mid(44, static_cast<qsizetype>(dataSize));
    return true;
}

bool hasAudioOutput() { return !QMediaDevices::defaultAudioOutput().isNull(); }

}  // namespace

QtAudioPlayer::QtAudioPlayer(QObject* parent) : QObject(parent) {}

// The handler is cleared and the signal disconnected before stopping, so no completion runs during
// teardown.
QtAudioPlayer::~QtAudioPlayer() {
    onComplete_ = nullptr;
    if (mediaPlayer_ != nullptr) {
        mediaPlayer_->disconnect(this);
        mediaPlayer_->stop();
        delete mediaPlayer_;  // also deletes its audio output
        mediaPlayer_ = nullptr;
        audioOutput_ = nullptr;
    }
    if (sink_) {
        sink_->stop();
        sink_.reset();
    }
}

void QtAudioPlayer::finish(Done done, bool ok) {
    if (!done) {
        return;
    }
    // The callback is queued even when the result is already known, so it never runs inside the
    // caller's own call. Because this object is the context, Qt drops the call if the object is
    // destroyed first.
    QMetaObject::invokeMethod(
        this,
        [done = std::move(done), ok] {
            try {
                done(ok);
            } catch (...) {
                // A completion never breaks the event loop.
            }
        },
        Qt::QueuedConnection);
}

void QtAudioPlayer::setReleaseModeStop(Done done) {
    if (mediaPlayer_ != nullptr) {
        // The sink path needs no setting here: it reads its buffer once and stops at its end.
        mediaPlayer_->setLoops(1);
    }
    finish(std::move(done), true);
}

void QtAudioPlayer::setVolume(double volume, Done done) {
    volume_ = volume;
    // Only outputs that already exist are updated; outputs created later read volume_.
    if (sink_) {
        sink_->setVolume(volume);
    }
    if (audioOutput_ != nullptr) {
        audioOutput_->setVolume(static_cast<float>(volume));
    }
    finish(std::move(done), true);
}

void QtAudioPlayer::stop(Done done) {
    stopAll();
    finish(std::move(done), true);
}

void QtAudioPlayer::stopAll() {
    if (sink_) {
        sink_->stop();
    }
    // Closing the buffer ends the sink's reads; pcm_ keeps its bytes until the next playBytes.
    sinkBuffer_.close();
    if (mediaPlayer_ != nullptr) {
        mediaPlayer_->stop();
    }
}

void QtAudioPlayer::playBytes(const QByteArray& wav, Done done) {
    QAudioFormat format;
    QByteArray pcm;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    // Without an output device, or with an unsupported WAV, this reports failure and leaves the
    // current sink untouched.
    if (device.isNull() || !parsePcm16Wav(wav, format, pcm)) {
        finish(std::move(done), false);
        return;
    }
    // The sink is recreated only when the format changes, so effects sharing a format reuse one
    // sink.
    if (!sink_ || format != sinkFormat_) {
        if (sink_) {
            sink_->stop();
        }
        sink_ = std::make_unique<QAudioSink>(device, format);
        sinkFormat_ = format;
    }
    // The sink is stopped and the buffer closed before pcm_ is replaced, because the buffer wraps
    // pcm_ and the sink may still be reading it.
    sink_->stop();
    sinkBuffer_.close();
    pcm_ = std::move(pcm);
    sinkBuffer_.setBuffer(&pcm_);
    sinkBuffer_.open(QIODevice::ReadOnly);
    sink_->setVolume(volume_);
    sink_->start(&sinkBuffer_);
    // Only an immediate sink error counts as failure; the callback does not wait for the sound to
    // end.
    finish(std::move(done), sink_->error() == QAudio::NoError);
}

bool QtAudioPlayer::ensureMediaPlayer() {
    if (mediaPlayer_ != nullptr) {
        return true;
    }
    if (!hasAudioOutput()) {
        return false;
    }
    // The media player is parented to this object and owns its audio output, so one delete in the
    // destructor frees both.
    mediaPlayer_ = new QMediaPlayer(this);
    audioOutput_ = new QAudioOutput(mediaPlayer_);
    audioOutput_->setVolume(static_cast<float>(volume_));
    mediaPlayer_->setAudioOutput(audioOutput_);
    mediaPlayer_->setLoops(1);
    // Only EndOfMedia calls the handler; a stop or an error does not.
    connect(mediaPlayer_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia && onComplete_) {
            try {
                onComplete_();
            } catch (...) {
                // Completion listeners never break the event loop.
            }
        }
    });
    return true;
}

void QtAudioPlayer::playAsset(const QString& relativePath, Done done) {
    const auto& assetPath = appEnvironment().assetPath;
    // An environment without an assetPath resolver gives an empty path, which fails the check
    // below.
    const QString path = assetPath ? assetPath(relativePath) : QString();
    if (path.isEmpty() || !QFileInfo(path).isFile() || !ensureMediaPlayer()) {
        finish(std::move(done), false);
        return;
    }
    mediaPlayer_->setSource(QUrl::fromLocalFile(path));
    mediaPlayer_->play();
    finish(std::move(done), mediaPlayer_->error() == QMediaPlayer::NoError);
}

void QtAudioPlayer::setCompletionHandler(std::function<void()> onComplete) { onComplete_ = std::move(onComplete); }

}  // namespace tolvaren
