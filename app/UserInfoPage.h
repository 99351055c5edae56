// The "User Info" page: the user's personal details. Its nine texts are the
// user-info record of the data file; every change of any box is a change of
// the document.
#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class TMaskEdit;
struct TUserInfoRecord;

class TUserInfoPage : public QWidget {
    Q_OBJECT
public:
    explicit TUserInfoPage(QWidget *parent = nullptr);

    QLineEdit *Edit2 = nullptr;   // "First Name"
    QLineEdit *Edit3 = nullptr;   // "Last Name"
    QLineEdit *Edit4 = nullptr;   // "Address"
    QLineEdit *Edit5 = nullptr;   // "City"
    QLineEdit *Edit10 = nullptr;  // "E-mail"
    QComboBox *ComboBox3 = nullptr;  // "State", free text or one of the 52 items
    TMaskEdit *MaskEdit1 = nullptr;  // "Zip"
    TMaskEdit *MaskEdit2 = nullptr;  // "Phone"
    TMaskEdit *MaskEdit3 = nullptr;  // "Fax"

    TUserInfoRecord ToRecord() const;
    // Sets every box; each box that changes emits userInfoChanged().
    void FromRecord(const TUserInfoRecord &record);

    static const QStringList &States();

signals:
    void userInfoChanged();

private:
    void Edit2Change();
    void ComboBox3Change();
};
