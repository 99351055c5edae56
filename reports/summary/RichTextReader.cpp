/*
 * Parses RTF bytes in a single forward pass and builds formatted paragraphs in a QTextDocument.
 * The main loop splits the input into braces, control words, control symbols and plain characters;
 * control words change the state on top of a group stack, and characters go to the font table, the
 * colour table or the body according to that state. Body text collects in runs, which reach the
 * document only when their paragraph ends, because paragraph formatting is taken at that point.
 * The font and colour tables have to come before the text that uses them, since formats are
 * resolved as the characters arrive. Page size and margins are gathered on the way and returned.
 */
#include "reports/summary/RichTextReader.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <cctype>
#include <string>
#include <vector>

#include "core/text/Cp1252.h"
#include "reports/layer/ReportCanvas.h"

namespace {

// Where the characters of a group go. It is part of the group's state, so nested groups inherit it
// and a closing brace brings back the outer one.
enum class Destination { Body, FontTable, ColourTable, Skip };

// Character formatting as the control words give it: font and colours stay table numbers here and
// are looked up in charFormat().
struct CharacterState {
    int font = -1;
    int halfPoints = 24;  // rich text's default size, 12 pt
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int colour = 0;  // 0: the automatic colour
    int background = 0;
    int vertical = 0;  // 1 superscript, -1 subscript
};

// Paragraph formatting in force; \pard replaces it with these defaults, tab stops included.
struct ParagraphState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int spaceBefore = 0;  // twips
    int spaceAfter = 0;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    QList<QPair<int, QTextOption::TabType>> tabs;  // twips from the left margin
    // Alignment for the next \tx only; it falls back to a left tab once that stop is stored.
    QTextOption::TabType nextTabType = QTextOption::LeftTab;
    bool ruleBelow = false;
};

// Everything an opening brace saves and a closing brace restores. State that must outlast a group,
// such as the tables and the page set-up, is kept in Reader instead.
struct GroupState {
    CharacterState character;
    ParagraphState paragraph;
    Destination destination = Destination::Body;
    int unicodeSkip = 1;  // characters after \uN that stand in for it
};

// A stretch of text in one format, waiting for the end of its paragraph.
struct Run {
    QString text;
    QTextCharFormat format;
};

// Holds the state of one pass over one input. It keeps references to the bytes and the document,
// so both must outlive it, and its position and tables are not reset for a second read().
class Reader {
public:
    Reader(const QByteArray &rtf, QTextDocument &document, double unitsPerInch)
        : m_rtf(rtf), m_document(document), m_unitsPerTwip(unitsPerInch / kTwipsPerInch), m_cursor(&document)
    {}

    RichTextPage read();

private:
    GroupState &state() { return m_groups.back(); }
    void controlWord(const std::string &word, bool hasParameter, int parameter);
    void controlSymbol(char symbol);
    void text(const QString &characters);
    void endParagraph();
    void finish();
    QTextCharFormat charFormat() const;
    QTextBlockFormat blockFormat() const;
    double length(int twips) const { return twips * m_unitsPerTwip; }
    // Entry 0 and numbers outside the table give an invalid colour, which charFormat() takes as
    // black text or no background.
    QColor colour(int index) const { return index > 0 && index < m_colours.size() ? m_colours[index] : QColor(); }

    const QByteArray &m_rtf;
    QTextDocument &m_document;
    const double m_unitsPerTwip;
    QTextCursor m_cursor;
    RichTextPage m_page;
    // Starts with one base state and never becomes empty, so state() can use back() without a
    // check.
    std::vector<GroupState> m_groups{GroupState{}};
    // Next byte to read; the control word and symbol handlers also move it, past binary data and
    // hexadecimal digits.
    qsizetype m_pos = 0;
    bool m_ignorableNext = false;  // \* seen: the next destination may be skipped
    int m_skipFallback = 0;        // fallback characters of \uN still to skip

    QMap<int, QString> m_fonts;
    int m_fontBeingNamed = -1;
    QString m_fontName;
    QList<QColor> m_colours;
    // -1 means that the component was not given for the entry being read.
    int m_red = -1, m_green = -1, m_blue = -1;

