/*
 * Edits the user's name, address and contact details and keeps them in the document. An edit in a
 * box runs onBoxEdited, which gathers all the boxes into one record, stores it and emits
 * userInfoChanged. The other way, refresh copies the document's record into the boxes with
 * m_showingRecord raised, so that the signals this sets off are not taken for edits. The free-text
 * boxes share one validator, whose refusals appear in a label on the page until a text changes.
 */
#include "app/pages/UserInfoPage.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/widgets/MaskedLineEdit.h"
#include "app/widgets/StorableTextValidator.h"
#include "core/storage/DataFile.h"
#include "core/storage/PlanDocument.h"

namespace {

QLineEdit *limitedEdit(int maxLength, const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // The limit also cuts text set by code: a stored name of 40 characters appears as its first 35
    // in a box limited to 35.
    edit->setMaxLength(maxLength);
    return edit;
}

MaskedLineEdit *maskedEdit(const char *layout, const char *name, QWidget *parent)
{
    auto *edit = new MaskedLineEdit(layout, parent);
    edit->setObjectName(name);
    return edit;
}

QString toQString(const std::string &s) { return QString::fromStdString(s); }
std::string toStdString(const QString &s) { return s.toStdString(); }

}  // namespace

const QStringList &UserInfoPage::stateNames()
{
    // Built at the first call and shared afterwards, so the returned reference stays valid. The
    // names are not passed through tr(), and the one chosen goes into the record as it is shown.
    static const QStringList states = {"Alabama",        "Alaska",        "Arizona",
                                       "Arkansas",       "California",    "Colorado",
                                       "Connecticut",    "Delaware",      "District Of Columbia",
                                       "Florida",        "Georgia",       "Hawaii",
                                       "Idaho",          "Illinois",      "Indiana",
                                       "Iowa",           "Kansas",        "Kentucky",
                                       "Louisiana",      "Maine",         "Maryland",
                                       "Massachusetts",  "Michigan",      "Minnesota",
                                       "Mississippi",    "Missouri",      "Montana",
                                       "Nebraska",       "Nevada",        "New Hampshire",
                                       "New Jersey",     "New Mexico",    "New York",
                                       "North Carolina", "North Dakota",  "Ohio",
                                       "Oklahoma",       "Oregon",        "Outside US",
                                       "Pennsylvania",   "Rhode Island",  "South Carolina",
                                       "South Dakota",   "Tennessee",     "Texas",
                                       "Utah",           "Vermont",       "Virginia",
                                       "Washington",     "West Virginia", "Wisconsin",
                                       "Wyoming"};
    return states;
}

UserInfoPage::UserInfoPage(PlanDocument &document, QWidget *parent) : QWidget(parent), m_document(document)
{
    m_firstNameEdit = limitedEdit(35, "firstNameEdit", this);
    m_lastNameEdit = limitedEdit(35, "lastNameEdit", this);
    m_addressEdit = limitedEdit(255, "addressEdit", this);
    m_cityEdit = limitedEdit(35, "cityEdit", this);
    m_emailEdit = limitedEdit(255, "emailEdit", this);

    m_stateCombo = new QComboBox(this);
    m_stateCombo->setObjectName("stateCombo");
    m_stateCombo->setEditable(true);
    // The user may type a state that is not in the list; NoInsert keeps Enter from adding that
    // text as a new item.
    m_stateCombo->setInsertPolicy(QComboBox::NoInsert);
    m_stateCombo->addItems(stateNames());
    // The combo has a line edit because setEditable(true) came first; before that, lineEdit()
    // returns null.
    m_stateCombo->lineEdit()->setMaxLength(30);
    // Adding items to an empty combo selects the first one. Without these two calls a new page
    // would show "Alabama" as if the user had chosen it.
    m_stateCombo->setCurrentIndex(-1);
    m_stateCombo->setEditText(QString());

    m_zipEdit = maskedEdit("#####-####", "zipEdit", this);
    m_phoneEdit = maskedEdit("(###)###-####", "phoneEdit", this);
    m_faxEdit = maskedEdit("(###)###-####", "faxEdit", this);

    auto *form = new QFormLayout;
    form->addRow(tr("First Name"), m_firstNameEdit);
    form->addRow(tr("Last Name"), m_lastNameEdit);
    form->addRow(tr("Address"), m_addressEdit);
    form->addRow(tr("City"), m_cityEdit);
    form->addRow(tr("State"), m_stateCombo);
    form->addRow(tr("Zip"), m_zipEdit);
    form->addRow(tr("Phone"), m_phoneEdit);
    form->addRow(tr("Fax"), m_faxEdit);
    form->addRow(tr("E-mail"), m_emailEdit);
    for (QWidget *w : {static_cast<QWidget *>(m_firstNameEdit), static_cast<QWidget *>(m_lastNameEdit),
                       static_cast<QWidget *>(m_cityEdit), static_cast<QWidget *>(m_stateCombo)})
        w->setMinimumWidth(260);
    // Tab walks the boxes as they stand on screen, top to bottom (without
    // this, creation order would send it from "City" to "E-mail").
    const QList<QWidget *> screenOrder = {m_firstNameEdit, m_lastNameEdit, m_addressEdit, m_cityEdit, m_stateCombo,
                                          m_zipEdit,       m_phoneEdit,    m_faxEdit,     m_emailEdit};
    // setTabOrder links two widgets at a time, so each pair starts where the last one ended: first
    // name to last name, last name to address, and so on down to the e-mail box.
    for (qsizetype i = 1; i < screenOrder.size(); ++i)
        setTabOrder(screenOrder[i - 1], screenOrder[i]);
    m_addressEdit->setMinimumWidth(420);
    m_emailEdit->setMinimumWidth(420);
    for (MaskedLineEdit *m : {m_zipEdit, m_phoneEdit, m_faxEdit})
        m->setMaximumWidth(140);

    // Has to exist before the connections below, which name it as the receiver of clear.
    m_refusedTextLabel = new QLabel(this);
    m_refusedTextLabel->setObjectName("refusedTextLabel");
    m_refusedTextLabel->setWordWrap(true);
    m_refusedTextLabel->setStyleSheet(QStringLiteral("color: #b00000"));
    form->addRow(QString(), m_refusedTextLabel);

    auto *outer = new QHBoxLayout(this);
    outer->addLayout(form);
    outer->addStretch(1);

    // The digits-only boxes cannot take such characters in the first place.
    auto *storable = new StorableTextValidator(this);
    connect(storable, &StorableTextValidator::refused, this, &UserInfoPage::showRefusal);
    for (QLineEdit *e :
         {m_firstNameEdit, m_lastNameEdit, m_addressEdit, m_cityEdit, m_emailEdit, m_stateCombo->lineEdit()}) {
        // A line edit does not take ownership of its validator, so the six boxes can share this
        // one, which belongs to the page.
        e->setValidator(storable);
        // The refusal stays readable until one of these texts really changes, since textChanged is
        // not emitted for a text that stays the same.
        connect(e, &QLineEdit::textChanged, m_refusedTextLabel, &QLabel::clear);
    }

    // textChanged also fires when code sets the text, unlike textEdited, which is why onBoxEdited
    // needs the m_showingRecord test.
    for (QLineEdit *e :
         {m_firstNameEdit, m_lastNameEdit, m_addressEdit, m_cityEdit, m_emailEdit, static_cast<QLineEdit *>(m_zipEdit),
          static_cast<QLineEdit *>(m_phoneEdit), static_cast<QLineEdit *>(m_faxEdit)})
        connect(e, &QLineEdit::textChanged, this, &UserInfoPage::onBoxEdited);
    // Covers both typing a state and picking one from the list, as either changes the edit text.
    connect(m_stateCombo, &QComboBox::editTextChanged, this, &UserInfoPage::onBoxEdited);
}

