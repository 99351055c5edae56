#include "UserInfoPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>

#include "DataFile.h"
#include "MaskedLineEdit.h"

namespace {

QLineEdit *LimitedEdit(int maxLength, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setMaxLength(maxLength);
    return edit;
}

QString Q(const std::string &s) { return QString::fromStdString(s); }
std::string S(const QString &s) { return s.toStdString(); }

}  // namespace

const QStringList &UserInfoPage::States()
{
    static const QStringList states = {
        "Alabama", "Alaska", "Arizona", "Arkansas", "California", "Colorado", "Connecticut",
        "Delaware", "District Of Columbia", "Florida", "Georgia", "Hawaii", "Idaho", "Illinois",
        "Indiana", "Iowa", "Kansas", "Kentucky", "Louisiana", "Maine", "Maryland", "Massachusetts",
        "Michigan", "Minnesota", "Mississippi", "Missouri", "Montana", "Nebraska", "Nevada",
        "New Hampshire", "New Jersey", "New Mexico", "New York", "North Carolina", "North Dakota",
        "Ohio", "Oklahoma", "Oregon", "Outside US", "Pennsylvania", "Rhode Island",
        "South Carolina", "South Dakota", "Tennessee", "Texas", "Utah", "Vermont", "Virginia",
        "Washington", "West Virginia", "Wisconsin", "Wyoming"};
    return states;
}

UserInfoPage::UserInfoPage(QWidget *parent) : QWidget(parent)
{
    Edit2 = LimitedEdit(35, this);
    Edit3 = LimitedEdit(35, this);
    Edit4 = LimitedEdit(255, this);
    Edit5 = LimitedEdit(35, this);
    Edit10 = LimitedEdit(255, this);

    ComboBox3 = new QComboBox(this);
    ComboBox3->setEditable(true);
    ComboBox3->setInsertPolicy(QComboBox::NoInsert);
    ComboBox3->addItems(States());
    ComboBox3->lineEdit()->setMaxLength(30);
    ComboBox3->setCurrentIndex(-1);
    ComboBox3->setEditText(QString());

    MaskEdit1 = new MaskedLineEdit("#####-####", this);
    MaskEdit2 = new MaskedLineEdit("(###)###-####", this);
    MaskEdit3 = new MaskedLineEdit("(###)###-####", this);

    auto *form = new QFormLayout;
    form->addRow("First Name", Edit2);
    form->addRow("Last Name", Edit3);
    form->addRow("Address", Edit4);
    form->addRow("City", Edit5);
    form->addRow("State", ComboBox3);
    form->addRow("Zip", MaskEdit1);
    form->addRow("Phone", MaskEdit2);
    form->addRow("Fax", MaskEdit3);
    form->addRow("E-mail", Edit10);
    for (QWidget *w : {static_cast<QWidget *>(Edit2), static_cast<QWidget *>(Edit3),
                       static_cast<QWidget *>(Edit5), static_cast<QWidget *>(ComboBox3)})
        w->setMinimumWidth(260);
    Edit4->setMinimumWidth(420);
    Edit10->setMinimumWidth(420);
    for (MaskedLineEdit *m : {MaskEdit1, MaskEdit2, MaskEdit3})
        m->setMaximumWidth(140);

    auto *outer = new QHBoxLayout(this);
    outer->addLayout(form);
    outer->addStretch(1);

    for (QLineEdit *e : {Edit2, Edit3, Edit4, Edit5, Edit10, static_cast<QLineEdit *>(MaskEdit1),
                         static_cast<QLineEdit *>(MaskEdit2), static_cast<QLineEdit *>(MaskEdit3)})
        connect(e, &QLineEdit::textChanged, this, &UserInfoPage::Edit2Change);
    connect(ComboBox3, &QComboBox::editTextChanged, this, &UserInfoPage::ComboBox3Change);
}

void UserInfoPage::Edit2Change() { emit userInfoChanged(); }
void UserInfoPage::ComboBox3Change() { emit userInfoChanged(); }

UserInfoRecord UserInfoPage::ToRecord() const
{
    UserInfoRecord r;
    r.FirstName = S(Edit2->text());
    r.LastName = S(Edit3->text());
    r.Address = S(Edit4->text());
    r.City = S(Edit5->text());
    r.State = S(ComboBox3->currentText());
    r.Zip = S(MaskEdit1->storedText());
    r.Phone = S(MaskEdit2->storedText());
    r.Fax = S(MaskEdit3->storedText());
    r.EMail = S(Edit10->text());
    return r;
}

void UserInfoPage::FromRecord(const UserInfoRecord &r)
{
    Edit2->setText(Q(r.FirstName));
    Edit3->setText(Q(r.LastName));
    Edit4->setText(Q(r.Address));
    Edit5->setText(Q(r.City));
    ComboBox3->setEditText(Q(r.State));
    MaskEdit1->setStoredText(Q(r.Zip));
    MaskEdit2->setStoredText(Q(r.Phone));
    MaskEdit3->setStoredText(Q(r.Fax));
    Edit10->setText(Q(r.EMail));
}
