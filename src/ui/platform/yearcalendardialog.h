#pragma once
// The dialog of the year as a calendar: the year, the pages (the cover and
// the months), the sheets' orientation and page style, and the output, the
// printer or a PDF file on a paper of its own; beside them a preview of a
// sheet, the month under the pointer.

#include "core/output/yearcalendar.h"
#include "core/texts/texts.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;

namespace almarin {

class YearCalendarDialog : public QDialog {
    Q_OBJECT
public:
    YearCalendarDialog(QWidget* parent, const YearCalendarChoice& initial, const Texts& texts,
                       YearCalendarPreview preview = {});

    YearCalendarChoice choice() const;
    void setChoice(const YearCalendarChoice& choice);

    // The page the preview shows: 0 the cover, 1..12 a month.
    int previewPage() const { return m_previewPage; }
    void showPreviewOf(int page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showChoice();
    void drawPreview();

    QSpinBox* m_year = nullptr;
    QCheckBox* m_cover = nullptr;
    QCheckBox* m_coverPicture = nullptr;
    std::array<QCheckBox*, 13> m_months{};
    QComboBox* m_orientation = nullptr;
    QComboBox* m_style = nullptr;
    QRadioButton* m_printer = nullptr;
    QRadioButton* m_pdf = nullptr;
    QComboBox* m_paper = nullptr;
    QPushButton* m_ok = nullptr;
    QLabel* m_preview = nullptr;
    QTimer* m_previewTimer = nullptr;
    YearCalendarPreview m_draw;
    int m_previewPage = -1;  // none chosen yet: the first page of the choice
};

} // namespace almarin