    std::vector<Run> m_runs;
    // A cleared QTextDocument still has one empty block, which the first paragraph uses instead of
    // inserting another.
    bool m_firstBlock = true;
    // Waits for the next paragraph to end and is cleared there.
    bool m_pageBreakBefore = false;
};

// Destinations whose content is not part of the text.
bool isSkippedDestination(const std::string &word)
{
    // clang-format off
    static const char *const skipped[] = {
        "info",      "stylesheet", "pict",     "header",    "headerl",  "headerr",   "headerf",
        "footer",    "footerl",    "footerr",  "footerf",   "footnote", "object",    "fldinst",
        "themedata", "datastore",  "xmlnstbl", "listtable", "listoverridetable", "rsidtbl",
        "generator", "filetbl",    "revtbl",   "colorschememapping", "latentstyles", "bkmkstart",
        "bkmkend",   "annotation", "atnid",    "atnauthor", "comment",  "txe",       "xe",
        "tc",        "private",    "userprops", "docvar",   "nonshppict", "shppict", "mmathPr"};
    // clang-format on
    for (const char *s : skipped)
        if (word == s)
            return true;
    return false;
}

RichTextPage Reader::read()
{
    m_document.clear();
    const qsizetype n = m_rtf.size();
    QByteArray pendingBytes;  // 8-bit characters, decoded together
    // Has to run before anything that can change the state, or the waiting bytes would get the
    // formatting that follows them.
    const auto flushBytes = [&] {
        if (pendingBytes.isEmpty())
            return;
        text(QString::fromStdString(cp1252ToUtf8(pendingBytes.toStdString())));
        pendingBytes.clear();
    };
    while (m_pos < n) {
        const char c = m_rtf[m_pos];
        if (c == '{') {
            flushBytes();
            // The new group starts as a copy of the enclosing one, so formatting carries inward.
            m_groups.push_back(m_groups.back());
            ++m_pos;
        } else if (c == '}') {
            flushBytes();
            // Keeps a font name that has no closing semicolon. After "Arial;" text() has already
            // stored the name and emptied it, so the check leaves that entry alone.
            if (state().destination == Destination::FontTable && m_fontBeingNamed >= 0 && !m_fontName.isEmpty())
                m_fonts[m_fontBeingNamed] = m_fontName.trimmed();
            // A surplus closing brace leaves the base state in place.
            if (m_groups.size() > 1)
                m_groups.pop_back();
            m_ignorableNext = false;
            ++m_pos;
        } else if (c == '\\') {
            flushBytes();
            ++m_pos;
            if (m_pos >= n)
                break;
            const char next = m_rtf[m_pos];
            // The cast matters because isalpha() is undefined for negative char values, which
            // bytes from 0x80 up can be.
            if (std::isalpha(static_cast<unsigned char>(next))) {
                std::string word;
                while (m_pos < n && std::isalpha(static_cast<unsigned char>(m_rtf[m_pos])))
                    word += m_rtf[m_pos++];
                bool hasParameter = false;
                bool negative = false;
                long long parameter = 0;
                if (m_pos < n && m_rtf[m_pos] == '-') {
                    negative = true;
                    ++m_pos;
                }
                while (m_pos < n && std::isdigit(static_cast<unsigned char>(m_rtf[m_pos]))) {
                    hasParameter = true;
                    // Further digits are read but dropped once the value reaches 100000000, so the
                    // largest result is 999999999, which fits an int.
                    if (parameter < 100000000)
                        parameter = parameter * 10 + (m_rtf[m_pos] - '0');
                    ++m_pos;
                }
                if (m_pos < n && m_rtf[m_pos] == ' ')
                    ++m_pos;  // the delimiter belongs to the control word
                controlWord(word, hasParameter, static_cast<int>(negative ? -parameter : parameter));
            } else {
                ++m_pos;
                controlSymbol(next);
            }
        } else if (c == '\r' || c == '\n') {
            // Line ends in the source are only layout and add no text; paragraphs come from
            // control words.
            ++m_pos;
        } else {
            ++m_pos;
            if (m_skipFallback > 0) {
                --m_skipFallback;
                continue;
            }
            if (static_cast<unsigned char>(c) >= 0x80) {
                pendingBytes += c;
            } else {
                // Earlier 8-bit characters must go out first to keep the text in order.
                flushBytes();
                text(QString(QLatin1Char(c)));
            }
        }
    }
    flushBytes();
    finish();
    return m_page;
}

