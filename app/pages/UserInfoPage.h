// The "User Info" page: the user's personal details. Its nine texts are the
// user-info record of the data file; every change of any box is a change of
// the document. Characters the file cannot store are refused as they are
// typed, and a line under the boxes names them.
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class MaskedLineEdit;
struct UserInfoRecord;

class UserInfoPage : public QWidget {
    Q_OBJECT
public:
    explicit UserInfoPage(QWidget *parent = nullptr);

    UserInfoRecord toRecord() const;
    // Sets every box; each box that changes emits userInfoChanged().
    void setRecord(const UserInfoRecord &record);

    // The "State" items: the US states, "District Of Columbia" and "Outside US".
    static const QStringList &stateNames();

signals:
    void userInfoChanged();

private:
    void showRefusal(const QString &message);

    QLineEdit *m_firstNameEdit = nullptr;
    QLineEdit *m_lastNameEdit = nullptr;
    QLineEdit *m_addressEdit = nullptr;
    QLineEdit *m_cityEdit = nullptr;
    QLineEdit *m_emailEdit = nullptr;
    QComboBox *m_stateCombo = nullptr;  // free text or one of the items
    MaskedLineEdit *m_zipEdit = nullptr;
    MaskedLineEdit *m_phoneEdit = nullptr;
    MaskedLineEdit *m_faxEdit = nullptr;
    QLabel *m_refusedTextLabel = nullptr;  // empty until a text is refused
};
