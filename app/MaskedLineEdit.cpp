#include "MaskedLineEdit.h"

namespace {
constexpr QChar kBlank = u'_';
}

MaskedLineEdit::MaskedLineEdit(const QString &layout, QWidget *parent) : QLineEdit(parent), layout_(layout)
{
    // Qt's '0' is a digit that may be left blank, so a half-filled box is
    // accepted as it is (the stored file keeps the blanks).
    QString mask;
    for (QChar c : layout_) {
        if (c == u'#')
            mask += u'0';
        else {
            mask += u'\\';
            mask += c;
        }
    }
    setInputMask(mask + u';' + kBlank);
}

QString MaskedLineEdit::StoredText() const
{
    QString shown = displayText();
    shown.replace(kBlank, u' ');
    return shown;
}

void MaskedLineEdit::SetStoredText(const QString &text)
{
    QString positional;
    for (qsizetype i = 0; i < layout_.size(); ++i) {
        if (layout_.at(i) != u'#')
            positional += layout_.at(i);
        else if (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128)
            positional += text.at(i);
        else
            positional += kBlank;
    }
    setText(positional);
}

QString MaskedLineEdit::BlankForm() const
{
    QString blank = layout_;
    blank.replace(u'#', u' ');
    return blank;
}