void Reader::controlSymbol(char symbol)
{
    if (symbol == '\'') {
        // A character by its code in Windows-1252, as two hexadecimal digits.
        const QByteArray hex = m_rtf.mid(m_pos, 2);
        // Moves past the digits before any return, so they are not read as text. Near the end of
        // the input mid() gives fewer than two bytes, and the position then stops at the end.
        m_pos += hex.size();
        // The whole \'hh sequence counts as one fallback character.
        if (m_skipFallback > 0) {
            --m_skipFallback;
            return;
        }
        bool ok = false;
        const int code = hex.toInt(&ok, 16);
        // Digits that are not hexadecimal are consumed and print nothing.
        if (ok)
            text(QString::fromStdString(cp1252ToUtf8(std::string(1, static_cast<char>(code)))));
        return;
    }
    if (symbol == '*') {
        m_ignorableNext = true;
        return;
    }
    // An escaped symbol also counts as one fallback character, so it is dropped whole.
    if (m_skipFallback > 0) {
        --m_skipFallback;
        return;
    }
    switch (symbol) {
    case '\\':
    case '{':
    case '}': text(QString(QLatin1Char(symbol))); break;
    case '~': text(QString(QChar(0x00a0))); break;
    case '_': text(QString(QChar(0x2011))); break;
    case '-': break;  // an optional hyphen
    case '\r':
    case '\n': endParagraph(); break;  // a backslash before a line end is \par
    default: break;
    }
}

