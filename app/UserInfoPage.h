// The "User Info" page: the user's personal details. Its nine texts are the
// user-info record of the data file; every change of any box is a change of
// the document.
#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class MaskedLineEdit;
struct UserInfoRecord;

class UserInfoPage : public QWidget {
    Q_OBJECT
public:
    explicit UserInfoPage(QWidget *parent = nullptr);

    QLineEdit *Edit2 = nullptr;   // "First Name"
    QLineEdit *Edit3 = nullptr;   // "Last Name"
    QLineEdit *Edit4 = nullptr;   // "Address"
    QLineEdit *Edit5 = nullptr;   // "City"
    QLineEdit *Edit10 = nullptr;  // "E-mail"
    QComboBox *ComboBox3 = nullptr;  // "State", free text or one of the 52 items
    MaskedLineEdit *MaskEdit1 = nullptr;  // "Zip"
    MaskedLineEdit *MaskEdit2 = nullptr;  // "Phone"
    MaskedLineEdit *MaskEdit3 = nullptr;  // "Fax"

    UserInfoRecord ToRecord() const;
    // Sets every box; each box that changes emits userInfoChanged().
    void FromRecord(const UserInfoRecord &record);

    static const QStringList &States();

signals:
    void userInfoChanged();

private:
    void Edit2Change();
    void ComboBox3Change();
};
