#include "WindowSettings.h"

#include <QSettings>

namespace {
constexpr const char *kGroup = "frmMain";
}

WindowSettings WindowSettings::read(QSettings &store)
{
    WindowSettings s;
    store.beginGroup(kGroup);
    s.chart3dLook = store.value("CheckBox4.Checked", s.chart3dLook).toBool();
    s.startMonth = store.value("cbMonthFrom.Text", s.startMonth).toString();
    s.startYear = store.value("edYearFrom.Text", s.startYear).toString();
    s.comparisonWidth = store.value("GroupBox4.Width", s.comparisonWidth).toInt();
    s.aprDaily = store.value("ckAprDaily.Checked", s.aprDaily).toBool();
    s.fundYearlyRate = store.value("RxSpinEdit2.Value", s.fundYearlyRate).toDouble();
    s.graphs3dLook = store.value("CheckBox2.Checked", s.graphs3dLook).toBool();
    s.scheduleMethod = store.value("ComboBox5.Text", s.scheduleMethod).toString();
    s.lastOpenedFile = store.value("edLastOpendFile.Text", s.lastOpenedFile).toString();
    s.overviewBandHeight = store.value("Panel2.Height", s.overviewBandHeight).toInt();
    s.normalGeometry = store.value("Geometry", s.normalGeometry).toRect();
    s.maximized = store.value("Maximized", s.maximized).toBool();
    store.endGroup();
    return s;
}

void WindowSettings::write(QSettings &store) const
{
    store.beginGroup(kGroup);
    store.setValue("CheckBox4.Checked", chart3dLook);
    store.setValue("cbMonthFrom.Text", startMonth);
    store.setValue("edYearFrom.Text", startYear);
    store.setValue("GroupBox4.Width", comparisonWidth);
    store.setValue("ckAprDaily.Checked", aprDaily);
    store.setValue("RxSpinEdit2.Value", fundYearlyRate);
    store.setValue("CheckBox2.Checked", graphs3dLook);
    store.setValue("ComboBox5.Text", scheduleMethod);
    store.setValue("edLastOpendFile.Text", lastOpenedFile);
    store.setValue("Panel2.Height", overviewBandHeight);
    store.setValue("Geometry", normalGeometry);
    store.setValue("Maximized", maximized);
    store.endGroup();
    store.sync();
}
