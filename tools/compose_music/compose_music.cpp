// Composes the background music of Tolvaren: twenty cheerful, loopable tracks
// (melody, bass, chords and drums) rendered as 44.1 kHz mono 16-bit WAV
// files. Every track is derived from its number alone, so a run always
// writes the same files.
//
//   g++ -std=c++20 -O2 -o compose_music compose_music.cpp
//   ./compose_music <output folder>          writes bgm_01.wav .. bgm_20.wav

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Sample rate in hertz. Times in seconds become sample indices by multiplying by it, and the WAV
// header repeats it.
constexpr int kRate = 44100;
constexpr double kTwoPi = 6.283185307179586;

// ---- Deterministic random numbers (SplitMix64) ---------------------------

struct Rng {
    // The whole generator state. The same seed always yields the same sequence, and this is what
    // makes each track repeat exactly.
    std::uint64_t state;
    // Adds a fixed increment to the state, then mixes the bits with two multiply–xorshift rounds
    // before returning them.
    std::uint64_t next() {
        state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Returns a value in [0, n). An n of 1 or less returns 0 without drawing, so such a call does
    // not advance the sequence.
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    // The top 53 bits of a draw, scaled into [0, 1). It never returns 1.0.
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    bool chance(double p) { return unit() < p; }
    double noise() { return unit() * 2 - 1; }
};

// Equal temperament with MIDI 69 at 440 Hz. For example, 60 gives about 261.6 Hz, and 72 gives
// twice that.
double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// ---- Instruments -----------------------------------------------------------

enum class Timbre { Flute, SoftSquare, Bell, Pluck, Organ, Pad, Bass, SynthBass };

// A scheduled note. Start and length are in seconds from the start of the track, and the sound
// rings on past length through its envelope's release.
struct Note {
    double start;     // seconds
    double length;    // seconds (held part)
    double midi;
    double velocity;  // 0..1
};

// Additive partials (harmonic number, amplitude) kept below 15 kHz.
std::vector<std::pair<int, double>> partialsFor(Timbre timbre, double freq) {
    std::vector<std::pair<int, double>> partials;
    // Drops any harmonic at or above 15 kHz, so high notes lose their upper partials. A note whose
    // fundamental is that high gets no partials at all, and renderNote then returns without sound.
    auto add = [&](int k, double a) {
        if (k * freq < 15000) {
            partials.emplace_back(k, a);
        }
    };
    switch (timbre) {
    case Timbre::Flute:
        add(1, 1.0); add(2, 0.22); add(3, 0.10); add(4, 0.04);
        break;
    case Timbre::SoftSquare:
        // Uses odd harmonics 1 to 15 with 1/k amplitude, softened further as k grows. For k = 3:
        // 1/(3·1.08) ≈ 0.309.
        for (int k = 1; k <= 15; k += 2) add(k, 1.0 / (k * (1.0 + 0.08 * k * k / 9)));
        add(2, 0.06);
        break;
    case Timbre::Organ:
        add(1, 1.0); add(2, 0.55); add(3, 0.35); add(4, 0.22); add(6, 0.10); add(8, 0.06);
        break;
    case Timbre::Pad:
        for (int k = 1; k <= 10; ++k) add(k, 1.0 / (k * (1.0 + 0.25 * k)));
        break;
    case Timbre::Bass:
        add(1, 1.0); add(2, 0.35); add(3, 0.12);
        break;
    case Timbre::SynthBass:
        for (int k = 1; k <= 8; ++k) add(k, 1.0 / (k * (1.0 + 0.5 * k)));
        break;
    // Bell and Pluck get no partials here. renderNote makes those sounds by other means before it
    // reaches the additive path.
    default:
        break;
    }
    return partials;
}

// The attack rises linearly from 0 to 1. After it, the level falls exponentially toward sustain,
// and after the held part it falls exponentially from wherever it stood. A sustain of 0 (Bell,
// Pluck) lets the decay die out completely.
struct Envelope {
    double attack;
    double decay;    // time constant of the fall to sustain
    double sustain;  // level held until the note's end
    double release;  // time constant after the note's end
};

Envelope envelopeFor(Timbre timbre) {
    switch (timbre) {
    case Timbre::Flute: return {0.03, 0.25, 0.75, 0.10};
    case Timbre::SoftSquare: return {0.008, 0.18, 0.55, 0.07};
    case Timbre::Bell: return {0.003, 0.45, 0.0, 0.25};
    case Timbre::Pluck: return {0.002, 0.30, 0.0, 0.15};
    case Timbre::Organ: return {0.01, 0.20, 0.70, 0.06};
    case Timbre::Pad: return {0.35, 1.2, 0.70, 0.45};
    case Timbre::Bass: return {0.006, 0.22, 0.55, 0.06};
    case Timbre::SynthBass: return {0.004, 0.12, 0.35, 0.05};
    }
    // Reached only for a Timbre value outside the eight named ones, since the switch covers all of
    // them.
    return {0.01, 0.2, 0.5, 0.1};
}

// t is the time in seconds since the note's start, and held is its length. At t = held, the
// release begins from the level reached at that moment.
double envelopeAt(const Envelope& env, double t, double held) {
    double level;
    if (t < env.attack) {
        level = t / env.attack;
    } else if (t < held) {
        level = env.sustain + (1 - env.sustain) * std::exp(-(t - env.attack) / env.decay);
    } else {
        // Recomputes the level at the moment of release, including a release during the attack, so
        // the curve has no jump. With held 0.02 and attack 0.03, the release starts from 0.667.
        const double atEnd = held < env.attack ? held / env.attack
                                               : env.sustain + (1 - env.sustain) * std::exp(-(held - env.attack) / env.decay);
        level = atEnd * std::exp(-(t - held) / env.release);
    }
    return level;
}

// Renders one note additively (or as FM bell / plucked string) into buffer.
void renderNote(std::vector<float>& buffer, const Note& note, Timbre timbre, double gain, Rng& rng) {
    const double freq = midiToHz(note.midi);
    const Envelope env = envelopeFor(timbre);
    // Extra sounding time past the held part. Six release constants bring the level below e^-6,
    // about 0.25%. Bell and Pluck get 0.8 s more, because their own decay runs on after the note
    // ends.
    const double tail = env.release * 6 + (timbre == Timbre::Bell || timbre == Timbre::Pluck ? 0.8 : 0.0);
    const auto first = static_cast<std::int64_t>(note.start * kRate);
    const auto count = static_cast<std::int64_t>((note.length + tail) * kRate);
    const double amp = gain * note.velocity;

    // Pluck and Bell are rendered by their own loops and return early. All other timbres fall
    // through to the additive path.
    if (timbre == Timbre::Pluck) {
        // Karplus-Strong string with a gentle low-pass in the loop.
        const int period = std::max(2, static_cast<int>(std::lround(kRate / freq)));
        std::vector<double> line(static_cast<std::size_t>(period));
        double previous = 0;
        // Each noise value is averaged with the previous one, a two-point low-pass that softens
        // the initial burst.
        for (auto& v : line) {
            const double white = rng.noise();
            v = 0.5 * (white + previous);
            previous = white;
        }
        std::size_t pos = 0;
        const double damping = 0.996;
        for (std::int64_t i = 0; i < count; ++i) {
            const std::int64_t at = first + i;
            // Samples that fall outside the buffer are skipped before the line is read, so the
            // string only advances for samples that are written.
            if (at < 0 || at >= static_cast<std::int64_t>(buffer.size())) continue;
            const double t = static_cast<double>(i) / kRate;
            const std::size_t nextPos = (pos + 1) % line.size();
            const double out = line[pos];
            // The loop filter averages each sample with the next and damps the result by 0.4% per
            // pass. High frequencies die faster than low ones, and the tone fades.
            line[pos] = damping * 0.5 * (line[pos] + line[nextPos]);
            pos = nextPos;
            const double release = t > note.length ? std::exp(-(t - note.length) / env.release) : 1.0;
            // A 2 ms ramp from silence keeps the onset free of a step.
            const double attack = std::min(1.0, t / 0.002);
            buffer[static_cast<std::size_t>(at)] += static_cast<float>(out * amp * release * attack);
        }
        return;
    }

    if (timbre == Timbre::Bell) {
        // Two-operator FM mallet: the brightness fades faster than the tone.
        for (std::int64_t i = 0; i < count; ++i) {
            const std::int64_t at = first + i;
            if (at < 0 || at >= static_cast<std::int64_t>(buffer.size())) continue;
            const double t = static_cast<double>(i) / kRate;
            // The modulation index starts at 2.2 and decays with a 0.12 s constant. The bright
            // sidebands therefore fade well before the tone's own 0.55 s decay.
            const double index = 2.2 * std::exp(-t / 0.12);
            // The modulator runs at 3.5 times the carrier. This non-integer ratio puts the FM
            // sidebands off the harmonic series.
            const double modulator = std::sin(kTwoPi * freq * 3.5 * t);
            const double carrier = std::sin(kTwoPi * freq * t + index * modulator);
            // Multiplies three factors: the attack ramp, a natural decay that ignores the note's
            // length, and the release once the held part is over.
            const double level = std::min(1.0, t / env.attack) * std::exp(-t / 0.55) *
                                 (t > note.length ? std::exp(-(t - note.length) / env.release) : 1.0);
            buffer[static_cast<std::size_t>(at)] += static_cast<float>(carrier * level * amp);
        }
        return;
    }

    const auto partials = partialsFor(timbre, freq);
    // The sum of the partial amplitudes. Dividing by it keeps the summed sines within ±1 before
    // the envelope and gain are applied.
    double norm = 0;
    for (const auto& [k, a] : partials) norm += a;
    if (norm <= 0) return;
    const bool vibrato = timbre == Timbre::Flute || timbre == Timbre::Pad;
    // Pad adds a second copy of each partial 0.35% sharp, for a slow beating. Because of that
    // copy, the value is divided by twice the norm.
    const double detune = timbre == Timbre::Pad ? 0.0035 : 0.0;
    // A random start phase for each note. Scaling it by k shifts every harmonic by the same time
    // offset, so the waveform's shape is kept.
    const double phase0 = rng.unit() * kTwoPi;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int64_t at = first + i;
        if (at < 0 || at >= static_cast<std::int64_t>(buffer.size())) continue;
        const double t = static_cast<double>(i) / kRate;
        const double level = envelopeAt(env, t, note.length);
        // Once the release has faded below 1e-4, the rest of the tail is skipped.
        if (level < 1e-4 && t > note.length) break;
        // Vibrato is a 0.35% pitch wobble at 5.2 Hz, with its depth ramping in over the first 0.3
        // s.
        const double wobble = vibrato ? 1.0 + 0.0035 * std::sin(kTwoPi * 5.2 * t) * std::min(1.0, t / 0.3) : 1.0;
        double value = 0;
        for (const auto& [k, a] : partials) {
            const double phase = kTwoPi * freq * k * wobble * t + phase0 * k;
            value += a * std::sin(phase);
            if (detune > 0) value += a * std::sin(phase * (1 + detune));
        }
        value /= norm * (detune > 0 ? 2 : 1);
        buffer[static_cast<std::size_t>(at)] += static_cast<float>(value * level * amp);
    }
}

