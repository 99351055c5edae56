// A read-only box for an amount (AmountBox) that always shows its whole
// text: it asks its layout for the width the text needs, so a large amount
// widens the box instead of losing its first digits, and its tooltip holds
// the same text.
#pragma once

#include <QLineEdit>

class AmountBox : public QLineEdit {
    Q_OBJECT
public:
    explicit AmountBox(QWidget *parent = nullptr);

    // Shows `text` whole; the layout is told when the width it needs changes.
    void showAmount(const QString &text);
    // The box is never narrower than `sample` needs (the usual amounts).
    void setMinimumSample(const QString &sample);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The width the box needs to show `text` whole, frame and margins
    // included.
    int widthFor(const QString &text) const;

private:
    QString m_sample;
};
