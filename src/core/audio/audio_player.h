#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace tolvaren {

// One audio player as the sound service uses it. Every request completes
// asynchronously on the UI thread's event loop by calling its callback once
// with whether it succeeded; a destroyed player calls no callback any more.
class AudioPlayer {
public:
    using Done = std::function<void(bool ok)>;

    virtual ~AudioPlayer() = default;

    // Play each source once and stop at its end (no looping).
    virtual void setReleaseModeStop(Done done) = 0;
    // Volume from 0 to 1.
    virtual void setVolume(double volume, Done done) = 0;
    virtual void stop(Done done) = 0;
    // Plays a complete in-memory WAV file (MIME type "audio/wav").
    virtual void playBytes(const QByteArray& wav, Done done) = 0;
    // Plays a file of the application's assets, given relative to the assets
    // folder (for example "audio/bgm/bgm_01.m4a").
    virtual void playAsset(const QString& relativePath, Done done) = 0;
    // Called each time a source has played to its end; an empty function
    // cancels the subscription.
    virtual void setCompletionHandler(std::function<void()> onComplete) = 0;
};

}  // namespace tolvaren
