#pragma once

class CCheckReport;
class CG3DResourceList;
class CResourceLocations;

// The faults of single objects of a loaded file, each reported at the NAME line of
// the resource at fault:
//   - a name the viewer looks up that is missing, has another type, cannot be found
//     from the root, or (a panel or mark) is shown at start; a file without a ROOT;
//   - a STRING without a text in a language, a text in UTF-8, a character its font
//     (or the font of a name the viewer writes) has no glyph for, a STRING without a
//     font;
//   - an IMAGE without a picture or with a rectangle outside it, a TABL or FONT whose
//     files did not load;
//   - a REF its resource makes no use of, or that a later REF of its type replaces;
//   - a resource file in the folder that no $INCLUDE reads.
void CheckObjects(const CG3DResourceList& list, const CResourceLocations& where, CCheckReport& report);