void Reader::controlWord(const std::string &word, bool hasParameter, int parameter)
{
    // The reference stays valid throughout, because nothing called from here adds or removes a
    // group.
    GroupState &s = state();
    // Taken and cleared at once, so \* affects only the control word right after it.
    const bool ignorable = m_ignorableNext;
    m_ignorableNext = false;
    const int value = hasParameter ? parameter : 1;
    // A switch such as \b is on when bare or nonzero; \b0 turns it off.
    const bool on = !hasParameter || parameter != 0;

    if (word == "u") {
        if (s.destination == Destination::Body || s.destination == Destination::FontTable)
            text(QString(QChar(static_cast<char16_t>(parameter < 0 ? parameter + 65536 : parameter))));
        m_skipFallback = s.unicodeSkip;
        return;
    }
    // Any other control word ends the fallback text, even if fewer characters than announced were
    // found.
    m_skipFallback = 0;
    // Handled before the test for skipped groups, since raw data inside one may contain braces and
    // backslashes that would upset the group stack.
    if (word == "bin") {
        m_pos += std::max(0, parameter);  // binary data: skipped whole
        return;
    }
    if (word == "fonttbl") {
        s.destination = Destination::FontTable;
        return;
    }
    if (word == "colortbl") {
        s.destination = Destination::ColourTable;
        return;
    }
    // Marks just the current group: in "{\*\foo hidden} shown" the closing brace brings the body
    // back.
    if (isSkippedDestination(word) || ignorable) {
        s.destination = Destination::Skip;
        return;
    }
    if (s.destination == Destination::Skip)
        return;
    // Inside the font table \f names the entry being defined, and the other words are ignored so
    // that they cannot alter the text's formatting.
    if (s.destination == Destination::FontTable) {
        if (word == "f") {
            m_fontBeingNamed = parameter;
            m_fontName.clear();
        }
        return;
    }
    if (s.destination == Destination::ColourTable) {
        if (word == "red")
            m_red = parameter;
        else if (word == "green")
            m_green = parameter;
        else if (word == "blue")
            m_blue = parameter;
        return;
    }

    CharacterState &ch = s.character;
    ParagraphState &para = s.paragraph;
    if (word == "uc")
        s.unicodeSkip = std::max(0, parameter);
    else if (word == "par")
        endParagraph();
    else if (word == "line")
        text(QString(QChar::LineSeparator));
    else if (word == "tab" || word == "cell")
        text(QStringLiteral("\t"));
    else if (word == "row")
        endParagraph();
    else if (word == "page") {
        // The order matters: endParagraph() clears the page break flag, so it is set afterwards
        // for the paragraph that follows.
        endParagraph();
        m_pageBreakBefore = true;
    } else if (word == "pagebb")
        m_pageBreakBefore = true;
    else if (word == "emdash")
        text(QString(QChar(0x2014)));
    else if (word == "endash")
        text(QString(QChar(0x2013)));
    else if (word == "bullet")
        text(QString(QChar(0x2022)));
    else if (word == "lquote")
        text(QString(QChar(0x2018)));
    else if (word == "rquote")
        text(QString(QChar(0x2019)));
    else if (word == "ldblquote")
        text(QString(QChar(0x201c)));
    else if (word == "rdblquote")
        text(QString(QChar(0x201d)));
    else if (word == "plain")
        ch = CharacterState{};
    else if (word == "b")
        ch.bold = on;
    else if (word == "i")
        ch.italic = on;
    else if (word == "ul")
        ch.underline = on;
    else if (word == "ulnone")
        ch.underline = false;
    else if (word == "strike")
        ch.strike = on;
    else if (word == "super")
        ch.vertical = 1;
    else if (word == "sub")
        ch.vertical = -1;
    else if (word == "nosupersub")
        ch.vertical = 0;
    else if (word == "f")
        ch.font = parameter;
    else if (word == "fs")
        ch.halfPoints = value > 0 ? value : 24;
    else if (word == "cf")
        ch.colour = parameter;
    else if (word == "cb" || word == "highlight")
        ch.background = parameter;
    else if (word == "pard")
        para = ParagraphState{};
    else if (word == "ql")
        para.alignment = Qt::AlignLeft;
    else if (word == "qc")
        para.alignment = Qt::AlignHCenter;
    else if (word == "qr")
        para.alignment = Qt::AlignRight;
    else if (word == "qj")
        para.alignment = Qt::AlignJustify;
    else if (word == "sb")
        para.spaceBefore = parameter;
    else if (word == "sa")
        para.spaceAfter = parameter;
    else if (word == "li")
        para.leftIndent = parameter;
    else if (word == "ri")
        para.rightIndent = parameter;
    else if (word == "fi")
        para.firstIndent = parameter;
    else if (word == "tqr")
        para.nextTabType = QTextOption::RightTab;
    else if (word == "tqc")
        para.nextTabType = QTextOption::CenterTab;
    else if (word == "tqdec")
        para.nextTabType = QTextOption::DelimiterTab;
    else if (word == "tx") {
        // The alignment word comes before the position: \tqr\tx9360 stores a right tab at 9360
        // twips, 6.5 inches.
        para.tabs.append({parameter, para.nextTabType});
        para.nextTabType = QTextOption::LeftTab;
    } else if (word == "brdrb")
        para.ruleBelow = true;
    else if (word == "paperw")
        m_page.paper.setWidth(parameter);
    else if (word == "paperh")
        m_page.paper.setHeight(parameter);
    else if (word == "margl")
        m_page.margins.setLeft(parameter);
    else if (word == "margr")
        m_page.margins.setRight(parameter);
    else if (word == "margt")
        m_page.margins.setTop(parameter);
    else if (word == "margb")
        m_page.margins.setBottom(parameter);
    // Every other control word changes nothing this reader shows.
}

// Sends characters where the current group's destination wants them. A font name may arrive one
// character at a time, so it is collected until its semicolon.
void Reader::text(const QString &characters)
{
    GroupState &s = state();
    if (s.destination == Destination::FontTable) {
        for (const QChar c : characters) {
            if (c == QLatin1Char(';')) {
                if (m_fontBeingNamed >= 0)
                    m_fonts[m_fontBeingNamed] = m_fontName.trimmed();
                m_fontName.clear();
            } else {
                m_fontName += c;
            }
        }
        return;
    }
    if (s.destination == Destination::ColourTable) {
        for (const QChar c : characters) {
            if (c != QLatin1Char(';'))
                continue;
            // Each semicolon closes one entry, even an empty one:
            // "{\colortbl;\red255\green0\blue0;}" gives an invalid colour at 0 and red at 1, which
            // \cf1 then selects.
            m_colours.append(m_red < 0 ? QColor() : QColor(m_red & 255, m_green & 255, m_blue & 255));
            m_red = m_green = m_blue = -1;
        }
        return;
    }
    if (s.destination != Destination::Body)
        return;
    const QTextCharFormat format = charFormat();
    // Plain ASCII arrives one character per call, so joining equal formats avoids a run for every
    // letter.
    if (!m_runs.empty() && m_runs.back().format == format)
        m_runs.back().text += characters;
    else
        m_runs.push_back(Run{characters, format});
}

