// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingstext.h"

// Values are UTF-8 bytes passed through as they stand.
#define SI_NO_CONVERSION
// The only user of SimpleIni: its templates are instantiated here.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include "settings/profileint.h"

namespace pairlark {

namespace {

constexpr const char* kSettings = "Settings";
constexpr const char* kColors = "Colors";
constexpr const char* kStyles = "Styles";
constexpr const char* kScores = "Scores";

std::string Key(const char* word, int n)
{
    return word + std::to_string(n);
}

void Configure(CSimpleIniA& ini)
{
    ini.SetUnicode(true);
    ini.SetMultiKey(false);
    ini.SetMultiLine(false);
    ini.SetSpaces(false);
}

bool IsLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

// The text as SimpleIni is to see it. SimpleIni reads its input as a C
// string, so a NUL byte would end the file there: it reads as a blank. A line
// that opens with "[" and has no "]" would leave SimpleIni's section name
// running on into the lines below it (the keys under it are lost and every
// save adds a line); it becomes a comment, so it is neither a section nor a
// key, and the keys below it belong to the section above it, as if the line
// were not there. Such a line is kept in the file as that comment.
std::string Prepared(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 16);
    size_t i = 0;
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.substr(0, kBom.size()) == kBom) {
        out.append(kBom);
        i = kBom.size();
    }
    while (i < text.size()) {
        size_t end = i;
        while (end < text.size() && !IsLineBreak(text[end]))
            ++end;
        const std::string_view line = text.substr(i, end - i);
        const size_t first = line.find_first_not_of(std::string_view(" \t\0", 3));
        if (first != std::string_view::npos && line[first] == '[' && line.find(']', first) == std::string_view::npos)
            out += ';';
        for (char c : line)
            out += c == '\0' ? ' ' : c;
        while (end < text.size() && IsLineBreak(text[end]))
            out += text[end++];
        i = end;
    }
    return out;
}

void Load(CSimpleIniA& ini, std::string_view text)
{
    Configure(ini);
    const std::string prepared = Prepared(text);
    ini.LoadData(prepared.data(), prepared.size());
}

class Reader {
public:
    explicit Reader(std::string_view text) { Load(ini_, text); }

    // The value text as the profile functions deliver it: trimmed, without
    // enclosing quotes, at most 255 characters; empty when missing.
    std::string Text(const char* section, const std::string& key) const
    {
        std::string_view v = ini_.GetValue(section, key.c_str(), "");
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        return CutToValueLength(v);
    }

    int32_t Int(const char* section, const std::string& key, int32_t def) const
    {
        return ReadProfileInt(Text(section, key), def);
    }

    uint8_t Switch(const std::string& key, bool def) const
    {
        return Int(kSettings, key, def ? 1 : 0) != 0 ? 1 : 0;
    }

private:
    CSimpleIniA ini_;
};

// Rows and columns below one have no board; they read as the default.
int16_t BoardDimension(int32_t value)
{
    const auto v = static_cast<int16_t>(value);
    return v < 1 ? int16_t(2) : v;
}

// A line break in a name would end its line and could start a key or section
// of its own, and a NUL byte would end the file for SimpleIni; these are
// written as blanks. Every other character is kept as it is.
std::string SafeValueText(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        if (IsLineBreak(c) || c == '\0')
            c = ' ';
    return s;
}

}  // namespace

std::string CutToValueLength(std::string_view text)
{
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        const bool continuation = (b & 0xC0) == 0x80;
        if (!continuation && chars++ == kMaxValueChars)
            return std::string(text.substr(0, i));
    }
    return std::string(text);
}

void ParseSettings(std::string_view text, GameSettings& s, TBestScores& scores)
{
    const Reader r(text);
    const GameSettings defaults;
    s.LastRow = BoardDimension(r.Int(kSettings, "Rows", defaults.LastRow));
    s.LastCol = BoardDimension(r.Int(kSettings, "Cols", defaults.LastCol));
    s.ShowNumbers = r.Switch("ShowNumbers", defaults.ShowNumbers);
    s.ShowLetters = r.Switch("ShowLetters", defaults.ShowLetters);
    s.ShowColors = r.Switch("ShowColors", defaults.ShowColors);
    s.ShowPictures = r.Switch("ShowPictures", defaults.ShowPictures);
    s.MustWin = r.Switch("MustWin", defaults.MustWin);
    s.Speak = r.Switch("Speak", defaults.Speak);
    for (int n = 0; n < kMaxItems; ++n) {
        s.Palette[n] = static_cast<TColor>(
            r.Int(kColors, Key("Color", n), static_cast<int32_t>(DefaultPalette[n])));
        s.PaletteStyles[n] = static_cast<uint8_t>(r.Int(kStyles, Key("Style", n), 0));
    }
    for (int n = kFirstScoreRecord; n <= kLastScoreRecord; ++n) {
        scores[n].Score = static_cast<int16_t>(r.Int(kScores, Key("Score", n), 0));
        scores[n].Name = r.Text(kScores, Key("Name", n));
    }
}

std::string RenderSettings(std::string_view existing, const GameSettings& s, const TBestScores& scores)
{
    CSimpleIniA ini;
    Load(ini, existing);
    const auto put = [&ini](const char* section, const std::string& key, const std::string& value) {
        ini.SetValue(section, key.c_str(), value.c_str());
    };
    const auto num = [](int64_t v) { return std::to_string(v); };
    put(kSettings, "Rows", num(s.LastRow));
    put(kSettings, "Cols", num(s.LastCol));
    put(kSettings, "ShowColors", num(s.ShowColors ? 1 : 0));
    put(kSettings, "ShowNumbers", num(s.ShowNumbers ? 1 : 0));
    put(kSettings, "ShowLetters", num(s.ShowLetters ? 1 : 0));
    put(kSettings, "ShowPictures", num(s.ShowPictures ? 1 : 0));
    put(kSettings, "MustWin", num(s.MustWin ? 1 : 0));
    put(kSettings, "Speak", num(s.Speak ? 1 : 0));
    for (int n = 0; n < kMaxItems; ++n) {
        put(kColors, Key("Color", n), num(static_cast<int32_t>(s.Palette[n])));
        put(kStyles, Key("Style", n), num(s.PaletteStyles[n]));
    }
    for (int n = kFirstScoreRecord; n <= kLastScoreRecord; ++n) {
        put(kScores, Key("Score", n), num(scores[n].Score));
        put(kScores, Key("Name", n), SafeValueText(scores[n].Name));
    }
    std::string out;
    ini.Save(out);
    return out;
}

}  // namespace pairlark
