// What a change of the design asks of the main window's views. A handler
// changes the record through the core and then hands the flags of what it
// changed to TMainForm::DesignChanged once; the figures, the modified mark,
// the pages (the weapon page among them) and the status row follow from
// there, so no handler lists which views to redraw.
#pragma once

#include <cstdint>

enum TDesignChange : uint32_t {
  dcFigures = 1u << 0,     // the design's figures computed again (RecalcAk)
  dcModified = 1u << 1,    // marked modified: the save button and menu item on
  dcUnmodified = 1u << 2,  // a new, opened or saved design: the mark cleared
  dcMainPage = 1u << 3,    // the main page filled again when next shown (it repeats the names)
  dcPages = 1u << 4,       // every page filled again: the active one now, the others when shown
  dcStatus = 1u << 5,      // the status row
};

// Parts or weapons bought, sold or refitted behind the pages: the figures,
// every page, the status row and the modified mark.
constexpr uint32_t dcPartsChanged = dcFigures | dcModified | dcPages | dcStatus;
