#include "WindowSettings.h"

#include <QSettings>

namespace {
constexpr const char *kGroup = "frmMain";
}

WindowSettings WindowSettings::Read(QSettings &store)
{
    WindowSettings s;
    store.beginGroup(kGroup);
    s.CheckBox4Checked = store.value("CheckBox4.Checked", s.CheckBox4Checked).toBool();
    s.cbMonthFromText = store.value("cbMonthFrom.Text", s.cbMonthFromText).toString();
    s.edYearFromText = store.value("edYearFrom.Text", s.edYearFromText).toString();
    s.GroupBox4Width = store.value("GroupBox4.Width", s.GroupBox4Width).toInt();
    s.ckAprDailyChecked = store.value("ckAprDaily.Checked", s.ckAprDailyChecked).toBool();
    s.RxSpinEdit2Value = store.value("RxSpinEdit2.Value", s.RxSpinEdit2Value).toDouble();
    s.CheckBox2Checked = store.value("CheckBox2.Checked", s.CheckBox2Checked).toBool();
    s.ComboBox5Text = store.value("ComboBox5.Text", s.ComboBox5Text).toString();
    s.edLastOpendFileText = store.value("edLastOpendFile.Text", s.edLastOpendFileText).toString();
    s.Panel2Height = store.value("Panel2.Height", s.Panel2Height).toInt();
    s.NormalGeometry = store.value("Geometry", s.NormalGeometry).toRect();
    s.Maximized = store.value("Maximized", s.Maximized).toBool();
    store.endGroup();
    return s;
}

void WindowSettings::Write(QSettings &store) const
{
    store.beginGroup(kGroup);
    store.setValue("CheckBox4.Checked", CheckBox4Checked);
    store.setValue("cbMonthFrom.Text", cbMonthFromText);
    store.setValue("edYearFrom.Text", edYearFromText);
    store.setValue("GroupBox4.Width", GroupBox4Width);
    store.setValue("ckAprDaily.Checked", ckAprDailyChecked);
    store.setValue("RxSpinEdit2.Value", RxSpinEdit2Value);
    store.setValue("CheckBox2.Checked", CheckBox2Checked);
    store.setValue("ComboBox5.Text", ComboBox5Text);
    store.setValue("edLastOpendFile.Text", edLastOpendFileText);
    store.setValue("Panel2.Height", Panel2Height);
    store.setValue("Geometry", NormalGeometry);
    store.setValue("Maximized", Maximized);
    store.endGroup();
    store.sync();
}