// ---- Drums -------------------------------------------------------------------

void renderKick(std::vector<float>& buffer, double start, double gain) {
    const auto first = static_cast<std::int64_t>(start * kRate);
    double phase = 0;
    // Lasts 0.35 s. A kick near the end of the buffer is cut at the buffer's end.
    for (int i = 0; i < kRate * 0.35; ++i) {
        const std::int64_t at = first + i;
        if (at >= static_cast<std::int64_t>(buffer.size())) break;
        const double t = static_cast<double>(i) / kRate;
        // The pitch falls from 143 Hz at onset toward 48 Hz, with a 35 ms time constant.
        const double freq = 48 + 95 * std::exp(-t / 0.035);
        // The phase is accumulated sample by sample because the frequency changes over time.
        // sin(2π·f·t) with a changing f would not follow this sweep.
        phase += kTwoPi * freq / kRate;
        const double level = std::min(1.0, t / 0.002) * std::exp(-t / 0.11);
        buffer[static_cast<std::size_t>(at)] += static_cast<float>(std::sin(phase) * level * gain);
    }
}

void renderSnare(std::vector<float>& buffer, double start, double gain, Rng& rng) {
    const auto first = static_cast<std::int64_t>(start * kRate);
    double low = 0;
    double prev = 0;
    for (int i = 0; i < kRate * 0.22; ++i) {
        const std::int64_t at = first + i;
        if (at >= static_cast<std::int64_t>(buffer.size())) break;
        const double t = static_cast<double>(i) / kRate;
        const double white = rng.noise();
        // A one-pole low-pass of the noise with coefficient 0.35.
        low += 0.35 * (white - low);
        const double band = low - prev * 0.6;  // crude band-pass
        prev = low;
        // A 185 Hz tone decaying in 30 ms is mixed under the noise, and the noise decays in 60 ms.
        const double tone = std::sin(kTwoPi * 185 * t) * std::exp(-t / 0.03);
        const double level = std::min(1.0, t / 0.001);
        const double value = (band * 1.4 * std::exp(-t / 0.06) + 0.6 * tone) * level;
        buffer[static_cast<std::size_t>(at)] += static_cast<float>(value * gain);
    }
}

