// Where a sound's energy lies, in the three bands that matter on small speakers: below 250 Hz
// (what a laptop speaker hardly gives), 250 Hz to 2 kHz (the body it does give) and above 2 kHz
// (the presence that carries over a room). Measured by a plain radix-2 FFT over Hann-windowed
// blocks, and the same for a clip's samples or a wave file's.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace bench {

struct Bands {
  double low = 0, mid = 0, high = 0;  // energy below 250 Hz, 250 Hz - 2 kHz, above 2 kHz
  double rms = 0, peak = 0;           // of the samples themselves
  double total() const { return low + mid + high; }
  double share(double band) const { return total() > 0 ? band / total() : 0; }
  double rms_db() const { return 20 * std::log10(std::max(rms, 1e-12)); }
  double peak_db() const { return 20 * std::log10(std::max(peak, 1e-12)); }
};

inline void fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const double ang = -2 * 3.14159265358979323846 / static_cast<double>(len);
    const std::complex<double> step(std::cos(ang), std::sin(ang));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w(1, 0);
      for (size_t k = 0; k < len / 2; ++k) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        w *= step;
      }
    }
  }
}

// Bands of mono samples at `rate`; blocks of 4096 samples (about 0.1 s at 44.1 kHz, 10 Hz bins).
inline Bands measure_bands(const std::vector<float>& x, int rate) {
  Bands b;
  double sum = 0;
  for (float v : x) {
    sum += static_cast<double>(v) * v;
    b.peak = std::max(b.peak, static_cast<double>(std::fabs(v)));
  }
  b.rms = x.empty() ? 0 : std::sqrt(sum / x.size());
  constexpr size_t kBlock = 4096;
  std::vector<double> window(kBlock);
  for (size_t i = 0; i < kBlock; ++i)
    window[i] = 0.5 - 0.5 * std::cos(2 * 3.14159265358979323846 * i / kBlock);
  std::vector<std::complex<double>> a(kBlock);
  for (size_t at = 0; at < x.size(); at += kBlock / 2) {  // half-overlapping blocks
    for (size_t i = 0; i < kBlock; ++i) a[i] = at + i < x.size() ? x[at + i] * window[i] : 0.0;
    fft(a);
    for (size_t k = 1; k < kBlock / 2; ++k) {
      const double hz = static_cast<double>(k) * rate / kBlock, e = std::norm(a[k]);
      (hz < 250 ? b.low : hz < 2000 ? b.mid : b.high) += e;
    }
  }
  return b;
}

// A 32-bit float WAV file (the wave writer's output) as mono samples (the channels averaged),
// and the largest magnitude on any channel.
inline bool read_wave(const std::string& path, std::vector<float>* mono, int* rate_out,
                      float* peak) {
  std::ifstream f(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return false;
  size_t at = 12;
  uint16_t channels = 0, bits = 0;
  uint32_t rate = 0;
  while (at + 8 <= bytes.size()) {
    uint32_t size = 0;
    std::memcpy(&size, &bytes[at + 4], 4);
    const char* id = &bytes[at];
    const size_t body = at + 8;
    if (std::memcmp(id, "fmt ", 4) == 0 && body + 16 <= bytes.size()) {
      std::memcpy(&channels, &bytes[body + 2], 2);
      std::memcpy(&rate, &bytes[body + 4], 4);
      std::memcpy(&bits, &bytes[body + 14], 2);
    } else if (std::memcmp(id, "data", 4) == 0) {
      size = static_cast<uint32_t>(std::min<size_t>(size, bytes.size() - body));
      if (bits != 32 || channels == 0 || rate == 0) return false;
      const size_t frames = size / 4 / channels;
      mono->assign(frames, 0.0f);
      *peak = 0;
      for (size_t i = 0; i < frames; ++i) {
        float sum = 0;
        for (size_t c = 0; c < channels; ++c) {
          float v;
          std::memcpy(&v, &bytes[body + 4 * (i * channels + c)], 4);
          if (!std::isfinite(v)) continue;
          sum += v;
          *peak = std::max(*peak, std::fabs(v));
        }
        (*mono)[i] = sum / channels;
      }
      *rate_out = static_cast<int>(rate);
      return true;
    }
    at = body + size + (size & 1);
  }
  return false;
}

}  // namespace bench
