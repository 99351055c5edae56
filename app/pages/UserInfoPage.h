// The "User Info" page: the user's personal details. Its nine texts are the
// user-info record of the data file; every change of any box the user makes
// goes into the document at once and is a change of it. Characters the file
// cannot store are refused as they are typed, and a line under the boxes
// names them.
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class MaskedLineEdit;
class PlanDocument;
struct UserInfoRecord;

class UserInfoPage : public QWidget {
    Q_OBJECT
public:
    // `document` holds the User Info the page shows and edits.
    explicit UserInfoPage(PlanDocument &document, QWidget *parent = nullptr);

    // The page's refresh, as every page has it: every box from the
    // document's User Info, which is no edit (userInfoChanged stays silent).
    void refresh();

    UserInfoRecord toRecord() const;
    // Sets every box as if typed; each box that changes writes the record
    // into the document and emits userInfoChanged().
    void setRecord(const UserInfoRecord &record);

    // The "State" items: the US states, "District Of Columbia" and "Outside US".
    static const QStringList &stateNames();

signals:
    // A box changed, and the document holds the new record.
    void userInfoChanged();

private:
    void showRefusal(const QString &message);
    void onBoxEdited();

    PlanDocument &m_document;
    bool m_showingRecord = false;  // refresh() is filling the boxes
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
