// The check of the design against the loaded catalogues and rules, as the
// check command runs it: vela_ak gets vela_wp's weapon names first.
#pragma once

#include <string>

// The report of vela_ak's check of gData->Ak (code page 932, CR LF lines, at
// most the 4095 bytes its buffer holds).
std::string RunDesignCheck();
