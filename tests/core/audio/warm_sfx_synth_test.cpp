/*
 * Checks the WAV files that WarmSfxSynth builds. A parameterised suite runs the four named effects
 * through header, sample and determinism checks, comparing against file sizes, sample values and
 * SHA-256 digests taken from a reference. Separate tests cover silent chord tails, an empty chord
 * and clipping under high gain. The helpers read little-endian fields straight from the byte
 * array, and samples start after the 44-byte header.
 */
#include "core/audio/warm_sfx_synth.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace tolvaren {
namespace {

// Reads four bytes little-endian by walking from the highest offset down, so the bytes 10 00 00 00
// give 16.
std::uint32_t readU32(const QByteArray& bytes, int offset) {
    std::uint32_t value = 0;
    for (int k = 3; k >= 0; --k) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[offset + k]);
    }
    return value;
}

std::uint16_t readU16(const QByteArray& bytes, int offset) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[offset]) |
                                      (static_cast<std::uint8_t>(bytes[offset + 1]) << 8));
}

// Sample i is the 16-bit little-endian value at byte 44 + 2i; the int16 cast turns a raw 0xFFFF
// into -1.
std::int16_t sampleAt(const QByteArray& wav, int index) {
    return static_cast<std::int16_t>(readU16(wav, 44 + 2 * index));
}

struct EffectCase {
    const char* name;
    std::function<QByteArray()> make;
    int fileSize;
    // Digest of the whole file as built by an independent reference of the formulas.
    const char* sha256;
    // (index, value) pairs from the same reference.
    std::vector<std::pair<int, int>> samples;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const EffectCase& effect, std::ostream* out) { *out << effect.name; }

std::vector<EffectCase> effectCases() {
    return {
        {"tap", &WarmSfxSynth::marimbaPop, 2338,
         "0df808ed2630b8cc34df0807c6e64440640b8821f37b8b75d7100123481def05",
         {{1, 49}, {59, 9769}, {60, 7213}, {61, 6689}, {500, 153}, {573, -497}, {1146, 19}}},
        {"error", &WarmSfxSynth::softBoop, 7542,
         "afe1c0ab37cc1a302bfcd29e538fd642c791e8726254f5855c9cc1f5f8ad9c60",
         {{1, 2}, {59, -458}, {500, -3062}, {1874, -4304}, {2000, 3472}, {3748, 1}}},
        {"merge", &WarmSfxSynth::mergeSound, 16184,
         "7e9899e513687a5238882193aba9be2bdb8d357950e0cbb735cf57a0197325f0",
         {{1, 19}, {59, 1792}, {500, -6076}, {2000, 10407}, {4035, -1555}, {5000, -1139}}},
        {"success", &WarmSfxSynth::successSound, 29368,
         "684bc2860435289d5c9b7049ed8ee85190a47b43ef0e5a13721e190641d0c1c1",
         {{1, 22}, {61, 1237}, {500, -7088}, {2000, -8343}, {7331, 2993}, {9000, -1606}}},
    };
}

class WarmSfxSynthEffect : public ::testing::TestWithParam<EffectCase> {};

TEST_P(WarmSfxSynthEffect, HeaderDescribesMonoPcm16At22050) {
    const QByteArray wav = GetParam().make();
    ASSERT_EQ(wav.size(), GetParam().fileSize);
    // Derives the sample count from the file size: the tap's 2338 bytes give (2338 - 44) / 2 =
    // 1147 samples.
    const auto n = static_cast<std::uint32_t>((wav.size() - 44) / 2);
    EXPECT_EQ(wav.mid(0, 4), QByteArray("RIFF"));
    EXPECT_EQ(readU32(wav, 4), 36 + 2 * n);
    EXPECT_EQ(wav.mid(8, 4), QByteArray("WAVE"));
    EXPECT_EQ(wav.mid(12, 4), QByteArray("fmt "));
    EXPECT_EQ(readU32(wav, 16), 16u);
    EXPECT_EQ(readU16(wav, 20), 1);
    EXPECT_EQ(readU16(wav, 22), 1);
    EXPECT_EQ(readU32(wav, 24), 22050u);
    // The byte rate is 22050 samples a second times one channel times two bytes. The block align
    // below is the two bytes of one mono frame.
    EXPECT_EQ(readU32(wav, 28), 44100u);
    EXPECT_EQ(readU16(wav, 32), 2);
    EXPECT_EQ(readU16(wav, 34), 16);
    EXPECT_EQ(wav.mid(36, 4), QByteArray("data"));
    EXPECT_EQ(readU32(wav, 40), 2 * n);
}

