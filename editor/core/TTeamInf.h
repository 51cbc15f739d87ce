// One team record (a "net" in the user's texts): the team's owner data and
// the folders of its designs and of its game database.
#pragma once

#include <cstddef>

struct TTeamInf {
  char Comment[80];   // name shown in the list of teams; record 0 is the built-in one
  char Owner[80];     // copied into a design by the owner page
  char ID[80];        // owner ID
  char Name[80];      // kept for the settings library; only loaded and saved here
  char Profile[256];  // copied into the mechanic profile
  char AkDir[257];    // folder of this team's design files
  char WpDir[257];    // folder of its catalogues, weapon data and trigger files
};

static_assert(sizeof(TTeamInf) == 1090, "a team record is 1090 bytes");
static_assert(offsetof(TTeamInf, Profile) == 320 && offsetof(TTeamInf, AkDir) == 576 &&
                  offsetof(TTeamInf, WpDir) == 833,
              "team record layout");
