// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingstext.h"

#include <array>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "settings/profileint.h"

namespace pairlark {

// The file is read and written line by line, here rather than through
// SimpleIni: SimpleIni rebuilds the whole text on a save, and so drops what
// it does not hold (a comment after the last key, a line without "=", a key
// that is empty, all but one of repeated keys, what follows "]" on a section
// line) and moves the keys above the first section. Here every line the game
// does not own stays as it is, byte for byte, where it was.
//
// The reading rules are those of the private-profile functions: a line whose
// first non-blank character is ";" or "#" is a comment; "[" up to the first
// "]" names a section (blanks around the name dropped, anything after "]"
// ignored; a "[" without "]" is neither a section nor a key); any other line
// with a non-empty key before its first "=" gives that key's value, the text
// after the "=" without the blanks at its ends. Section and key names are
// compared without regard to ASCII case; a section may appear more than once,
// and of keys repeated in a section the first one counts. Lines end at CR,
// LF or CR LF; a NUL byte reads as a blank; a UTF-8 byte-order mark at the
// start is skipped.

namespace {

constexpr const char* kSettings = "Settings";
constexpr const char* kColors = "Colors";
constexpr const char* kStyles = "Styles";
constexpr const char* kScores = "Scores";

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string Key(const char* word, int n) { return word + std::to_string(n); }

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\0'; }

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string Lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

struct Line {
    enum class Kind { Other, Section, Key };
    Kind kind = Kind::Other;
    size_t begin = 0;       // offset of the line in the text
    size_t end = 0;         // where its line break starts
    size_t breakEnd = 0;    // where the next line starts
    std::string_view name;  // the section's or the key's name
    size_t valueBegin = 0;  // a key's value: from here to valueEnd
    size_t valueEnd = 0;
};

// The lines of the text, each with what it is.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text)
    {
        size_t i = text.substr(0, kBom.size()) == kBom ? kBom.size() : 0;
        while (i < text.size()) {
            Line l;
            l.begin = i;
            while (i < text.size() && !IsLineBreak(text[i]))
                ++i;
            l.end = i;
            if (i < text.size())
                i += (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            l.breakEnd = i;
            Classify(l);
            lines_.push_back(l);
        }
    }

    const std::vector<Line>& All() const { return lines_; }

    // The index of the first line holding the key in any block of the
    // section, if any.
    std::optional<size_t> Find(std::string_view section, std::string_view key) const
    {
        const Section& s = Index(section);
        const auto it = s.keys.find(Lower(key));
        return it == s.keys.end() ? std::nullopt : std::optional<size_t>(it->second);
    }

    // The index of the line after which keys added to the section go: its
    // first block's last key, or its heading when it holds none.
    std::optional<size_t> InsertAfter(std::string_view section) const { return Index(section).insertAfter; }

    std::string_view Value(size_t index) const
    {
        const Line& l = lines_[index];
        return text_.substr(l.valueBegin, l.valueEnd - l.valueBegin);
    }

private:
    struct Section {
        std::unordered_map<std::string, size_t> keys;  // lower-case name: first line
        std::optional<size_t> insertAfter;
    };

    // The game asks for a few sections, each for many keys: each is looked
    // through once, on its first question, so that a long file is not read
    // again for every key.
    const Section& Index(std::string_view section) const
    {
        const auto [it, added] = sections_.try_emplace(Lower(section));
        if (!added)
            return it->second;
        Section& s = it->second;
        bool inSection = false, firstBlock = false;
        for (size_t i = 0; i < lines_.size(); ++i) {
            const Line& l = lines_[i];
            if (l.kind == Line::Kind::Section) {
                inSection = SameName(l.name, section);
                firstBlock = inSection && !s.insertAfter;
                if (firstBlock)
                    s.insertAfter = i;
            } else if (inSection && l.kind == Line::Kind::Key) {
                s.keys.try_emplace(Lower(l.name), i);
                if (firstBlock)
                    s.insertAfter = i;
            }
        }
        return s;
    }

    void Classify(Line& l) const
    {
        const std::string_view line = text_.substr(l.begin, l.end - l.begin);
        size_t first = 0;
        while (first < line.size() && IsBlank(line[first]))
            ++first;
        if (first == line.size() || line[first] == ';' || line[first] == '#')
            return;
        if (line[first] == '[') {
            const size_t close = line.find(']', first);
            if (close == std::string_view::npos)
                return;
            l.kind = Line::Kind::Section;
            l.name = Trimmed(line.substr(first + 1, close - first - 1));
            return;
        }
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            return;
        const std::string_view key = Trimmed(line.substr(0, eq));
        if (key.empty())
            return;
        l.kind = Line::Kind::Key;
        l.name = key;
        size_t vb = eq + 1, ve = line.size();
        while (vb < ve && IsBlank(line[vb]))
            ++vb;
        while (ve > vb && IsBlank(line[ve - 1]))
            --ve;
        l.valueBegin = l.begin + vb;
        l.valueEnd = l.begin + ve;
    }

    std::string_view text_;
    std::vector<Line> lines_;
    mutable std::unordered_map<std::string, Section> sections_;
};

class Reader {
public:
    explicit Reader(std::string_view text) : lines_(text) {}

