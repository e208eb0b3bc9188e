/*
 * Read loads a file and hands its bytes to Decode, which gathers the image data from the chunks,
 * unwraps the deflate blocks into rows and strips each row's filter byte to leave plain pixels.
 * Nothing is thrown: a failed check returns a picture with its error set, perhaps with the size
 * already filled in, so test the error before using At.
 */
#pragma once
// Reads back the PNG files the app writes (8-bit RGB, stored deflate blocks), checking every CRC and
// the Adler-32, so a test can look at a screenshot's pixels.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/PngWriter.h"

struct PngPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  std::string error;  // empty when read

  // There is no range check: x and y must lie inside the picture. At width 10, pixel (2, 1) starts
  // at byte (1 * 10 + 2) * 3 = 36.
  uint32_t At(int x, int y) const {  // 0xRRGGBB, y from the top
    const uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
  }

  static PngPicture Decode(const std::vector<uint8_t>& png) {
    PngPicture pic;
    auto fail = [&](const std::string& e) {
      pic.error = e;
      return pic;
    };
    auto be32 = [&](size_t at) {
      return uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 | uint32_t(png[at + 2]) << 8 | png[at + 3];
    };
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 8 || !std::equal(kSignature, kSignature + 8, png.begin())) return fail("no PNG signature");
    std::vector<uint8_t> z;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, hence 12 bytes besides
    // the data.
    for (size_t at = 8; at + 12 <= png.size();) {
      uint32_t len = be32(at);
      if (at + 12 + len > png.size()) return fail("chunk runs past the end");
      std::string type(png.begin() + long(at) + 4, png.begin() + long(at) + 8);
      // The CRC covers type and data but not the length. For a 13-byte IHDR at 8 it covers bytes
      // 12 to 28 and is stored at 29.
      if (Crc(&png[at + 4], len + 4) != be32(at + 8 + len)) return fail("bad CRC in " + type);
      const uint8_t* d = &png[at + 8];
      if (type == "IHDR") {
        pic.width = int(be32(at + 8));
        pic.height = int(be32(at + 12));
        if (d[8] != 8 || d[9] != 2) return fail("not 8-bit RGB");
      } else if (type == "IDAT") {
        // One zlib stream may be split over several IDAT chunks, so they are joined before
        // unpacking.
        z.insert(z.end(), d, d + len);
      }
      at += 12 + len;
    }
    // zlib header, stored blocks, Adler-32.
    std::vector<uint8_t> raw;
    size_t at = 2;
    for (bool last = false; !last;) {
      if (at + 5 > z.size()) return fail("truncated deflate stream");
      last = z[at] & 1;
      if ((z[at] >> 1) != 0) return fail("a compressed block (only stored blocks are expected)");
      // Deflate lengths are little-endian, unlike PNG's own numbers: 0x10 0x27 is 10000. With 16
      // bits a block holds at most 65535 bytes, so larger pictures need several.
      size_t n = z[at + 1] | size_t(z[at + 2]) << 8;
      at += 5;
      raw.insert(raw.end(), z.begin() + long(at), z.begin() + long(at + n));
      at += n;
    }
    uint32_t a = 1, b = 0;
    // The order matters: b adds the a just updated. A single byte of 1 gives a = 2 and b = 2, so
    // 0x00020002.
    for (uint8_t v : raw) a = (a + v) % 65521, b = (b + a) % 65521;
    uint32_t adler = uint32_t(z[at]) << 24 | uint32_t(z[at + 1]) << 16 | uint32_t(z[at + 2]) << 8 | z[at + 3];
    if (adler != ((b << 16) | a)) return fail("bad Adler-32");
    size_t row = size_t(pic.width) * 3;
    // Every row has one filter byte before its pixels: 2 by 3 pixels need (6 + 1) * 3 = 21 bytes.
    if (raw.size() != (row + 1) * pic.height) return fail("wrong amount of image data");
    for (int y = 0; y < pic.height; ++y) {
      if (raw[y * (row + 1)] != 0) return fail("unexpected filter");
      pic.rgb.insert(pic.rgb.end(), raw.begin() + long(y * (row + 1) + 1), raw.begin() + long((y + 1) * (row + 1)));
    }
    return pic;
  }

  static PngPicture Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      PngPicture p;
      p.error = "cannot open " + file;
      return p;
    }
    return Decode(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
  }

 private:
  // Works bit by bit without a table, inverting the value at the start and the end as PNG's CRC-32
  // requires.
  static uint32_t Crc(const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
      c ^= p[i];
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
  }
};
