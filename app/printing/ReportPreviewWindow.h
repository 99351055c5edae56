// The preview of a printed report: one page at a time, drawn when it is
// shown (and the next one drawn ahead while the window is idle), so that
// even a calendar of 500 pages opens at once with its first page. Page
// navigation, zoom, "Print..." (the platform's print dialog) and "Save as
// PDF..." (a PDF file on the same drawing path).
#pragma once

#include <QDialog>
#include <QImage>
#include <functional>
#include <map>
#include <memory>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QSpinBox;
class QToolButton;
class QPushButton;
class Report;
class ReportPageView;

class ReportPreviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReportPreviewWindow(std::unique_ptr<Report> report, QWidget *parent = nullptr);
    ~ReportPreviewWindow() override;

    Report &report() const { return *m_report; }
    int currentPage() const { return m_currentPage; }  // 0-based
    // 1.0 is the paper's real size on the screen.
    double zoom() const { return m_zoom; }
    // How many page images have been drawn since the window opened.
    int pagesDrawn() const { return m_pagesDrawn; }

    void showPage(int index);

    // A button for a command of this report of its own (the summary's "Save
    // as RTF..."), placed before "Close".
    void addCommandButton(const char *objectName, const QString &text, std::function<void()> command);

signals:
    void pageShown(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Fit { None, Page, Width };

    void buildWidgets();
    void onZoomChosen(int index);
    void applyFit();
    void setZoom(double zoom);
    void print();
    void saveAsPdf();
    void reportChanged();
    void updateNavigation();
    void drawAhead();
    const QImage &pageImage(int index);
    int pageDotsPerInch() const;

    std::unique_ptr<Report> m_report;
    int m_currentPage = 0;
    double m_zoom = 1.0;
    Fit m_fit = Fit::Page;
    int m_pagesDrawn = 0;
    std::map<int, QImage> m_images;  // drawn pages at the current zoom
    int m_imagesDotsPerInch = 0;

    QToolButton *m_firstPageButton = nullptr;
    QToolButton *m_previousPageButton = nullptr;
    QSpinBox *m_pageSpin = nullptr;
    QLabel *m_pageCountLabel = nullptr;
    QToolButton *m_nextPageButton = nullptr;
    QToolButton *m_lastPageButton = nullptr;
    QComboBox *m_zoomCombo = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_savePdfButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QHBoxLayout *m_commandBar = nullptr;
    QScrollArea *m_pageArea = nullptr;
    ReportPageView *m_pageView = nullptr;
};

// Opens the preview modally (through Seams::exec) and returns when it is
// closed.
void previewReport(QWidget *parent, std::unique_ptr<Report> report);