    // The value text as the profile functions deliver it: trimmed, without
    // enclosing quotes, at most 255 characters, a NUL byte read as a blank;
    // empty when missing.
    std::string Text(const char* section, const std::string& key) const
    {
        const std::optional<size_t> at = lines_.Find(section, key);
        if (!at)
            return {};
        std::string_view v = lines_.Value(*at);
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        std::string s = CutToValueLength(v);
        for (char& c : s)
            if (c == '\0')
                c = ' ';
        return s;
    }

    int32_t Int(const char* section, const std::string& key, int32_t def) const
    {
        return ReadProfileInt(Text(section, key), def);
    }

    uint8_t Switch(const std::string& key, bool def) const { return Int(kSettings, key, def ? 1 : 0) != 0 ? 1 : 0; }

private:
    Lines lines_;
};

// Rows and columns below one have no board; they read as the default.
int16_t BoardDimension(int32_t value)
{
    const auto v = static_cast<int16_t>(value);
    return v < 1 ? int16_t(2) : v;
}

// A line break in a name would end its line and could start a key or section
// of its own, and a NUL byte reads as a blank; these are written as blanks.
// A name the reader would trim or unquote is written inside quotes, which
// the reader takes off again, so every name reads back as it was written.
std::string NameValueText(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        if (IsLineBreak(c) || c == '\0')
            c = ' ';
    if (s.empty())
        return s;
    const auto quoteOrBlank = [](char c) { return IsBlank(c) || c == '"' || c == '\''; };
    if (quoteOrBlank(s.front()) || quoteOrBlank(s.back()))
        return '"' + s + '"';
    return s;
}

// Writes values into a text, changing nothing else of it.
class Writer {
public:
    explicit Writer(std::string_view existing) : text_(existing), lines_(text_)
    {
        for (const Line& l : lines_.All()) {
            if (l.breakEnd > l.end) {
                newline_ = std::string(text_.substr(l.end, l.breakEnd - l.end));
                break;
            }
        }
        edits_.resize(lines_.All().size());
    }

    void Put(const char* section, const std::string& key, const std::string& value)
    {
        if (const std::optional<size_t> at = lines_.Find(section, key)) {
            edits_[*at].value = value;
            return;
        }
        const std::string line = key + "=" + value;
        if (const std::optional<size_t> after = lines_.InsertAfter(section)) {
            edits_[*after].added.push_back(line);
            return;
        }
        for (auto& [name, keys] : newSections_) {
            if (name == section) {
                keys.push_back(line);
                return;
            }
        }
        newSections_.push_back({section, {line}});
    }

    std::string Text() const
    {
        std::string out;
        out.reserve(text_.size() + 2048);
        const std::vector<Line>& all = lines_.All();
        out.append(text_.substr(0, all.empty() ? text_.size() : all.front().begin));
        for (size_t i = 0; i < all.size(); ++i) {
            const Line& l = all[i];
            const Edit& e = edits_[i];
            if (e.value) {
                out.append(text_.substr(l.begin, l.valueBegin - l.begin));
                out.append(*e.value);
                out.append(text_.substr(l.valueEnd, l.end - l.valueEnd));
            } else {
                out.append(text_.substr(l.begin, l.end - l.begin));
            }
            // The added keys come right after their line; the last line of
            // the file gets a line break first.
            const std::string_view lineBreak = text_.substr(l.end, l.breakEnd - l.end);
            if (!e.added.empty()) {
                out.append(lineBreak.empty() ? std::string_view(newline_) : lineBreak);
                for (size_t k = 0; k < e.added.size(); ++k) {
                    out.append(e.added[k]);
                    if (k + 1 < e.added.size() || !lineBreak.empty())
                        out.append(newline_);
                }
            } else {
                out.append(lineBreak);
            }
        }
        for (const auto& [name, keys] : newSections_) {
            if (!out.empty() && !IsLineBreak(out.back()))
                out.append(newline_);
            out.append("[").append(name).append("]").append(newline_);
            for (const std::string& k : keys)
                out.append(k).append(newline_);
        }
        return out;
    }

private:
    struct Edit {
        std::optional<std::string> value;
        std::vector<std::string> added;
    };

