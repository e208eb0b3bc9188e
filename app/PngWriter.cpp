/*
 * Turns rows of RGB bytes into a complete PNG and puts it on disk. Write checks the picture's
 * size, then calls Encode, which lays out the scan lines, wraps them in a zlib stream and passes
 * the pieces to Chunk for length, type and checksum. Encode checks nothing itself, so a direct
 * caller must pass positive sizes and width*height*3 bytes.
 */
#include "app/PngWriter.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace {
const std::array<uint32_t, 256>& CrcTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

// Returns the running value without the last inversion; Chunk applies that once all bytes are in.
uint32_t Crc(const uint8_t* data, size_t n, uint32_t crc = 0xFFFFFFFFu) {
  const auto& t = CrcTable();
  for (size_t i = 0; i < n; ++i) crc = t[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc;
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

void Chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
  Put32(out, uint32_t(data.size()));
  // The checksum covers the type and the data but not the length, so the start is marked after the
  // length is written.
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Put32(out, Crc(out.data() + start, out.size() - start) ^ 0xFFFFFFFFu);
}
}  // namespace

std::vector<uint8_t> PngWriter::Encode(int width, int height, const std::vector<uint8_t>& rgb) {
  // Raw scan lines, each behind filter byte 0 (none).
  const size_t row = size_t(width) * 3;
  std::vector<uint8_t> raw;
  raw.reserve((row + 1) * height);
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    raw.insert(raw.end(), rgb.begin() + y * row, rgb.begin() + (y + 1) * row);
  }

  // zlib stream of stored blocks, with its Adler-32.
  std::vector<uint8_t> z = {0x78, 0x01};
  size_t at = 0;
  // A stored block holds its length in 16 bits: 100000 raw bytes become blocks of 65535 and 34465,
  // and only the second carries the final flag 1.
  do {
    size_t n = std::min<size_t>(65535, raw.size() - at);
    z.push_back(at + n == raw.size() ? 1 : 0);
    z.push_back(uint8_t(n));
    z.push_back(uint8_t(n >> 8));
    z.push_back(uint8_t(~n));
    z.push_back(uint8_t(~n >> 8));
    z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
    at += n;
  } while (at < raw.size());
  // The checksum runs over the raw scan lines, not over the block headers between them, and goes
  // out high byte first.
  uint32_t a = 1, b = 0;
  for (uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  Put32(z, (b << 16) | a);

  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  Put32(ihdr, uint32_t(width));
  Put32(ihdr, uint32_t(height));
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
  Chunk(png, "IHDR", ihdr);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", {});
  return png;
}

bool PngWriter::Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb,
                      std::string& error) {
  if (width <= 0 || height <= 0 || rgb.size() != size_t(width) * height * 3) {
    error = "cannot write " + path + ": the picture has no pixels";
    return false;
  }
  std::vector<uint8_t> png = Encode(width, height, rgb);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  if (!out) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}
