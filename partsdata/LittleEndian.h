// Little-endian numbers in byte buffers: binary files and the pool's block
// headers are read and written byte by byte, never through a laid-out struct.
#pragma once

#include <cstdint>

inline int16_t GetLe16(const unsigned char* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }

inline int32_t GetLe32(const unsigned char* p) {
  return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24);
}

inline void PutLe16(unsigned char* p, int16_t value) {
  uint16_t v = static_cast<uint16_t>(value);
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}

// Written out byte by byte, so that the compiler makes one store of them.
inline void PutLe32(unsigned char* p, int32_t value) {
  uint32_t v = static_cast<uint32_t>(value);
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
  p[2] = static_cast<unsigned char>(v >> 16);
  p[3] = static_cast<unsigned char>(v >> 24);
}