    std::string_view text_;
    Lines lines_;
    std::string newline_ = "\n";
    std::vector<Edit> edits_;
    std::vector<std::pair<std::string, std::vector<std::string>>> newSections_;
};

// Every field of the settings, so that a field added to them is merged
// too: the binding does not compile until it is listed here.
template <typename Settings> auto Fields(Settings& s)
{
    auto& [rows, cols, colors, letters, numbers, pictures, mustWin, speak, fullScreen, sounds, palette, styles] = s;
    return std::tie(rows, cols, colors, letters, numbers, pictures, mustWin, speak, fullScreen, sounds, palette,
                    styles);
}

template <typename T> void Take(T& out, const T& mine, const T& base)
{
    if (mine != base)
        out = mine;
}

// Colours and styles item by item: two windows may each change another.
template <typename T, size_t N>
void Take(std::array<T, N>& out, const std::array<T, N>& mine, const std::array<T, N>& base)
{
    for (size_t i = 0; i < N; ++i)
        Take(out[i], mine[i], base[i]);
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
    s.FullScreen = r.Switch("FullScreen", defaults.FullScreen);
    s.Sounds = r.Switch("Sounds", defaults.Sounds);
    for (int n = 0; n < kMaxItems; ++n) {
        s.Palette[n] = static_cast<TColor>(r.Int(kColors, Key("Color", n), static_cast<int32_t>(DefaultPalette[n])));
        s.PaletteStyles[n] = static_cast<uint8_t>(r.Int(kStyles, Key("Style", n), 0));
    }
    for (int n = kFirstScoreRecord; n <= kLastScoreRecord; ++n) {
        scores[n].Score = static_cast<int16_t>(r.Int(kScores, Key("Score", n), 0));
        scores[n].Name = r.Text(kScores, Key("Name", n));
    }
}

std::string RenderSettings(std::string_view existing, const GameSettings& s, const TBestScores& scores)
{
    Writer w(existing);
    const auto num = [](int64_t v) { return std::to_string(v); };
    w.Put(kSettings, "Rows", num(s.LastRow));
    w.Put(kSettings, "Cols", num(s.LastCol));
    w.Put(kSettings, "ShowColors", num(s.ShowColors ? 1 : 0));
    w.Put(kSettings, "ShowNumbers", num(s.ShowNumbers ? 1 : 0));
    w.Put(kSettings, "ShowLetters", num(s.ShowLetters ? 1 : 0));
    w.Put(kSettings, "ShowPictures", num(s.ShowPictures ? 1 : 0));
    w.Put(kSettings, "MustWin", num(s.MustWin ? 1 : 0));
    w.Put(kSettings, "Speak", num(s.Speak ? 1 : 0));
    w.Put(kSettings, "FullScreen", num(s.FullScreen ? 1 : 0));
    w.Put(kSettings, "Sounds", num(s.Sounds ? 1 : 0));
    for (int n = 0; n < kMaxItems; ++n) {
        w.Put(kColors, Key("Color", n), num(static_cast<int32_t>(s.Palette[n])));
        w.Put(kStyles, Key("Style", n), num(s.PaletteStyles[n]));
    }
    for (int n = kFirstScoreRecord; n <= kLastScoreRecord; ++n) {
        w.Put(kScores, Key("Score", n), num(scores[n].Score));
        w.Put(kScores, Key("Name", n), NameValueText(scores[n].Name));
    }
    return w.Text();
}

GameSettings MergedSettings(const GameSettings& mine, const GameSettings& base, const GameSettings& file)
{
    GameSettings out = file;
    auto to = Fields(out);
    const auto m = Fields(mine), b = Fields(base);
    [&]<size_t... I>(std::index_sequence<I...>) { (Take(std::get<I>(to), std::get<I>(m), std::get<I>(b)), ...); }
    (std::make_index_sequence<std::tuple_size_v<decltype(to)>>{});
    return out;
}

TBestScores MergedScores(const TBestScores& mine, const TBestScores& base, const TBestScores& file)
{
    TBestScores out = file;
    for (int n = kFirstScoreRecord; n <= kLastScoreRecord; ++n) {
        const TScoreRec& m = mine[n];
        const TScoreRec& f = file[n];
        if (m == base[n])
            continue;
        const bool fileChanged = !(f == base[n]);
        // The score a finished game must beat to replace it, as a new best
        // is found: a stored 0 is no score.
        const bool better = f.Score == 0 || (m.Score != 0 && m.Score < f.Score);
        if (!fileChanged || m.Score == 0 || better)
            out[n] = m;
    }
    return out;
}

}  // namespace pairlark
