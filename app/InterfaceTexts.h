#pragma once

#include <string>
#include <vector>

// What a feature may do with the interface: read the words of a never-shown STRING, write
// the text of a STRING, show or hide a panel, mark a button. Names are resource names
// (app/ResourceNames.h); a name the interface lacks is passed over. The viewer implements
// it on the interface it owns, tests on a record of their own.
class CInterfaceTexts
{
public:
    // The entries of a '|' list in language (German where its own text is empty); empty
    // without such a STRING.
    virtual std::vector<std::string> Words(const char* name, int language) const = 0;
    virtual void SetText(const char* name, const std::string& text) = 0;
    virtual void SetShown(const char* name, bool shown) = 0;
    virtual void SetButton(const char* name, bool on) = 0;

protected:
    ~CInterfaceTexts() = default;
};
