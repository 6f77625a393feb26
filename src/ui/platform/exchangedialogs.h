#pragma once
// The small windows of the exchange with other programs: the question before
// an import with its options (living persons only, leaving out those marked
// private, one more folder for photographs) and the birthday export's options
// (a reminder, the holidays that move).

#include "core/texts/texts.h"
#include "platform.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QSpinBox;
class QVBoxLayout;

namespace almarin {

class ImportQuestionDialog : public QDialog {
    Q_OBJECT
public:
    // `chooseFolder` asks for the extra photo folder (empty: cancelled).
    ImportQuestionDialog(QWidget* parent, const ImportQuestion& question, const Texts& texts,
                         std::function<QString()> chooseFolder);
    ImportOptions options() const;

private:
    void chooseFolder();

    ImportOptions m_options;
    std::function<QString()> m_chooseFolder;
    QCheckBox* m_living = nullptr;
    QCheckBox* m_private = nullptr;
    QCheckBox* m_useFolder = nullptr;
    QLineEdit* m_folder = nullptr;
};

class BirthdayExportDialog : public QDialog {
    Q_OBJECT
public:
    BirthdayExportDialog(QWidget* parent, const ExportQuestion& question, const Texts& texts);
    // As chosen; without holidays when they were not asked.
    BirthdayExportChoice choice() const;

private:
    // The holidays that move: whether the file holds them, in which years.
    void addHolidays(QVBoxLayout* layout, const Texts& texts);

    BirthdayExportChoice m_proposed;
    QCheckBox* m_remind = nullptr;
    QSpinBox* m_days = nullptr;
    QCheckBox* m_holidays = nullptr;  // none when not asked
    QSpinBox* m_from = nullptr;
    QSpinBox* m_to = nullptr;
};

} // namespace almarin