// Resolves the current character state against the tables as read so far. A font number without an
// entry, such as the initial -1, gives an empty family and so the reports' font.
QTextCharFormat Reader::charFormat() const
{
    const CharacterState &ch = m_groups.back().character;
    QTextCharFormat format;
    const QString family = m_fonts.value(ch.font);
    static const QStringList arialLike = {QStringLiteral("Arial"), QStringLiteral("Helvetica")};
    // The summary's columns are set for Arial; where it is missing, the
    // reports' font of the same widths stands in for it.
    if (family.isEmpty() || arialLike.contains(family, Qt::CaseInsensitive))
        format.setFontFamilies(reportFont(10, false).families());
    else
        format.setFontFamilies({family});
    // Sizes are counted in half points: 24 gives 12 pt.
    format.setFontPointSize(ch.halfPoints / 2.0);
    format.setFontWeight(ch.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(ch.italic);
    format.setFontUnderline(ch.underline);
    format.setFontStrikeOut(ch.strike);
    if (ch.vertical != 0)
        format.setVerticalAlignment(ch.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                                    : QTextCharFormat::AlignSubScript);
    const QColor text = colour(ch.colour);
    format.setForeground(text.isValid() ? text : QColor(Qt::black));
    const QColor background = colour(ch.background);
    if (background.isValid())
        format.setBackground(background);
    return format;
}

// Converts the paragraph state from twips to the caller's units: 720 twips at 96 units per inch
// become 48.
QTextBlockFormat Reader::blockFormat() const
{
    const ParagraphState &para = m_groups.back().paragraph;
    QTextBlockFormat format;
    format.setAlignment(para.alignment);
    format.setTopMargin(length(para.spaceBefore));
    format.setBottomMargin(length(para.spaceAfter));
    format.setLeftMargin(length(para.leftIndent));
    format.setRightMargin(length(para.rightIndent));
    format.setTextIndent(length(para.firstIndent));
    QList<QTextOption::Tab> tabs;
    for (const auto &[twips, type] : para.tabs)
        tabs.append(QTextOption::Tab(length(twips), type, type == QTextOption::DelimiterTab ? QChar('.') : QChar()));
    format.setTabPositions(tabs);
    if (para.ruleBelow)
        format.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                           QTextLength(QTextLength::PercentageLength, 100));
    if (m_pageBreakBefore)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return format;
}

void Reader::endParagraph()
{
    // Needed for a backslash before a line end, which controlSymbol() passes on without looking at
    // the destination.
    if (state().destination != Destination::Body)
        return;
    // Read at the end of the paragraph, so the settings in force at \par apply to the whole of it,
    // even those given after its first words.
    const QTextBlockFormat block = blockFormat();
    const QTextCharFormat blockChars = charFormat();  // gives an empty paragraph its height
    if (m_firstBlock) {
        m_cursor.setBlockFormat(block);
        m_cursor.setBlockCharFormat(blockChars);
        m_firstBlock = false;
    } else {
        // Opens the new block before the runs are inserted, so they land in it and not in the
        // previous paragraph.
        m_cursor.insertBlock(block, blockChars);
    }
    for (const Run &run : m_runs)
        m_cursor.insertText(run.text, run.format);
    m_runs.clear();
    m_pageBreakBefore = false;
}

void Reader::finish()
{
    // Text after the last \par still becomes a paragraph. With nothing waiting, no empty paragraph
    // is added, and a page break at the very end has no effect.
    if (!m_runs.empty())
        endParagraph();
}

}  // namespace

RichTextPage readRichText(const QByteArray &rtf, QTextDocument &document, double unitsPerInch)
{
    Reader reader(rtf, document, unitsPerInch);
    return reader.read();
}
