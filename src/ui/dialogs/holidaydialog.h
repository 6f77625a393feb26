#pragma once
// The holiday dialog: a holiday's name, its day and its month.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace almarin {

struct Texts;

class HolidayDialog : public QDialog {
    Q_OBJECT
public:
    HolidayDialog(const Texts& texts, QWidget* parent = nullptr);

    // Fills the fields; list positions out of range start at the first entry.
    void prepare(const QString& name, int dayIndex, int monthIndex);
    QString name() const;
    int dayIndex() const;
    int monthIndex() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const Texts& m_texts;
    QLabel* m_label;
    QLineEdit* m_name;
    QComboBox* m_days;
    QComboBox* m_months;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace almarin
