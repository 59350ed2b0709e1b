#pragma once

#include "app/Settings.h"

class CInterfaceTexts;

// The Sun view's bodies enlarged (about 40 times the distances' scale, as they always were)
// or to scale with the distances, and the words its button carries. It knows neither the
// viewer nor the window.
class CSizeChoice
{
public:
    ESizeChoice Choice() const { return choice; }
    void SetChoice(ESizeChoice c) { choice = c; }
    bool TrueSizes() const { return choice == ESizeChoice::True; }
    void Toggle() { choice = TrueSizes() ? ESizeChoice::Enlarged : ESizeChoice::True; }
    // The size of a body drawn to scale against its enlarged size: the Sun's radius at the
    // distances' scale over the Sun view's enlarged Sun.
    static float TrueScale();
    // The button's words in language, written when the choice, whether the Sun had to be
    // drawn larger than its choice to show at all (sunEnlarged), or the language changed (true then); Rewrite
    // forces it.
    bool UpdateText(CInterfaceTexts& texts, int language, bool sunEnlarged);
    void Rewrite() { shownWord = -1; }

private:
    ESizeChoice choice = ESizeChoice::Unchosen;
    int shownWord = -1; // the entry of the words written, -1: none yet
    int shownLanguage = -1;
};