void renderHat(std::vector<float>& buffer, double start, double gain, double decay, Rng& rng) {
    const auto first = static_cast<std::int64_t>(start * kRate);
    double prev = 0;
    // The hat lasts six decay constants. For a closed hat at 0.018 s, that is about 4763 samples.
    for (int i = 0; i < kRate * decay * 6; ++i) {
        const std::int64_t at = first + i;
        if (at >= static_cast<std::int64_t>(buffer.size())) break;
        const double t = static_cast<double>(i) / kRate;
        const double white = rng.noise();
        const double high = white - prev;  // first difference: bright noise
        prev = white;
        const double level = std::min(1.0, t / 0.0008) * std::exp(-t / decay);
        buffer[static_cast<std::size_t>(at)] += static_cast<float>(high * 0.5 * level * gain);
    }
}

// ---- Effects -------------------------------------------------------------------

// A small Schroeder reverb: four damped combs in parallel, two all-passes in series.
std::vector<float> reverb(const std::vector<float>& input) {
    // Comb and all-pass delay lengths are in samples.
    const std::array<int, 4> combDelays{1557, 1617, 1491, 1422};
    const std::array<int, 2> allpassDelays{556, 225};
    std::vector<float> out(input.size(), 0.0f);
    for (const int delay : combDelays) {
        std::vector<double> line(static_cast<std::size_t>(delay), 0.0);
        std::size_t pos = 0;
        double store = 0;
        for (std::size_t i = 0; i < input.size(); ++i) {
            // y is the delayed sample. store low-passes it, so each trip round the comb loses high
            // frequencies, and the 0.8 feedback sets how long the tail lasts.
            const double y = line[pos];
            store = y * 0.7 + store * 0.3;
            line[pos] = input[i] + store * 0.8;
            pos = (pos + 1) % line.size();
            // The four combs run in parallel, each weighted by 0.25, into one sum.
            out[i] += static_cast<float>(y * 0.25);
        }
    }
    // The all-passes run in place over the comb sum, one after the other.
    for (const int delay : allpassDelays) {
        std::vector<double> line(static_cast<std::size_t>(delay), 0.0);
        std::size_t pos = 0;
        for (auto& sample : out) {
            const double buffered = line[pos];
            const double in = sample;
            line[pos] = in + buffered * 0.5;
            // Each all-pass outputs the buffered sample minus the input, and feeds the input plus
            // half the buffered sample back into the line.
            sample = static_cast<float>(buffered - in);
            pos = (pos + 1) % line.size();
        }
    }
    return out;
}

// ---- Composition -------------------------------------------------------------

constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};

// Semitones above the key's root for a scale degree (any integer).
int degreeToSemitone(int degree) {
    // Divides by 7 rounding down, also for negative degrees, so step is always 0 to 6. For
    // example, -1 gives octave -1 and step 6, so -12 + 11 = -1 semitone. A degree of 9 gives 12 +
    // 4 = 16.
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int step = degree - octave * 7;
    return octave * 12 + kMajor[static_cast<std::size_t>(step)];
}

