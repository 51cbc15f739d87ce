// The keys of the settings store that the editor (and the settings library
// working on its data) reads and writes.
#pragma once

// The editor's own settings: credit limits, screen options, team records,
// file lists, window positions, the theme file.
constexpr char kDorvSettingsKey[] = "Software\\Mossgate\\BrannockIntegrated";

// Shared with the other programs of the game: the data folders of every team.
constexpr char kDataKey[] = "Software\\Tessarine";
// Below kDataKey: a team's design folder and its data folder, each under the
// team's number in four digits ("0000" for the built-in team).
constexpr char kTeamAkSection[] = "AK";
constexpr char kTeamWeaponSection[] = "Weapon";

// The registered weapon selection files of every team, below kDataKey.
constexpr char kSelectionFilesKey[] = "Software\\Tessarine\\Weapon";