// Only what the user changes goes into the document: the boxes' empty
// forms at the start ("(   )   -    ") are not the empty User Info of a new
// document.
void UserInfoPage::onBoxEdited()
{
    // setRecord fills the boxes one after another. Without this test the first changed box would
    // store a record with the new first name and the old values of the boxes not yet filled.
    if (m_showingRecord)
        return;
    // The whole record is written at each edit, so the document never has to know which box
    // changed.
    m_document.setUserInfo(toRecord());
    emit userInfoChanged();
}

void UserInfoPage::refresh()
{
    // A copy of the record, which stays whole while the boxes are being filled from it.
    const UserInfoRecord record = m_document.userInfo();
    m_showingRecord = true;
    // The flag must be up for the whole call. Outside refresh it is down, and setRecord's changes
    // would count as edits and go into the document box by box.
    setRecord(record);
    m_showingRecord = false;
}

UserInfoRecord UserInfoPage::toRecord() const
{
    UserInfoRecord r;
    r.firstName = toStdString(m_firstNameEdit->text());
    r.lastName = toStdString(m_lastNameEdit->text());
    r.address = toStdString(m_addressEdit->text());
    r.city = toStdString(m_cityEdit->text());
    r.state = toStdString(m_stateCombo->currentText());
    // The masked boxes give their stored form here and take it back through setStoredText in
    // setRecord; the two methods must stay a matching pair.
    r.zip = toStdString(m_zipEdit->storedText());
    r.phone = toStdString(m_phoneEdit->storedText());
    r.fax = toStdString(m_faxEdit->storedText());
    r.email = toStdString(m_emailEdit->text());
    return r;
}

// Shown in place rather than in a message box, so that the keys typed next
// reach the box and not a window that popped up over it.
void UserInfoPage::showRefusal(const QString &message)
{
    m_refusedTextLabel->setText(message);
    QApplication::beep();
}

void UserInfoPage::setRecord(const UserInfoRecord &r)
{
    m_firstNameEdit->setText(toQString(r.firstName));
    m_lastNameEdit->setText(toQString(r.lastName));
    m_addressEdit->setText(toQString(r.address));
    m_cityEdit->setText(toQString(r.city));
    // Sets the text and not an index, so a state that is not in the list is shown as well, within
    // the box's 30 characters.
    m_stateCombo->setEditText(toQString(r.state));
    m_zipEdit->setStoredText(toQString(r.zip));
    m_phoneEdit->setStoredText(toQString(r.phone));
    m_faxEdit->setStoredText(toQString(r.fax));
    m_emailEdit->setText(toQString(r.email));
}