// Chord progressions as scale degrees of the chord roots (0 = I, 5 = vi ...).
const std::vector<std::vector<int>> kProgressions{
    {0, 4, 5, 3}, {0, 5, 3, 4}, {5, 3, 0, 4}, {0, 3, 4, 3}, {0, 2, 3, 4},
    {1, 4, 0, 5}, {0, 3, 5, 4}, {3, 4, 0, 0}, {0, 4, 3, 4}, {3, 0, 4, 5},
};

// One-bar melody rhythms in eighth notes; a negative value is a rest.
const std::vector<std::vector<int>> kRhythms{
    {2, 2, 2, 2}, {1, 1, 2, 1, 1, 2}, {3, 1, 2, 2}, {2, 1, 1, 4}, {1, 1, 1, 1, 2, 2},
    {3, 3, 2},    {2, 2, 4},          {4, 2, 2},    {1, 1, 2, 2, 2}, {2, -1, 1, 2, 2},
    {-2, 1, 1, 2, 2}, {1, 2, 1, 2, 2},
};

// Sixteen-step drum patterns: kick, snare, hat (1 closed, 2 open).
struct DrumPattern {
    // Each array holds the sixteen sixteenth-note steps of one 4/4 bar. A nonzero value triggers a
    // hit.
    std::array<int, 16> kick;
    std::array<int, 16> snare;
    std::array<int, 16> hat;
};

// Five patterns. styleFor picks one by index modulo their count.
const std::vector<DrumPattern> kDrums{
    {{1,0,0,0, 0,0,0,0, 1,0,1,0, 0,0,0,0}, {0,0,0,0, 1,0,0,0, 0,0,0,0, 1,0,0,0}, {1,0,1,0, 1,0,1,0, 1,0,1,0, 1,0,1,0}},
    {{1,0,0,0, 1,0,0,0, 1,0,0,0, 1,0,0,0}, {0,0,0,0, 1,0,0,0, 0,0,0,0, 1,0,0,0}, {0,0,2,0, 0,0,2,0, 0,0,2,0, 0,0,2,0}},
    {{1,0,0,0, 0,0,1,0, 1,0,0,0, 0,0,0,0}, {0,0,0,0, 1,0,0,0, 0,0,0,0, 1,0,0,1}, {1,1,1,1, 1,1,1,1, 1,1,1,1, 1,1,1,1}},
    {{1,0,0,1, 0,0,1,0, 0,0,1,0, 0,0,0,0}, {0,0,0,0, 1,0,0,0, 0,0,0,0, 1,0,0,0}, {1,0,1,0, 1,0,2,0, 1,0,1,0, 1,0,2,0}},
    {{1,0,0,0, 0,0,0,0, 0,0,1,0, 0,0,0,0}, {0,0,0,0, 0,0,0,0, 1,0,0,0, 0,0,0,0}, {1,0,1,0, 1,0,1,0, 1,0,1,0, 1,0,1,0}},
};

// How the chords are played. addChord turns each choice into notes, and the intro always uses Pad.
enum class Accompaniment { Pad, Offbeat, Arpeggio };

struct Style {
    int keyRoot;      // MIDI note of the key's root near middle C
    double bpm;
    bool swing;
    Timbre lead;
    Timbre leadB;     // the B section's lead
    Timbre chords;
    Accompaniment accompaniment;
    Timbre bass;
    // Index into addBass's patterns. It is 0 to 2 as set by styleFor.
    int bassPattern;
    int drums;
    std::vector<int> progressionA;
    std::vector<int> progressionB;
    // Adds an eight-bar section between the two passes of A and B.
    bool bridge;
};

struct Score {
    std::vector<Note> lead;
    // Runs parallel to lead: leadTimbre[i] is the timbre of lead[i]. Every push to lead also
    // pushes here.
    std::vector<Timbre> leadTimbre;
    std::vector<Note> chords;
    std::vector<Note> bass;
    // Hit times in seconds for each drum voice.
    std::vector<double> kicks, snares, hats, openHats;
    // The track's total length in seconds. render sizes every buffer from it, so sound past this
    // point is cut off.
    double length = 0;
};

class Composer {
public:
    // Holds references to the style and the random generator, which must outlive the Composer.
    // beat_ is in seconds; for example, 120 bpm gives 0.5 s.
    Composer(const Style& style, Rng& rng) : style_(style), rng_(rng), beat_(60.0 / style.bpm) {}

    // Sections are built in a fixed order, so rng_ is consumed in a fixed order too; reordering
    // them changes every note after the change. The length is 4 intro bars, 8 + 8, an optional
    // 8-bar bridge, 8 + 8, and 2 ending bars: 38 or 46 bars in total. Each call appends to score_.
    Score compose() {
        int bar = 0;
        section(bar, style_.progressionA, 4, false, false, true);  // intro: no melody
        bar += 4;
        const auto motifA = makeMotif(style_.progressionA);
        const auto motifB = makeMotif(style_.progressionB);
        // The bridge motif is made even when there is no bridge, so the random draws that follow
        // do not depend on whether a track has one.
        const auto motifC = makeMotif({3, 4, 2, 5});
        playSection(bar, style_.progressionA, motifA, style_.lead, false);
        bar += 8;
        playSection(bar, style_.progressionB, motifB, style_.leadB, false);
        bar += 8;
        if (style_.bridge) {
            playSection(bar, {3, 4, 2, 5}, motifC, style_.lead, true);
            bar += 8;
        }
        // The second pass of A and B uses the varied flag, so drums get extra hats and the melody
        // gets small deviations.
        playSection(bar, style_.progressionA, motifA, style_.lead, true);
        bar += 8;
        playSection(bar, style_.progressionB, motifB, style_.leadB, true);
        bar += 8;
        ending(bar);
        bar += 2;
        // Uses four beats per bar. For example, 38 bars at 120 bpm gives 76 s.
        score_.length = bar * 4 * beat_;
        return score_;
    }

private:
    using Motif = std::vector<std::pair<int, int>>;  // (eighths, degree or rest marker)