TEST_P(WarmSfxSynthEffect, SamplesMatchIndependentReference) {
    const QByteArray wav = GetParam().make();
    // Every effect starts from silence.
    EXPECT_EQ(sampleAt(wav, 0), 0);
    for (const auto& [index, value] : GetParam().samples) {
        EXPECT_EQ(sampleAt(wav, index), value) << "sample " << index;
    }
    const int n = (wav.size() - 44) / 2;
    // No sample may reach -32768, so the negative peak never exceeds the 32767 of the positive
    // side.
    for (int i = 0; i < n; ++i) {
        ASSERT_GT(sampleAt(wav, i), -32768) << "sample " << i;
    }
    EXPECT_EQ(QCryptographicHash::hash(wav, QCryptographicHash::Sha256).toHex().toStdString(),
              std::string(GetParam().sha256));
}

TEST_P(WarmSfxSynthEffect, IsDeterministic) {
    // Two calls build the file from scratch, so equal bytes mean the output depends on no hidden
    // state or randomness.
    EXPECT_EQ(GetParam().make(), GetParam().make());
}

INSTANTIATE_TEST_SUITE_P(Effects, WarmSfxSynthEffect, ::testing::ValuesIn(effectCases()),
                         [](const ::testing::TestParamInfo<EffectCase>& info) {
                             // Names the instances after the effect, such as
                             // Effects/WarmSfxSynthEffect.IsDeterministic/tap.
                             return std::string(info.param.name);
                         });

TEST(WarmSfxSynth, HeaderSizeFieldsOfTheFourEffects) {
    // Spells out both size fields per effect. For the tap, 2338 - 8 = 2330 for RIFF and 2338 - 44
    // = 2294 for data.
    EXPECT_EQ(readU32(WarmSfxSynth::marimbaPop(), 4), 2330u);
    EXPECT_EQ(readU32(WarmSfxSynth::marimbaPop(), 40), 2294u);
    EXPECT_EQ(readU32(WarmSfxSynth::softBoop(), 4), 7534u);
    EXPECT_EQ(readU32(WarmSfxSynth::softBoop(), 40), 7498u);
    EXPECT_EQ(readU32(WarmSfxSynth::mergeSound(), 4), 16176u);
    EXPECT_EQ(readU32(WarmSfxSynth::mergeSound(), 40), 16140u);
    EXPECT_EQ(readU32(WarmSfxSynth::successSound(), 4), 29360u);
    EXPECT_EQ(readU32(WarmSfxSynth::successSound(), 40), 29324u);
}

TEST(WarmSfxSynth, ChordTailsEndInSilence) {
    const QByteArray merge = WarmSfxSynth::mergeSound();
    // The merge file holds (16184 - 44) / 2 = 8070 samples, and its last 485 must be exactly zero.
    for (int i = 8070 - 485; i < 8070; ++i) {
        ASSERT_EQ(sampleAt(merge, i), 0) << "merge sample " << i;
    }
    const QByteArray success = WarmSfxSynth::successSound();
    // Likewise, the last 1433 of the success file's 14662 samples must be zero.
    for (int i = 14662 - 1433; i < 14662; ++i) {
        ASSERT_EQ(sampleAt(success, i), 0) << "success sample " << i;
    }
}

TEST(WarmSfxSynth, EmptyChordIsSilence) {
    // With no frequencies the chord still has its full length of 5292 samples, all of them zero.
    const QByteArray wav = WarmSfxSynth::chimeChord({}, 42, 0.36);
    ASSERT_EQ(wav.size(), 44 + 2 * 5292);
    EXPECT_EQ(wav.mid(44), QByteArray(2 * 5292, '\0'));
}

TEST(WarmSfxSynth, ChordClipsAtLimitForLoudGain) {
    // A gain of 10 on one tone drives far past full scale, so the peak must stop at the limit
    // instead of reaching 32767.
    const QByteArray wav = WarmSfxSynth::chimeChord({440.0}, 10, 10.0);
    int peak = 0;
    for (int i = 0; i < (wav.size() - 44) / 2; ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(sampleAt(wav, i))));
    }
    EXPECT_EQ(peak, 30146);  // nearest(0.92 * 32767)
}

}  // namespace
}  // namespace tolvaren
