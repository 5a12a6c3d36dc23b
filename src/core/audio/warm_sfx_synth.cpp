/*
 * Synthesizes effects as mono 16-bit PCM at kSampleRate and wraps them in a 44-byte WAV header
 * through encodeWav. marimbaPop and softBoop compute each sample directly from an envelope and a
 * sine plus its second harmonic. mergeSound and successSound go through chimeChord, which staggers
 * one decaying chime tone per frequency into a shared double buffer and then clips and converts
 * the mix.
 */
#include "core/audio/warm_sfx_synth.h"

#include <algorithm>
#include <cmath>

namespace tolvaren {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;
constexpr double kRate = WarmSfxSynth::kSampleRate;

// Rounds to the nearest integer, halves away from zero.
std::int64_t nearest(double x) { return static_cast<std::int64_t>(std::round(x)); }

std::int16_t toSample(double value) {
    // Scales the -1 to 1 range to 16 bits and clamps to ±32767, so out-of-range values saturate
    // instead of wrapping and -32768 never occurs.
    const std::int64_t scaled = nearest(value * 32767);
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(scaled, -32767, 32767));
}

// Writes low byte first, as the WAV header stores it.
void putU16(QByteArray& bytes, int offset, std::uint16_t value) {
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void putU32(QByteArray& bytes, int offset, std::uint32_t value) {
    for (int k = 0; k < 4; ++k) {
        bytes[offset + k] = static_cast<char>((value >> (8 * k)) & 0xFF);
    }
}

// Copies exactly four characters and leaves out the literal's terminating zero.
void putAscii(QByteArray& bytes, int offset, const char (&text)[5]) {
    for (int k = 0; k < 4; ++k) {
        bytes[offset + k] = text[k];
    }
}

}  // namespace

QByteArray WarmSfxSynth::marimbaPop() {
    const std::int64_t n = nearest(kRate * 0.052);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(n);
        const double t = static_cast<double>(i) / kRate;
        // A linear rise over the first 60 samples avoids a click at the start; after that the
        // level decays exponentially with position u.
        const double e = i < 60 ? static_cast<double>(i) / 60 : std::exp(-6 * u);
        // The pitch glides from 1.18 times its base at u = 0 down to the base at the clip's end.
        const double f = 698.46 * (1 + 0.18 * (1 - u));
        const double phase = kTwoPi * f * t;
        const double v = (0.85 * std::sin(phase) + 0.15 * std::sin(2 * phase)) * e * 0.34;
        samples[static_cast<std::size_t>(i)] = toSample(v);
    }
    return encodeWav(samples);
}

QByteArray WarmSfxSynth::softBoop() {
    const std::int64_t n = nearest(kRate * 0.17);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(n));
    // The phase is accumulated sample by sample because the frequency changes. This keeps the
    // waveform continuous while the pitch falls from 310 to 185.
    double phase = 0;
    for (std::int64_t i = 0; i < n; ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(n);
        phase = phase + kTwoPi * (310 - 125 * u) / kRate;
        // A sine-shaped swell that starts and ends at zero, tilted toward the start by the decay.
        const double e = std::sin(kPi * u) * std::exp(-1.4 * u);
        const double v = e * (0.88 * std::sin(phase) + 0.12 * std::sin(2 * phase)) * 0.34;
        samples[static_cast<std::size_t>(i)] = toSample(v);
    }
    return encodeWav(samples);
}

QByteArray WarmSfxSynth::chimeChord(const std::vector<double>& frequencies, int stepMs, double gain) {
    // Example: stepMs 42 gives round(0.042 × kSampleRate) samples between tone onsets. The total
    // length is one step per frequency plus a 0.24 s tail.
    const std::int64_t step = nearest(static_cast<double>(stepMs) * kRate / 1000);
    const std::int64_t n = step * static_cast<std::int64_t>(frequencies.size()) + nearest(kRate * 0.24);
    std::vector<double> buffer(static_cast<std::size_t>(n), 0.0);
    for (std::size_t k = 0; k < frequencies.size(); ++k) {
        addChimeTone(buffer, step * static_cast<std::int64_t>(k), gain, frequencies[k]);
    }
    std::vector<std::int16_t> samples(buffer.size());
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        // Overlapping tones are summed in doubles and clipped to ±0.92 only once, after mixing.
        const double x = std::clamp(buffer[i], -0.92, 0.92);
        samples[i] = static_cast<std::int16_t>(nearest(x * 32767));
    }
    return encodeWav(samples);
}

QByteArray WarmSfxSynth::mergeSound() {
    return chimeChord({523.25, 659.25, 783.99}, 42, 0.36);
}

QByteArray WarmSfxSynth::successSound() {
    return chimeChord({523.25, 659.25, 783.99, 1046.5, 1318.51}, 85, 0.42);
}

void WarmSfxSynth::addChimeTone(std::vector<double>& buffer, std::int64_t start, double gain, double frequency) {
    const std::int64_t length = nearest(kRate * 0.26);
    // Each tone lasts up to 0.26 s, but its end is clamped to the buffer, so a late tone is cut
    // rather than written past the end.
    const std::int64_t end = std::min<std::int64_t>(start + length, static_cast<std::int64_t>(buffer.size()));
    for (std::int64_t i = std::max<std::int64_t>(start, 0); i < end; ++i) {
        const std::int64_t d = i - start;
        const double u = static_cast<double>(d) / static_cast<double>(length);
        const double t = static_cast<double>(d) / kRate;
        // A 120-sample linear rise, then the overall decay; the third harmonic fades faster
        // through its extra exp(-7u).
        const double a = d < 120 ? static_cast<double>(d) / 120 : 1;
        const double e = a * std::exp(-4.2 * u);
        const double phase = kTwoPi * frequency * t;
        const double v = (0.72 * std::sin(phase) + 0.18 * std::sin(2 * phase) +
                          0.08 * std::sin(3 * phase) * std::exp(-7 * u)) *
                         e * gain;
        buffer[static_cast<std::size_t>(i)] += v;
    }
}

// Writes mono, 16-bit samples, byte rate and block align of two bytes per sample, and RIFF size 36
// plus the data bytes. Example: 100 samples give a data size of 200 and a 244-byte file.
QByteArray WarmSfxSynth::encodeWav(const std::vector<std::int16_t>& samples) {
    const auto n = static_cast<std::uint32_t>(samples.size());
    QByteArray bytes(static_cast<qsizetype>(44 + 2 * static_cast<qsizetype>(n)), '\0');
    putAscii(bytes, 0, "RIFF");
    putU32(bytes, 4, 36 + 2 * n);
    putAscii(bytes, 8, "WAVE");
    putAscii(bytes, 12, "fmt ");
    putU32(bytes, 16, 16);
    putU16(bytes, 20, 1);
    putU16(bytes, 22, 1);
    putU32(bytes, 24, kSampleRate);
    putU32(bytes, 28, kSampleRate * 2);
    putU16(bytes, 32, 2);
    putU16(bytes, 34, 16);
    putAscii(bytes, 36, "data");
    putU32(bytes, 40, 2 * n);
    for (std::uint32_t k = 0; k < n; ++k) {
        // Casting to uint16 keeps the two's-complement bits, so negative samples are written
        // correctly.
        putU16(bytes, 44 + 2 * static_cast<int>(k), static_cast<std::uint16_t>(samples[k]));
    }
    return bytes;
}

}  // namespace tolvaren
