/*
 * Writes small sounds to a scratch folder and reads them back through ReadWavFile, comparing
 * header fields and exact sample values. Other tests cover what happens when a write must fail:
 * samples out of range throw ClippingError, and neither a rejected sound nor a missing folder
 * leaves anything on disk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "tools/synth/output/WavWriter.h"
#include "tools/synth/tests/ScratchFolder.h"
#include "tools/synth/tests/WavFile.h"

namespace synth {
namespace {

using testing::ReadWavFile;
using testing::ScratchFolder;
using testing::WavFile;

// Expected sizes follow from the frame count, where a frame is one sample per channel: 3 stereo
// frames are 3 * 2 * 2 = 12 data bytes in a 56-byte file.
void ExpectHeader(const WavFile& wav, int channels, size_t frames) {
  const uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
  EXPECT_EQ(wav.riff, "RIFF");
  // The RIFF size leaves out its own 8 bytes, the id and the size field.
  EXPECT_EQ(wav.riffSize, wav.fileSize - 8);
  EXPECT_EQ(wav.wave, "WAVE");
  EXPECT_EQ(wav.fmtId, "fmt ");
  EXPECT_EQ(wav.fmtSize, 16u);
  EXPECT_EQ(wav.format, 1);  // integer PCM
  EXPECT_EQ(wav.channels, channels);
  EXPECT_EQ(wav.sampleRate, 44100u);
  EXPECT_EQ(wav.byteRate, 44100u * channels * 2);
  EXPECT_EQ(wav.blockAlign, channels * 2);
  EXPECT_EQ(wav.bitsPerSample, 16);
  EXPECT_EQ(wav.dataId, "data");
  EXPECT_EQ(wav.dataSize, dataBytes);
  EXPECT_EQ(wav.fileSize, 44u + dataBytes);
}

TEST(WavFiles, MonoHeaderAndSamplesReadBack) {
  ScratchFolder folder;
  const Mono sound = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f, 0.001f};
  WriteWav(folder.path() / "mono.wav", sound);
  const WavFile wav = ReadWavFile(folder.path() / "mono.wav");
  ExpectHeader(wav, 1, sound.size());
  // Full scale is 32767 on both sides, so -1.0 gives -32767, not -32768. Halves round away from
  // zero: 0.5 * 32767 = 16383.5 becomes 16384.
  EXPECT_EQ(wav.samples, (std::vector<int16_t>{0, 16384, -16384, 32767, -32767, 8192, 33}));
}

TEST(WavFiles, StereoIsInterleavedLeftFirst) {
  ScratchFolder folder;
  Stereo sound;
  sound.left = {0.5f, 0.0f, -0.25f};
  sound.right = {-0.5f, 1.0f, 0.0f};
  WriteWav(folder.path() / "stereo.wav", sound);
  const WavFile wav = ReadWavFile(folder.path() / "stereo.wav");
  ExpectHeader(wav, 2, 3);
  EXPECT_EQ(wav.samples, (std::vector<int16_t>{16384, -16384, 0, 32767, -8192, 0}));
}

TEST(WavFiles, AnEmptySoundIsAValidFile) {
  ScratchFolder folder;
  WriteWav(folder.path() / "empty.wav", Mono{});
  ExpectHeader(ReadWavFile(folder.path() / "empty.wav"), 1, 0);
}

TEST(Clipping, SamplesBeyondFullScaleAreRefused) {
  // NaN compares false with every limit, so a plain "greater than 1" test would let it through.
  for (float bad : {1.0001f, -1.0001f, 2.0f, std::numeric_limits<float>::quiet_NaN(),
                    std::numeric_limits<float>::infinity()}) {
    EXPECT_THROW(ToPcm16(Mono{0.0f, bad}), ClippingError) << bad;
  }
  EXPECT_NO_THROW(ToPcm16(Mono{1.0f, -1.0f}));
}

TEST(Clipping, NothingIsWrittenForAClippingSound) {
  ScratchFolder folder;
  EXPECT_THROW(WriteWav(folder.path() / "loud.wav", Mono{0.5f, 1.5f}), ClippingError);
  // An empty folder also rules out a leftover temporary file.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(AtomicWrites, ReplaceTheOldFileAndLeaveNoPartialBehind) {
  ScratchFolder folder;
  const auto path = folder.path() / "cue.wav";
  // The first sound is longer, so any tail of it surviving the second write would show up in the
  // file size.
  WriteWav(path, Mono(100, 0.1f));
  WriteWav(path, Mono(10, 0.2f));
  const WavFile wav = ReadWavFile(path);
  ExpectHeader(wav, 1, 10);
  EXPECT_EQ(wav.samples.front(), std::lround(0.2f * 32767.0f));
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    ++files;
    EXPECT_EQ(entry.path().filename(), "cue.wav");
  }
  EXPECT_EQ(files, 1u);
}

TEST(AtomicWrites, FailInAMissingFolder) {
  ScratchFolder folder;
  EXPECT_THROW(WriteWav(folder.path() / "missing" / "cue.wav", Mono(10, 0.1f)), std::runtime_error);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing"));
}

}  // namespace
}  // namespace synth
