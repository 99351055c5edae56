// Texts the data file can hold. The file stores its texts in Windows-1252,
// and a character that code page has no byte for would come back from the
// file as "?" (two names of Cyrillic letters would then be the same name), so
// such texts are refused before anything is kept.
#pragma once

#include <QValidator>

// The message naming the characters of `text` the data file cannot hold, or
// an empty string when it can hold the whole text.
QString unstorableCharactersMessage(const QString &text);

// Refuses input that holds characters the data file cannot store: the box
// keeps its text, and refused() says which characters they were.
class StorableTextValidator : public QValidator {
    Q_OBJECT
public:
    explicit StorableTextValidator(QObject *parent = nullptr) : QValidator(parent) {}
    State validate(QString &input, int &pos) const override;

signals:
    // With the message of unstorableCharactersMessage.
    void refused(const QString &message) const;
};
