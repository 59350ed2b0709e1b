#pragma once

#include <set>
#include <string>

class CCheckReport;
class CG3DResourceList;
class CResourceLocations;

// Every font and picture of a loaded (1x) file has its files for every scale above 1,
// agreeing with its 1x files: a picture exactly the scale times the size, a font whose
// glyphs and line measure what the 1x font's do to a logical pixel. Returns the paths
// of the files it reported missing (or unreadable as a picture), whose loads at that
// scale say so again in the viewer's words.
std::set<std::string> CheckScaleVariants(const CG3DResourceList& list, const CResourceLocations& where,
                                         CCheckReport& report);
