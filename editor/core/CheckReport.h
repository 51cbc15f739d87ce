// The check of the design against the loaded catalogues and rules, as the
// check command runs it: vela_ak gets vela_wp's weapon names first.
#pragma once

#include <cstdint>
#include <string>

// vela_ak reads weapon records only up to the weapon count it was given:
// vela_wp's count and weapon names, handed over before vela_ak checks
// anything against the loaded weapons.
void ShareWeaponInfo();

// The report of vela_ak's check of gData->Ak (code page 932, CR LF lines, at
// most the 4095 bytes its buffer holds); the check's result (0 when the
// design passes) into result when given.
std::string RunDesignCheck(int32_t* result = nullptr);
