// A line edit with a fixed digit mask, standing in for the masked boxes of
// the "User Info" page ("Zip", "Phone", "Fax").
//
// The stored text is the box as displayed, literals included, with a blank in
// every empty digit position: an empty phone box is "(   )   -    ". That is
// the form the data file keeps, so storedText/setStoredText are what the
// window reads and writes; text() of QLineEdit drops the blanks.
#pragma once

#include <QLineEdit>

class MaskedLineEdit : public QLineEdit {
    Q_OBJECT
public:
    // `layout` shows the positions: '#' is a digit position, anything else a
    // literal ("#####-####", "(###)###-####").
    explicit MaskedLineEdit(const QString &layout, QWidget *parent = nullptr);

    QString storedText() const;
    // Digits of `text` land in the digit positions they occupy in `text`;
    // anything else there leaves the position blank.
    void setStoredText(const QString &text);
    QString blankForm() const;

private:
    QString m_layout;
};