    // A marker far outside the 5 to 16 range of melody degrees, so it cannot be mistaken for a
    // note.
    static constexpr int kRest = 1000;

    // Swing delays odd eighths by a sixth of a beat. At 120 bpm, bar 1 eighth 3 falls at 2.75 s
    // straight, or 2.833 s with swing.
    double eighthTime(int bar, int eighth) const {
        double t = (bar * 8 + eighth) * beat_ / 2;
        if (style_.swing && eighth % 2 == 1) t += beat_ / 6;
        return t;
    }

    // Root, third and fifth of the chord, stacked in thirds on the scale.
    std::vector<int> chordDegrees(int root) const { return {root, root + 2, root + 4}; }

    // Tries the three chord degrees across octaves -2 to 2 and keeps the closest one within 5 to
    // 16. A random +1 penalty on some candidates can let a farther tone win. If no candidate fits,
    // from is returned unchanged.
    int nearestChordTone(int from, int chordRoot) {
        int best = from;
        int bestDistance = 99;
        for (int octave = -2; octave <= 2; ++octave) {
            for (const int d : chordDegrees(chordRoot)) {
                const int candidate = d + octave * 7;
                const int distance = std::abs(candidate - from) + (rng_.chance(0.3) ? 1 : 0);
                if (distance < bestDistance && candidate >= 5 && candidate <= 16) {
                    best = candidate;
                    bestDistance = distance;
                }
            }
        }
        return best;
    }

    // A two-bar melodic idea over the first two chords.
    std::vector<Motif> makeMotif(const std::vector<int>& progression) {
        // Eight bars, one Motif each. Every rhythm in kRhythms sums to 8 eighths, so each bar
        // fills exactly one 4/4 bar.
        std::vector<Motif> bars;
        // Starts on degree 7, 9 or 11.
        int degree = 7 + 2 * rng_.below(3);  // the root, third or fifth, an octave up
        for (int b = 0; b < 8; ++b) {
            const auto& rhythm = kRhythms[static_cast<std::size_t>(rng_.below(static_cast<int>(kRhythms.size())))];
            Motif motif;
            int position = 0;
            // A four-chord progression covers the eight bars twice.
            const int chord = progression[static_cast<std::size_t>(b % progression.size())];
            for (std::size_t n = 0; n < rhythm.size(); ++n) {
                const int length = std::abs(rhythm[n]);
                if (rhythm[n] < 0) {
                    motif.emplace_back(length, kRest);
                    position += length;
                    continue;
                }
                // Notes starting on eighth 0 or 4 are pulled to a chord tone near the previous
                // degree, nudged by -1, 0 or +1. Other notes move by a random step, where ±1 is
                // twice as likely as ±2 or ±3, and are clamped to 5 to 16.
                if (position % 4 == 0) {
                    degree = nearestChordTone(degree + rng_.below(3) - 1, chord);
                } else {
                    static const int steps[] = {-2, -1, -1, 1, 1, 2, 0, 3, -3};
                    degree += steps[rng_.below(9)];
                    degree = std::clamp(degree, 5, 16);
                }
                motif.emplace_back(length, degree);
                position += length;
            }
            bars.push_back(motif);
        }
        // Phrase shape: bars 2 and 6 echo bars 1 and 5; bar 8 lands on the root.
        bars[2] = bars[0];
        bars[6] = bars[4];
        // Two half-bar notes: a chord tone near degree 7 over the fourth chord, then degree 7
        // itself.
        bars[7] = {{4, nearestChordTone(7, progression[3 % progression.size()])}, {4, 7}};
        // Keeps the bar's first degree for a quarter, then a chord tone near 9 for a quarter, then
        // a half-bar rest. 2 + 2 + 4 = 8 eighths.
        bars[3] = {{2, bars[3].front().second}, {2, nearestChordTone(9, progression[3 % progression.size()])}, {4, kRest}};
        return bars;
    }

    void playSection(int firstBar, const std::vector<int>& progression, const std::vector<Motif>& motif,
                     Timbre lead, bool varied) {
        // Accompaniment comes first, with a drum fill in the eighth bar. The melody notes are
        // added after it.
        section(firstBar, progression, 8, varied, true, false);
        for (int b = 0; b < 8; ++b) {
            int eighth = 0;
            const int chord = progression[static_cast<std::size_t>(b % progression.size())];
            for (const auto& [length, degree] : motif[static_cast<std::size_t>(b)]) {
                if (degree != kRest) {
                    int d = degree;
                    // Keep strong beats consonant with this bar's chord.
                    if (eighth % 4 == 0) d = nearestChordTone(d, chord);
                    // In varied passes, notes on odd bars that are not on the bar's first eighth
                    // have a 35% chance of moving one degree up or down.
                    if (varied && b % 2 == 1 && eighth != 0 && rng_.chance(0.35)) d += rng_.chance(0.5) ? 1 : -1;
                    const double start = eighthTime(firstBar + b, eighth);
                    const double end = eighthTime(firstBar + b, eighth + length);
                    const double accent = eighth % 4 == 0 ? 1.0 : 0.82;
                    // The note is held for 86% of its slot, leaving a gap before the next one. Its
                    // pitch is the key root plus the degree's semitones.
                    score_.lead.push_back({start, (end - start) * 0.86, static_cast<double>(style_.keyRoot + degreeToSemitone(d)),
                                           accent * (0.9 + 0.1 * rng_.unit())});
                    score_.leadTimbre.push_back(lead);
                }
                eighth += length;
            }
        }
    }

