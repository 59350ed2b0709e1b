// The keys of the action table against the two places that tell users about them:
// README's key table and the about box's key lines.
#include "app/Actions.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A key as GLUT reports it: a character (with Ctrl or without) or a special key.
struct CKey
{
    int code;
    bool special;
    bool ctrl;
    bool operator<(const CKey& other) const
    {
        return std::tie(code, special, ctrl) < std::tie(other.code, other.special, other.ctrl);
    }
};

CKey Char(int c, bool ctrl = false)
{
    return CKey{c, false, ctrl};
}

CKey Special(int code)
{
    return CKey{code, true, false};
}

// Key words as README and the about box's English lines write them (compared in lower case).
const std::map<std::string, std::vector<CKey>> kKeyWords = {
    {"space", {Char(' ')}},
    {"escape", {Char(27)}},
    {"f5", {Special(GLUT_KEY_F5)}},
    {"f11", {Special(GLUT_KEY_F11)}},
    {"page down", {Special(GLUT_KEY_PAGE_DOWN)}},
    {"page up", {Special(GLUT_KEY_PAGE_UP)}},
    {"arrow keys", {Special(GLUT_KEY_UP), Special(GLUT_KEY_DOWN), Special(GLUT_KEY_LEFT), Special(GLUT_KEY_RIGHT)}},
};

// Words of README's input column that name no key: the mouse's inputs and the joining words.
const std::set<std::string> kReadmeFillers = {"or",     "to",   "with",  "also", "on",    "the",
                                              "keypad", "left", "right", "drag", "wheel", "click"};

// Keys the about box leaves out for room: '=' is Ctrl +'s key without Shift on US keyboards,
// which README names.
const std::set<CKey> kAboutBoxLeavesOut = {Char('=', true)};

std::string Describe(const CKey& key)
{
    std::string text = key.ctrl ? "Ctrl " : "";
    if (key.special)
    {
        for (const auto& word : kKeyWords)
            if (word.second.size() == 1 && word.second[0].special && word.second[0].code == key.code)
                return text + word.first;
        return text + "special key " + std::to_string(key.code);
    }
    if (key.code == ' ')
        return text + "space";
    if (key.code == 27)
        return text + "escape";
    return text + "'" + char(key.code) + "'";
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The keys that a text names, and the words it has that name none where it names keys only.
struct CScan
{
    std::vector<CKey> keys;
    std::vector<std::string> unknown;
};

// Reads the keys of a text such as "Ctrl + / Ctrl -: larger / smaller" or README's
// "`1` to `8`, `0`". Quoted (README): a key character stands in backticks and every other
// word must be a key word or a filler. Otherwise (the about box) each character standing
// alone is a key, but for the article "a", and the other words are the description.
// Ctrl holds for the keys up to the next '/', ',', ';' or ':'; "to" between two digits
// names the digits between them too.
CScan ScanKeys(const std::string& text, bool quoted)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);

    CScan scan;
    bool ctrl = false;
    bool range = false;
    for (std::size_t i = 0; i < words.size(); ++i)
    {
        std::string word = words[i];
        while (!word.empty() && word.front() == '(')
            word.erase(0, 1);
        bool endsScope = word == "/";
        while (word.size() > 1 && std::strchr("),;:", word.back()) != nullptr)
        {
            endsScope = endsScope || word.back() != ')';
            word.pop_back();
        }
        std::vector<CKey> keys;
        const std::string lower = Lower(word);
        const std::string pair = i + 1 < words.size() ? lower + " " + Lower(words[i + 1]) : "";
        std::string pairWord = pair;
        while (!pairWord.empty() && std::strchr("),;:", pairWord.back()) != nullptr)
            pairWord.pop_back();
        if (kKeyWords.count(pairWord) != 0)
        {
            keys = kKeyWords.at(pairWord);
            endsScope = pairWord != pair;
            ++i;
        }
        else if (kKeyWords.count(lower) != 0)
            keys = kKeyWords.at(lower);
        else if (lower == "ctrl")
            ctrl = true;
        else if (lower == "to")
            range = !scan.keys.empty() && std::isdigit(scan.keys.back().code) && !scan.keys.back().special;
        else if (word == "/")
            ;
        else if (quoted && word.size() == 3 && word.front() == '`' && word.back() == '`')
            keys.push_back(Char((unsigned char)word[1]));
        else if (!quoted && word.size() == 1 && word != "a")
            keys.push_back(Char((unsigned char)word[0]));
        else if (quoted && kReadmeFillers.count(lower) == 0)
            scan.unknown.push_back(word);

        for (CKey key : keys)
        {
            key.ctrl = ctrl && !key.special;
            if (range && !key.special && std::isdigit(key.code))
                for (int c = scan.keys.back().code + 1; c < key.code; ++c)
                    scan.keys.push_back(Char(c, key.ctrl));
            range = false;
            scan.keys.push_back(key);
        }
        if (endsScope)
            ctrl = false;
    }
    return scan;
}

// Every key of the action table with the action it invokes.
std::map<CKey, EAction> TableKeys()
{
    std::map<CKey, EAction> keys;
    std::size_t count = 0;
    const CActionRow* rows = ActionRows(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        for (const char* k = rows[i].keys; *k != '\0'; ++k)
            keys[Char((unsigned char)*k, rows[i].ctrl)] = rows[i].action;
        for (const int special : rows[i].special)
            if (special != 0)
                keys[Special(special)] = rows[i].action;
    }
    return keys;
}

