#include "app/SizeChoice.h"

#include "app/BodyInfo.h"
#include "app/InterfaceTexts.h"
#include "app/ResourceNames.h"

namespace {

// The Sun's radius (half the diameter its fact panel gives) and the astronomical unit, km;
// the Sun view draws one AU as the Earth's orbit radius.
const double kSunRadiusKm = 696350.0;
const double kAstronomicalUnitKm = 149597870.7;
const int kEarth = 2;

} // namespace

float CSizeChoice::TrueScale()
{
    const double unitsPerKm = gSonneTable[kEarth + 1].orbitRadius / kAstronomicalUnitKm;
    return static_cast<float>(kSunRadiusKm * unitsPerKm / SunViewSunRadius());
}

// The words list holds: enlarged, to scale, to scale with the Sun drawn larger, enlarged
// with the Sun drawn larger still.
bool CSizeChoice::UpdateText(CInterfaceTexts& texts, int language, bool sunEnlarged)
{
    const int word = TrueSizes() ? (sunEnlarged ? 2 : 1) : (sunEnlarged ? 3 : 0);
    if (word == shownWord && language == shownLanguage)
        return false;
    const std::vector<std::string> words = texts.Words(guiname::kSizesWords, language);
    texts.SetText(guiname::kSizesText, word < static_cast<int>(words.size()) ? words[word] : std::string());
    shownWord = word;
    shownLanguage = language;
    return true;
}