    // Chords, bass and drums for a run of bars.
    void section(int firstBar, const std::vector<int>& progression, int bars, bool busy, bool fill, bool intro) {
        for (int b = 0; b < bars; ++b) {
            const int bar = firstBar + b;
            const int chord = progression[static_cast<std::size_t>(b % progression.size())];
            addChord(bar, chord, intro);
            addBass(bar, chord, intro);
            const bool lastBar = b == bars - 1;
            // Only the first two intro bars get the quiet drum part. The fill goes into the last
            // bar of the run.
            addDrums(bar, intro && b < 2, fill && lastBar, busy);
        }
    }

    void addChord(int bar, int chordRoot, bool intro) {
        std::vector<double> pitches;
        for (const int d : chordDegrees(chordRoot)) {
            int semitone = degreeToSemitone(d);
            // For chord root 5, the semitones 9, 12 and 16 become 9, 0 and 4. This keeps all three
            // notes within 0 to 9 above the key root.
            if (semitone > 9) semitone -= 12;  // keep the voicing near the key's root
            pitches.push_back(style_.keyRoot + semitone);
        }
        const double barStart = eighthTime(bar, 0);
        const double barLength = 8 * beat_ / 2;
        // The intro always holds pad chords, whatever the style's accompaniment.
        switch (intro ? Accompaniment::Pad : style_.accompaniment) {
        case Accompaniment::Pad:
            for (const double p : pitches) score_.chords.push_back({barStart, barLength * 0.96, p, 0.7});
            break;
        case Accompaniment::Offbeat:
            for (int e = 1; e < 8; e += 2) {
                for (const double p : pitches) {
                    // Hits on the four odd eighths, an octave up, each lasting just over a quarter
                    // of a beat.
                    score_.chords.push_back({eighthTime(bar, e), beat_ * 0.28, p + 12, 0.55});
                }
            }
            break;
        case Accompaniment::Arpeggio: {
            static const int order[] = {0, 1, 2, 1, 0, 2, 1, 2};
            for (int e = 0; e < 8; ++e) {
                // Steps through the triad in the order root, third, fifth, third, root, fifth,
                // third, fifth, an octave up. On-beat notes are louder.
                const double p = pitches[static_cast<std::size_t>(order[e])] + 12;
                score_.chords.push_back({eighthTime(bar, e), beat_ * 0.45, p, e % 2 == 0 ? 0.7 : 0.55});
            }
            break;
        }
        }
    }

    void addBass(int bar, int chordRoot, bool intro) {
        // Two octaves below the key root, with chord roots above 7 semitones dropped another
        // octave. With key 60, chord 4 gives 36 + 7 = 43, and chord 5 gives 36 + 9 − 12 = 33.
        const double root = style_.keyRoot - 24 + degreeToSemitone(chordRoot) - (degreeToSemitone(chordRoot) > 7 ? 12 : 0);
        // Steps in eighths: (eighth, interval above the root, length in eighths).
        static const std::vector<std::vector<std::array<int, 3>>> patterns{
            {{0, 0, 3}, {3, 0, 1}, {4, 7, 2}, {6, 12, 2}},
            {{0, 0, 2}, {2, 0, 2}, {4, 7, 2}, {6, 0, 2}},
            {{0, 0, 1}, {1, 12, 1}, {2, 0, 1}, {3, 12, 1}, {4, 7, 1}, {5, 12, 1}, {6, 7, 1}, {7, 12, 1}},
            {{0, 0, 4}, {4, 7, 3}, {7, 12, 1}},
        };
        // styleFor sets bassPattern with below(3), so the fourth pattern, a held root, is heard
        // only in intros.
        const auto& pattern = intro ? patterns[3] : patterns[static_cast<std::size_t>(style_.bassPattern)];
        for (const auto& step : pattern) {
            const double start = eighthTime(bar, step[0]);
            const double end = eighthTime(bar, step[0] + step[2]);
            // The note on the bar's first eighth gets full velocity; the others get 0.85.
            score_.bass.push_back({start, (end - start) * 0.85, root + step[1], step[0] == 0 ? 1.0 : 0.85});
        }
    }