std::vector<std::string> ReadLines(const char* path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        fields.push_back(field);
    return fields;
}

// The actions whose names, joined, make name ("NextBodyPreviousBody"); false when they do not.
bool SplitActionNames(const std::string& name, std::vector<EAction>& actions)
{
    if (name.empty())
        return !actions.empty();
    for (std::size_t length = name.size(); length > 0; --length)
    {
        const EAction action = ActionNamed(name.substr(0, length));
        if (action == EAction::None)
            continue;
        actions.push_back(action);
        if (SplitActionNames(name.substr(length), actions))
            return true;
        actions.pop_back();
    }
    return false;
}

} // namespace

// README's "Mouse and keys" table: its input column names each key of the table and no other.
TEST(ActionKeysTold, InReadmeKeyTable)
{
    const std::vector<std::string> lines = ReadLines(README_FILE);
    ASSERT_FALSE(lines.empty()) << "cannot read " << README_FILE;
    const auto heading = std::find(lines.begin(), lines.end(), "## Mouse and keys");
    ASSERT_NE(heading, lines.end()) << README_FILE << " has no \"## Mouse and keys\"";

    std::set<CKey> told;
    bool inTable = false;
    for (auto line = heading + 1; line != lines.end() && line->rfind("## ", 0) != 0; ++line)
    {
        if (line->empty() || line->front() != '|')
        {
            if (inTable)
                break;
            continue;
        }
        const bool header = !inTable;
        inTable = true;
        const std::size_t end = line->find('|', 1);
        const std::string input = line->substr(1, end == std::string::npos ? std::string::npos : end - 1);
        if (header || input.find("---") != std::string::npos)
            continue;
        const CScan scan = ScanKeys(input, true);
        for (const std::string& word : scan.unknown)
            ADD_FAILURE() << "README's key table names an input this test does not know: \"" << word << "\" in |"
                          << input << "|";
        told.insert(scan.keys.begin(), scan.keys.end());
    }
    ASSERT_TRUE(inTable) << "no table after \"## Mouse and keys\" in " << README_FILE;

    const std::map<CKey, EAction> table = TableKeys();
    for (const auto& key : table)
        EXPECT_EQ(told.count(key.first), 1u)
            << "README's key table lacks " << Describe(key.first) << " of " << ActionName(key.second);
    for (const CKey& key : told)
        EXPECT_EQ(table.count(key), 1u) << "README's key table names " << Describe(key) << ", which invokes no action";
}

// The about box's key lines, the STRINGs Key<actions>: each line's English text gives the
// keys of the actions its name joins and no other key, every action with a key has a line,
// and each line is shown in the box.
TEST(ActionKeysTold, InAboutBoxKeyLines)
{
    const std::vector<std::string> lines = ReadLines(ABOUT_BOX_FILE);
    ASSERT_FALSE(lines.empty()) << "cannot read " << ABOUT_BOX_FILE;
    std::map<std::string, std::string> english; // key line's name -> its English text
    std::set<std::string> shown;                // the about box's children
    std::string name;
    std::string dialog;
    for (const std::string& line : lines)
    {
        const std::vector<std::string> f = Fields(line);
        if (f.size() >= 3 && f[0] == "NAME")
        {
            name = f[1] == "STRING" && f[2].rfind("Key", 0) == 0 ? f[2] : "";
            if (!name.empty())
                english[name];
            dialog = f[1] == "DIALOG" ? f[2] : "";
        }
        else if (f.size() >= 3 && f[0] == "TEXT" && f[1] == "EN" && !name.empty())
            english[name] = f[2];
        else if (f.size() >= 2 && f[0] == "CHILD" && dialog == "AppInfoBox")
            shown.insert(f[1]);
    }
    ASSERT_FALSE(english.empty()) << ABOUT_BOX_FILE << " has no STRING named Key...";

    const std::map<CKey, EAction> table = TableKeys();
    std::set<EAction> described;
    for (const auto& keyLine : english)
    {
        SCOPED_TRACE(keyLine.first + ": \"" + keyLine.second + "\"");
        EXPECT_EQ(shown.count(keyLine.first), 1u) << "not a child of AppInfoBox";
        std::vector<EAction> actions;
        if (!SplitActionNames(keyLine.first.substr(3), actions))
        {
            ADD_FAILURE() << "the name does not join action names";
            continue;
        }
        described.insert(actions.begin(), actions.end());
        const CScan scan = ScanKeys(keyLine.second, false);
        const std::set<CKey> told(scan.keys.begin(), scan.keys.end());
        for (const auto& key : table)
            if (std::count(actions.begin(), actions.end(), key.second) != 0 && told.count(key.first) == 0 &&
                kAboutBoxLeavesOut.count(key.first) == 0)
                ADD_FAILURE() << "lacks " << Describe(key.first) << " of " << ActionName(key.second);
        for (const CKey& key : told)
        {
            const auto action = table.find(key);
            if (action == table.end())
                ADD_FAILURE() << "names " << Describe(key) << ", which invokes no action";
            else if (std::count(actions.begin(), actions.end(), action->second) == 0)
                ADD_FAILURE() << "names " << Describe(key) << " of " << ActionName(action->second)
                              << ", which its name does not join";
        }
    }
    for (const auto& key : table)
        EXPECT_EQ(described.count(key.second), 1u) << "no key line of the about box is named after "
                                                   << ActionName(key.second) << " (" << Describe(key.first) << ")";
}
