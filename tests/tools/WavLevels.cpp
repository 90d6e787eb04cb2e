// wav_levels FILE: the loudness of a 16-bit PCM WAV file over time, for the
// whole-program checks of a recorded run. Prints, one item a line:
//   format <rate> <channels> <bits>
//   frames <count>
//   second <index> <RMS in tenths of a dB below full scale, e.g. -213>
//   bed <median RMS of the 100 ms windows, tenths of a dB>
//   rise <start ms> <end ms> <loudest RMS, tenths of a dB>
// A rise is a run of 100 ms windows at least 6 dB louder than the bed: an
// effect heard over the music. Silence reads as -1000 (-100 dB).
// Exits 1 with a message when the file is not a 16-bit PCM WAV.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

uint32_t Le(const std::vector<unsigned char>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}

int TenthsOfDb(double sumOfSquares, size_t count) {
  if (count == 0 || sumOfSquares <= 0.0) return -1000;
  const double rms = std::sqrt(sumOfSquares / static_cast<double>(count)) / 32768.0;
  return std::max(-1000, static_cast<int>(std::lround(200.0 * std::log10(rms))));
}

int Fail(const char* why) {
  std::fprintf(stderr, "wav_levels: %s\n", why);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Fail("usage: wav_levels FILE");
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) return Fail("cannot open the file");
  const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
    return Fail("not a WAV file");
  }
  // Walk the chunks for the format and the data.
  int channels = 0, rate = 0, bits = 0, formatTag = 0;
  size_t data = 0, dataBytes = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string id(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
    const size_t size = Le(b, at + 4, 4);
    if (id == "fmt " && at + 24 <= b.size()) {
      formatTag = static_cast<int>(Le(b, at + 8, 2));
      channels = static_cast<int>(Le(b, at + 10, 2));
      rate = static_cast<int>(Le(b, at + 12, 4));
      bits = static_cast<int>(Le(b, at + 22, 2));
    } else if (id == "data") {
      data = at + 8;
      dataBytes = std::min(size, b.size() - data);
      break;
    }
    at += 8 + size + (size & 1);
  }
  if (formatTag != 1 || bits != 16 || channels <= 0 || rate <= 0 || data == 0) {
    return Fail("not 16-bit PCM");
  }
  const size_t frames = dataBytes / (2 * static_cast<size_t>(channels));
  std::printf("format %d %d %d\nframes %zu\n", rate, channels, bits, frames);

  const auto sample = [&](size_t frame, int channel) {
    const size_t at = data + 2 * (frame * static_cast<size_t>(channels) + channel);
    return static_cast<double>(static_cast<int16_t>(Le(b, at, 2)));
  };
  const auto levelOf = [&](size_t from, size_t to) {
    double sum = 0.0;
    for (size_t f = from; f < to; ++f) {
      for (int c = 0; c < channels; ++c) sum += sample(f, c) * sample(f, c);
    }
    return TenthsOfDb(sum, (to - from) * static_cast<size_t>(channels));
  };

  const size_t second = static_cast<size_t>(rate);
  for (size_t s = 0; s * second < frames; ++s) {
    std::printf("second %zu %d\n", s, levelOf(s * second, std::min(frames, (s + 1) * second)));
  }

  const size_t window = second / 10;
  std::vector<int> windows;
  for (size_t f = 0; f + window <= frames; f += window) windows.push_back(levelOf(f, f + window));
  if (windows.empty()) return 0;
  std::vector<int> sorted = windows;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2),
                   sorted.end());
  const int bed = sorted[sorted.size() / 2];
  std::printf("bed %d\n", bed);
  constexpr int kRiseTenths = 60;
  for (size_t i = 0; i < windows.size();) {
    if (windows[i] < bed + kRiseTenths) {
      ++i;
      continue;
    }
    size_t end = i;
    int loudest = windows[i];
    while (end < windows.size() && windows[end] >= bed + kRiseTenths) {
      loudest = std::max(loudest, windows[end]);
      ++end;
    }
    std::printf("rise %zu %zu %d\n", i * 100, end * 100, loudest);
    i = end;
  }
  return 0;
}