    void addDrums(int bar, bool quiet, bool fill, bool busy) {
        const DrumPattern& pattern = kDrums[static_cast<std::size_t>(style_.drums)];
        for (int s = 0; s < 16; ++s) {
            // With straight time, an odd step lands a quarter beat after its eighth. With swing,
            // step 1 lands a sixth of a beat after the beat, and step 3 lands at 5/6 of a beat,
            // because eighthTime already delays odd eighths.
            const double t = eighthTime(bar, s / 2) + (s % 2 == 1 ? beat_ / 4 * (style_.swing ? 0.0 : 1.0) : 0.0) +
                             (style_.swing && s % 2 == 1 ? beat_ / 6 : 0.0);
            if (quiet) {
                // The quiet intro keeps only the hats that fall on off-beat eighths (steps 2, 6,
                // 10 and 14).
                if (pattern.hat[static_cast<std::size_t>(s)] != 0 && s % 4 == 2) score_.hats.push_back(t);
                continue;
            }
            // The fill replaces the last four steps with snares, plus one kick on step 12.
            if (fill && s >= 12) {
                score_.snares.push_back(t);
                if (s == 12) score_.kicks.push_back(t);
                continue;
            }
            if (pattern.kick[static_cast<std::size_t>(s)] != 0) score_.kicks.push_back(t);
            if (pattern.snare[static_cast<std::size_t>(s)] != 0) score_.snares.push_back(t);
            // Busy bars add closed hats on odd steps with a 30% chance each.
            if (pattern.hat[static_cast<std::size_t>(s)] == 1 || (busy && s % 2 == 1 && rng_.chance(0.3))) {
                score_.hats.push_back(t);
            }
            if (pattern.hat[static_cast<std::size_t>(s)] == 2) score_.openHats.push_back(t);
        }
    }

    // Two bars: the tonic held under a last melody note, one kick.
    void ending(int bar) {
        const double start = eighthTime(bar, 0);
        // Eight beats make two bars. The chord rings for 70% of that time, the bass for 50% and
        // the lead for 45%.
        const double length = 8 * beat_;
        for (const int d : chordDegrees(0)) {
            score_.chords.push_back({start, length * 0.7, static_cast<double>(style_.keyRoot + degreeToSemitone(d)), 0.65});
        }
        score_.bass.push_back({start, length * 0.5, static_cast<double>(style_.keyRoot - 24), 0.9});
        score_.lead.push_back({start, length * 0.45, static_cast<double>(style_.keyRoot + 12), 0.8});
        score_.leadTimbre.push_back(style_.lead);
        score_.kicks.push_back(start);
        score_.openHats.push_back(start);
    }

    const Style& style_;
    Rng& rng_;
    double beat_;
    Score score_;
};

Style styleFor(int track) {
    // Seeded from the track number alone. It is kept separate from render's generator, so the
    // choices made here do not shift the notes.
    Rng rng{0x70C0FFEEULL * static_cast<std::uint64_t>(track + 1)};
    static const int keys[] = {60, 62, 63, 65, 67, 57, 58, 64, 61, 59};
    static const Timbre leads[] = {Timbre::SoftSquare, Timbre::Flute, Timbre::Bell, Timbre::Pluck, Timbre::Organ};
    Style style;
    style.keyRoot = keys[track % 10];
    // below(9) gives 0 to 8, so the tempo is 96 to 136 in steps of 5.
    style.bpm = 96 + rng.below(9) * 5;  // 96 .. 136
    style.swing = track % 4 == 2;
    style.lead = leads[track % 5];
    // The offset is 2 or 3 modulo 5, so the B lead always differs from the A lead.
    style.leadB = leads[(track + 2 + rng.below(2)) % 5];
    style.accompaniment = static_cast<Accompaniment>((track / 2 + rng.below(2)) % 3);
    // The chord timbre follows the accompaniment: Pad with Pad, Organ with Offbeat, and Pluck with
    // Arpeggio.
    style.chords = style.accompaniment == Accompaniment::Pad ? Timbre::Pad
                   : style.accompaniment == Accompaniment::Offbeat ? Timbre::Organ
                                                                   : Timbre::Pluck;
    style.bass = track % 3 == 0 ? Timbre::SynthBass : Timbre::Bass;
    style.bassPattern = rng.below(3);
    style.drums = (track * 3 + rng.below(2)) % static_cast<int>(kDrums.size());
    style.progressionA = kProgressions[static_cast<std::size_t>(track % kProgressions.size())];
    style.progressionB = kProgressions[static_cast<std::size_t>((track * 7 + 3) % kProgressions.size())];
    if (style.progressionB == style.progressionA) {
        style.progressionB = kProgressions[static_cast<std::size_t>((track + 1) % kProgressions.size())];
    }
    style.bridge = track % 2 == 1;
    // 40 or 48 bars; keep every track between 60 and 120 seconds.
    const int bars = style.bridge ? 46 : 38;
    // For example, 46 bars at 96 bpm gives 46 · 240 / 96 = 115 s.
    const double seconds = bars * 4 * 60.0 / style.bpm;
    // Raises the tempo to the smallest whole bpm that brings the track to 118 s or less. The next
    // line similarly lowers it for tracks under 62 s.
    if (seconds > 118) style.bpm = std::ceil(bars * 4 * 60.0 / 118);
    if (seconds < 62) style.bpm = std::floor(bars * 4 * 60.0 / 62);
    return style;
}

