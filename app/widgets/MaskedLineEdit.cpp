#include "app/widgets/MaskedLineEdit.h"

namespace {
constexpr QChar kBlank = u'_';
}

MaskedLineEdit::MaskedLineEdit(const QString &layout, QWidget *parent) : QLineEdit(parent), m_layout(layout)
{
    // Qt's '0' is a digit that may be left blank, so a half-filled box is
    // accepted as it is (the stored file keeps the blanks).
    QString mask;
    for (QChar c : m_layout) {
        if (c == u'#')
            mask += u'0';
        else {
            mask += u'\\';
            mask += c;
        }
    }
    setInputMask(mask + u';' + kBlank);
}

QString MaskedLineEdit::storedText() const
{
    QString shown = displayText();
    shown.replace(kBlank, u' ');
    return shown;
}

void MaskedLineEdit::setStoredText(const QString &text)
{
    QString positional;
    for (qsizetype i = 0; i < m_layout.size(); ++i) {
        if (m_layout.at(i) != u'#')
            positional += m_layout.at(i);
        else if (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128)
            positional += text.at(i);
        else
            positional += kBlank;
    }
    setText(positional);
}

QString MaskedLineEdit::blankForm() const
{
    QString blank = m_layout;
    blank.replace(u'#', u' ');
    return blank;
}
