#pragma once

#include "app/InterfaceTexts.h"

#include <map>
#include <string>
#include <vector>

// The interface's texts as a feature sees them, without an interface: word lists given by
// the test (the same in every language unless one is given for a language), and a record
// of every text written, panel shown and button marked.
class CRecordedTexts : public CInterfaceTexts
{
public:
    // name -> language -> words; language -1 stands for every language.
    std::map<std::string, std::map<int, std::vector<std::string>>> words;
    std::map<std::string, std::string> texts; // the last text written to each name
    std::map<std::string, bool> shown;
    std::map<std::string, bool> buttons;
    int writes = 0; // SetText calls

    std::vector<std::string> Words(const char* name, int language) const override
    {
        const auto list = words.find(name);
        if (list == words.end())
            return std::vector<std::string>();
        const auto own = list->second.find(language);
        if (own != list->second.end())
            return own->second;
        const auto every = list->second.find(-1);
        return every != list->second.end() ? every->second : std::vector<std::string>();
    }
    void SetText(const char* name, const std::string& text) override
    {
        texts[name] = text;
        ++writes;
    }
    void SetShown(const char* name, bool on) override { shown[name] = on; }
    void SetButton(const char* name, bool on) override { buttons[name] = on; }
};
