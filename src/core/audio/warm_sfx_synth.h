#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace tolvaren {

// Synthesizes the four sound effects as complete in-memory WAV files
// (16-bit signed PCM, mono, 22050 Hz, little-endian). Stateless and
// deterministic: the same call always yields the same bytes.
class WarmSfxSynth {
public:
    static constexpr int kSampleRate = 22050;

    // The tap sound: a short bright knock with a falling pitch (52 ms).
    static QByteArray marimbaPop();
    // The error sound: a soft low tone that slides down (170 ms).
    static QByteArray softBoop();
    // An arpeggio starting the notes stepMs apart, in list order, with a
    // 240 ms tail after the last onset.
    static QByteArray chimeChord(const std::vector<double>& frequencies, int stepMs, double gain);

    // The four effects of the sound service.
    static QByteArray mergeSound();
    static QByteArray successSound();

    // Adds one chime note into buffer, beginning at sample index start.
    static void addChimeTone(std::vector<double>& buffer, std::int64_t start, double gain, double frequency);
    // Packs the samples into a 44-byte header plus 2 bytes per sample.
    static QByteArray encodeWav(const std::vector<std::int16_t>& samples);
};

}  // namespace tolvaren