std::vector<float> render(const Style& style, int track) {
    // The same seed and the same fixed rendering order make every run write identical samples.
    Rng rng{0xB6A1ULL + static_cast<std::uint64_t>(track) * 7919};
    Composer composer(style, rng);
    const Score score = composer.compose();
    const auto samples = static_cast<std::size_t>(score.length * kRate);

    // Each part gets its own buffer, so the echo touches only the lead and the reverb only lead
    // and chords.
    std::vector<float> lead(samples, 0.0f);
    for (std::size_t i = 0; i < score.lead.size(); ++i) {
        const Timbre timbre = score.leadTimbre[i];
        // Gain depends on the lead timbre: 0.30 for Bell, 0.42 for Pluck, 0.24 otherwise.
        const double gain = timbre == Timbre::Bell ? 0.30 : timbre == Timbre::Pluck ? 0.42 : 0.24;
        renderNote(lead, score.lead[i], timbre, gain, rng);
    }
    std::vector<float> chords(samples, 0.0f);
    const double chordGain = style.chords == Timbre::Pad ? 0.09 : style.chords == Timbre::Pluck ? 0.16 : 0.06;
    for (const Note& note : score.chords) renderNote(chords, note, style.chords, chordGain, rng);
    std::vector<float> bass(samples, 0.0f);
    for (const Note& note : score.bass) renderNote(bass, note, style.bass, 0.34, rng);
    std::vector<float> drums(samples, 0.0f);
    for (const double t : score.kicks) renderKick(drums, t, 0.42);
    for (const double t : score.snares) renderSnare(drums, t, 0.16, rng);
    for (const double t : score.hats) renderHat(drums, t, 0.07, 0.018, rng);
    for (const double t : score.openHats) renderHat(drums, t, 0.06, 0.07, rng);

    // A dotted-eighth echo on the lead, then room reverb on lead and chords.
    const auto echo = static_cast<std::size_t>(0.75 * 60.0 / style.bpm * kRate);
    // The forward pass reads samples that already carry echo, so the echo repeats, each time at
    // 0.22 of the last. At 120 bpm, the delay is 0.375 s, or 16537 samples.
    for (std::size_t i = echo; i < samples; ++i) lead[i] += 0.22f * lead[i - echo];
    std::vector<float> send(samples);
    for (std::size_t i = 0; i < samples; ++i) send[i] = lead[i] + chords[i];
    const std::vector<float> room = reverb(send);

    std::vector<float> mix(samples);
    for (std::size_t i = 0; i < samples; ++i) {
        mix[i] = lead[i] + chords[i] + bass[i] + drums[i] + 0.22f * room[i];
    }
    // Soft envelope: a short fade-in and a longer fade-out make the end of
    // one track flow into the start of the next without a click.
    const auto fadeIn = static_cast<std::size_t>(0.4 * kRate);
    const auto fadeOut = static_cast<std::size_t>(2.5 * kRate);
    for (std::size_t i = 0; i < samples; ++i) {
        double g = 1.0;
        // A quarter sine over the first 0.4 s.
        if (i < fadeIn) g *= std::sin(0.5 * M_PI * static_cast<double>(i) / fadeIn);
        if (i + fadeOut > samples) {
            // x falls from 1 to about 0 over the last 2.5 s. Squaring it makes the fade steeper
            // near the end.
            const double x = static_cast<double>(samples - i) / fadeOut;
            g *= x * x;
        }
        mix[i] = static_cast<float>(mix[i] * g);
    }
    // Gentle saturation, then normalize the peak to -3 dBFS: the AAC encoder
    // overshoots transients by up to 2 dB, and the decoded track must not clip.
    float peak = 0;
    for (auto& v : mix) {
        // Dividing by tanh(1.4) maps ±1 back to ±1, so the curve only bends values between.
        v = static_cast<float>(std::tanh(1.4 * v) / std::tanh(1.4));
        peak = std::max(peak, std::abs(v));
    }
    // A silent mix keeps a scale of 1, so there is no division by zero.
    const float scale = peak > 0 ? 0.70f / peak : 1.0f;
    for (auto& v : mix) v *= scale;
    return mix;
}

void writeWav(const std::string& path, const std::vector<float>& samples) {
    std::ofstream out(path, std::ios::binary);
    // Writes RIFF integers little-endian, byte by byte, whatever the host's byte order.
    auto u32 = [&out](std::uint32_t v) { for (int k = 0; k < 4; ++k) out.put(static_cast<char>((v >> (8 * k)) & 0xFF)); };
    auto u16 = [&out](std::uint16_t v) { out.put(static_cast<char>(v & 0xFF)); out.put(static_cast<char>(v >> 8)); };
    const auto n = static_cast<std::uint32_t>(samples.size());
    // The RIFF size covers the 36 header bytes after it plus 2 bytes per sample.
    out.write("RIFF", 4); u32(36 + 2 * n); out.write("WAVEfmt ", 8);
    // PCM format 1, one channel, the sample rate, 2 bytes per second per sample, a block of 2 and
    // 16 bits.
    u32(16); u16(1); u16(1); u32(kRate); u32(kRate * 2); u16(2); u16(16);
    out.write("data", 4); u32(2 * n);
    for (const float v : samples) {
        // Clamps first, so the scaled value always fits in int16.
        const auto s = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        u16(static_cast<std::uint16_t>(s));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: compose_music <output folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    // Writes twenty tracks, numbered 0 to 19 here and named from 01 to 20.
    for (int track = 0; track < 20; ++track) {
        const Style style = styleFor(track);
        const std::vector<float> samples = render(style, track);
        char name[32];
        // The name begins with '/', so the folder argument is given without a trailing slash.
        std::snprintf(name, sizeof name, "/bgm_%02d.wav", track + 1);
        writeWav(folder + name, samples);
        std::printf("bgm_%02d  key %d  %.0f bpm  %s  %.1f s\n", track + 1, style.keyRoot, style.bpm,
                    style.swing ? "swing" : "straight", static_cast<double>(samples.size()) / kRate);
    }
    return 0;
}
