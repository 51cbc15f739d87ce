// Little-endian numbers in byte buffers: binary files and the pool's block
// headers are read and written in that byte order, never through a laid-out
// struct.
#pragma once

#include <cstdint>
#include <cstring>

inline int16_t GetLe16(const unsigned char* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }

// On a little-endian machine the 32-bit numbers are one plain move each:
// built from bytes, neighbouring ones are merged into wide values assembled
// with shifts, which costs the pool's header writes more than the moves.
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
#define DORV_LITTLE_ENDIAN_HOST 1
#endif

inline int32_t GetLe32(const unsigned char* p) {
#ifdef DORV_LITTLE_ENDIAN_HOST
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return static_cast<int32_t>(v);
#else
  return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24);
#endif
}

inline void PutLe16(unsigned char* p, int16_t value) {
  uint16_t v = static_cast<uint16_t>(value);
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}

inline void PutLe32(unsigned char* p, int32_t value) {
  uint32_t v = static_cast<uint32_t>(value);
#ifdef DORV_LITTLE_ENDIAN_HOST
  std::memcpy(p, &v, sizeof v);
#else
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
  p[2] = static_cast<unsigned char>(v >> 16);
  p[3] = static_cast<unsigned char>(v >> 24);
#endif
}
